// The player's game: one window, the engine driven by the performance counter, input and
// lifecycle events from SDL, sound through SDL_mixer and the simulated ad network.
#include "platform/sdl/sdl_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/log.hpp"
#include "engine/simulated_ads.hpp"
#include "platform/game_app.hpp"
#include "platform/log_file.hpp"
#include "platform/save_folder_lock.hpp"
#include "platform/sdl/back_control.hpp"
#include "platform/sdl/background_save.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/media_libraries.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/pointer_input.hpp"
#include "platform/sdl/sdl_device.hpp"

namespace platform {
namespace {

// A longer gap (a debugger stop, a suspended laptop) counts as one slow frame, so timed
// routines do not all fire at once on return.
constexpr double kMaxFrameSeconds = 0.25;

std::filesystem::path saveDirFor(const AppOptions& options) {
    if (options.saveDir) return *options.saveDir;
    if (char* pref = SDL_GetPrefPath("", "maple-attic")) {
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    return defaultSaveDir();
}

class Player {
public:
    Player(const AppOptions& options, GameWindow& window)
        : window_(window), device_(options), audio_(options.assetsDir),
          app_(options, saveDirFor(options), device_, audio_),
          ads_(app_.engine()),
          canvas_(window.renderer(), options.assetsDir),
          pointer_(app_.engine()),
          background_([this] { enterBackground(); }) {
        app_.setAds(ads_);
        geometry_ = window_.geometry();
        app_.engine().screenToWorld = [this](engine::Vec2 screen) { return geometry_.box.toCanvas(screen); };
    }

    int run(const std::string& firstScene) {
        if (!app_.start(firstScene)) return 1;
        Uint64 last = SDL_GetPerformanceCounter();
        while (running_) {
            geometry_ = window_.geometry();
            pumpEvents();
            if (!running_) break;
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            if (inBackground_) {
                window_.waitOutFrame();
                continue;
            }
            app_.engine().frame(std::min(dt, kMaxFrameSeconds));
            draw();
        }
        // Closing: the auto-save writes and is waited for before the process ends.
        app_.quit();
        return 0;
    }

private:
    void pumpEvents() {
        SDL_Event e;
        background_.service();
        while (SDL_PollEvent(&e)) {
            handle(e);
            background_.service();
        }
    }

    void handle(const SDL_Event& e) {
        if (pointer_.handle(e, geometry_)) return;
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: running_ = false; break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: canvas_.invalidate(); break;
        case SDL_WINDOWEVENT:
            // Shown again, uncovered or resized: what the window held is gone.
            canvas_.invalidate();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) running_ = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.cancel();
            break;
        case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: leaveBackground(); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) backKey();
            break;
        default: break;
        }
    }

    void enterBackground() {
        if (inBackground_) return;
        inBackground_ = true;
        pointer_.cancel();
        app_.engine().onPause();
        audio_.pauseAll();
    }

    void leaveBackground() {
        inBackground_ = false;
        audio_.resumeAll();
    }

    void backKey() {
        if (pointer_.pressed()) return;
        if (ads_.dismissFullScreenAd()) return;
        BackAction action = backAction(app_.engine());
        if (action.offerQuit && playerWantsToQuit()) running_ = false;
        auto control = action.control;
        if (!control) return;
        engine::Vec2 pixel = geometry_.box.toPixels(control->at);
        app_.engine().pointerDown(control->at, pixel);
        app_.engine().pointerUp(control->at, pixel);
    }

    // Asked in a system dialog, so that the title needs no panel of its own for it. Where no
    // dialog can be shown, the back key leaves the app as a platform's back key does.
    bool playerWantsToQuit() {
        QuitQuestion q = quitQuestion(device_.systemLanguage());
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, q.stay},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, q.quit},
        };
        SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, q.title, q.message, 2, buttons, nullptr};
        int chosen = -1;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) return true;
        pointer_.cancel();
        return chosen == 1;
    }

    void draw() {
        if (window_.hidden()) {
            window_.waitOutFrame();
            return;
        }
        // A still view is not drawn again: the loop only waits for input or the next frame.
        if (canvas_.drawIfChanged(app_.engine().scene(), &app_.engine().overlay(), geometry_.box))
            window_.present();
        else
            window_.waitOutFrame();
    }

    GameWindow& window_;
    SdlDevice device_;
    MixerAudio audio_;
    GameApp app_;
    engine::SimulatedAdNetwork ads_;
    CanvasRenderer canvas_;
    PointerInput pointer_;
    BackgroundSave background_;
    WindowGeometry geometry_;
    bool running_ = true;
    bool inBackground_ = false;
};

// SDL for the length of the game, with the hints the game relies on.
class SdlSession {
public:
    SdlSession() {
        // Android's back key arrives as SDLK_AC_BACK instead of closing the activity.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Stretched sprites and the letterboxed canvas are filtered, not blocky.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!ok_) {
            error_ = SDL_GetError();
            return;
        }
        if (!hasDisplay()) {
            error_ = whyNoDisplay() + "; --screenshot FILE draws the game without one";
            return;
        }
        // Most desktops have no motion sensors; the arrow keys stand in then.
        SDL_InitSubSystem(SDL_INIT_SENSOR);
    }
    ~SdlSession() {
        if (ok_) SDL_Quit();
    }
    bool ok() const { return ok_ && error_.empty(); }
    const std::string& error() const { return error_; }

private:
    // Without a display SDL falls back to drawing nowhere, and the game would run unseen;
    // only someone who asked for such a driver gets it.
    static bool hasDisplay() { return !drawsNowhere() || SDL_getenv("SDL_VIDEODRIVER") != nullptr; }

    // SDL fell back to drawing nowhere: asks each real video driver again for SDL's own
    // reason, beside what the environment points them at.
    static std::string whyNoDisplay() {
        auto env = [](const char* name) -> std::string {
            const char* v = SDL_getenv(name);
            return v && *v ? std::string(name) + " is '" + v + "'" : std::string(name) + " is unset";
        };
        std::string reasons;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            std::string_view name = SDL_GetVideoDriver(i);
            if (name == "offscreen" || name == "dummy") continue;
            if (SDL_VideoInit(name.data()) == 0) continue;  // it came up after all: no reason to give
            reasons += (reasons.empty() ? "" : "; ") + std::string(SDL_GetError());
        }
        return "no display to open the window on (" + env("DISPLAY") + ", " + env("WAYLAND_DISPLAY") +
               "; SDL says: " + (reasons.empty() ? "no video driver" : reasons) + ")";
    }

    bool ok_ = false;
    std::string error_;
};

}  // namespace

int runSdl(const AppOptions& options) {
    // A player's terminal shows what went wrong; everything else goes to the log file.
    engine::TerminalScope terminal(options.verbose ? engine::TerminalLines::All : engine::TerminalLines::ErrorsOnly);
    const std::filesystem::path saveDir = saveDirFor(options);
    // Before the log file: a second game on the folder writes nothing there, not even its log.
    SaveFolderLock::Taken folder = SaveFolderLock::take(saveDir);
    if (folder.busy) {
        engine::logError("maple-attic: " + folder.error);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Maple Attic", secondGameMessage(saveDir).c_str(), nullptr);
        return 1;
    }
    LogFile logFile(saveDir);
    if (!folder.lock) engine::logInfo(folder.error);
    if (!logFile.error().empty()) engine::logError(logFile.error());
    SdlSession sdl;
    if (!sdl.ok()) {
        engine::logError("maple-attic: cannot start SDL: " + sdl.error());
        return 1;
    }
    MediaLibraries media;
    std::string error;
    auto window = GameWindow::open(options, error);
    if (!window) {
        engine::logError("maple-attic: " + error);
        return 1;
    }
    Player player(options, *window);
    return player.run(options.startScene);
}

}  // namespace platform
