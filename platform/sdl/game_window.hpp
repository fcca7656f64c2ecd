#pragma once
// The player's window: resizable, portrait by default, drawn at the display's real pixel
// density and presented in step with its refresh (vsync; paced by the clock where the
// renderer cannot wait for the display).
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/options.hpp"
#include "platform/sdl/pointer_input.hpp"

namespace platform {

// The video driver SDL started shows nothing (its offscreen and dummy drivers, which tests
// use to play the game).
bool drawsNowhere();

class GameWindow {
public:
    // Null, with `error` saying why, when no window or renderer can be made.
    static std::unique_ptr<GameWindow> open(const AppOptions& options, std::string& error);
    // The size open() will give the window, before it exists (SDL's video must be started).
    static WindowSize plannedSize(const AppOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    // Window size and the letterbox over the current output; cheap, asked every frame.
    WindowGeometry geometry() const;
    // Minimised or hidden: nothing to draw, and vsync would not hold the loop back.
    bool hidden() const;
    void present();
    // How long the last present itself took (without the wait for the next frame).
    double lastPresentSeconds() const;
    // The performance counter when the last pass of the loop stopped working: at the end of
    // its present, or where it began to wait out the frame.
    Uint64 busyUntil() const { return busyUntil_; }
    // Keeps an idle or hidden loop from spinning: sleeps out the rest of one refresh period.
    void waitOutFrame();

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    Uint64 periodTicks_;  // one refresh, in performance-counter ticks
    Uint64 lastPresent_ = 0;
    Uint64 presentTicks_ = 0;
    Uint64 busyUntil_ = 0;
};

}  // namespace platform
