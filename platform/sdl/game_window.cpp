#include "platform/sdl/game_window.hpp"

#include <string_view>

#include "platform/sdl/letterbox.hpp"

#include "engine/log.hpp"

namespace platform {
namespace {

constexpr int kFallbackRefreshHz = 60;

SDL_Renderer* createRenderer(SDL_Window* window, bool& vsync) {
    SDL_Renderer* r = nullptr;
    // With nothing to show, loading a GL stack would only cost time (and leak inside the driver).
    if (!drawsNowhere()) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Taken from what the renderer reports, not from what was asked: the software fallback is
    // created without requesting vsync, and without it present() has to pace the frames itself.
    vsync = false;
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0) vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    return r;
}

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when the display does not state one; the fallback also keeps the
    // constructor from dividing by zero.
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return kFallbackRefreshHz;
}

// The screen's usable area (without panels and docks), less a title bar's height: the
// decorations are only known once the window exists, and this keeps a first guess inside.
constexpr int kTitleBarGuess = 32;

WindowSize usableRoom(int display) {
    SDL_Rect usable;
    if (drawsNowhere() || SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
    return {usable.w, usable.h - kTitleBarGuess};
}

// With the window's real decorations known, shrinks it further if they would push it off the
// screen, and centres it again.
void fitInsideScreen(SDL_Window* window, WindowSize asked) {
    int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable;
    if (drawsNowhere() || display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = kTitleBarGuess;
    // A usable area of 1920 by 1040 with 5 pixel borders and a 30 pixel title bar leaves 1910 by
    // 1005.
    WindowSize room{usable.w - left - right, usable.h - top - bottom};
    WindowSize size = fitWindow(asked, room);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (size.width == w && size.height == h) return;
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// SDL's OpenGL renderer needs a window made for OpenGL and makes the window again when it is
// not, which opens and maps a second X window; made so from the start when that renderer is
// the one SDL will pick (nothing else asked for), the window is opened once.
Uint32 windowFlagsForRenderer() {
    if (drawsNowhere()) return 0;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !asked || !*asked || std::string_view(asked) == "opengl" ? Uint32(SDL_WINDOW_OPENGL) : 0u;
}

}  // namespace

bool drawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

WindowSize GameWindow::plannedSize(const AppOptions& options) {
    return fitWindow({options.width, options.height}, usableRoom(0));
}

std::unique_ptr<GameWindow> GameWindow::open(const AppOptions& options, std::string& error) {
    if (drawsNowhere()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WindowSize size = plannedSize(options);
    // Hidden until it has its final size, so that it never shows larger than the screen.
    SDL_Window* window = SDL_CreateWindow("Maple Attic", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                                              windowFlagsForRenderer());
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    fitInsideScreen(window, {options.width, options.height});
    SDL_ShowWindow(window);
    SDL_SetWindowMinimumSize(window, 90, 160);
    bool vsync = false;
    SDL_Renderer* renderer = createRenderer(window, vsync);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::logInfo(std::string("window on ") + (driver ? driver : "?") + ", drawn by " + (info.name ? info.name : "?") +
                    (vsync ? " with vsync" : " paced by the clock"));
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, vsync));
}

// At 1,000,000,000 counter ticks a second and 60 Hz, a frame lasts 16,666,666 ticks.
GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window), renderer_(renderer), vsync_(vsync),
      periodTicks_(SDL_GetPerformanceFrequency() / Uint64(refreshRate(window))) {}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

// The window size is in screen units but the box is fitted to the renderer's pixels, and these
// differ on a high-density display: a 400 by 800 window may have an 800 by 1600 output. If the
// output size cannot be read, the two are taken as equal.
WindowGeometry GameWindow::geometry() const {
    WindowGeometry g;
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = g.windowWidth;
        h = g.windowHeight;
    }
    g.box = Letterbox::fit(w, h);
    return g;
}

bool GameWindow::hidden() const { return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

void GameWindow::present() {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    busyUntil_ = SDL_GetPerformanceCounter();
    presentTicks_ = busyUntil_ - start;
    if (!vsync_) waitOutFrame();
    lastPresent_ = SDL_GetPerformanceCounter();
}

double GameWindow::lastPresentSeconds() const { return double(presentTicks_) / double(SDL_GetPerformanceFrequency()); }

void GameWindow::waitOutFrame() {
    Uint64 now = SDL_GetPerformanceCounter();
    busyUntil_ = now;
    Uint64 due = lastPresent_ + periodTicks_;
    if (lastPresent_ != 0 && now < due) {
        Uint32 ms = Uint32((due - now) * 1000 / SDL_GetPerformanceFrequency());
        if (ms > 0) SDL_Delay(ms);
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

}  // namespace platform
