// The player's game: one window, the engine driven by the performance counter, input and
// lifecycle events from SDL, sound through SDL_mixer and the simulated ad network.
#include "platform/sdl/sdl_app.hpp"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/log.hpp"
#include "engine/simulated_ads.hpp"
#include "platform/game_app.hpp"
#include "platform/log_file.hpp"
#include "platform/save_folder_lock.hpp"
#include "platform/sdl/back_control.hpp"
#include "platform/sdl/background_save.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/frame_log.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/media_libraries.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/pointer_input.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/window_driver.hpp"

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
    Player(const AppOptions& options, std::unique_ptr<harness::Script> drive)
        : options_(options), device_(options), audio_(options.assetsDir),
          app_(options, saveDirFor(options), device_, audio_),
          ads_(app_.engine()),
          pipeline_(CanvasRenderer::spritePipeline(options.assetsDir)),
          pointer_(app_.engine()),
          background_([this] { enterBackground(); }),
          drive_(std::move(drive)) {
        app_.setAds(ads_);
        app_.engine().screenToWorld = [this](engine::Vec2 screen) { return geometry_.box.toCanvas(screen); };
        if (options.frameLog) frameLog_ = std::make_unique<FrameLog>(*options.frameLog);
    }

    int run(const std::string& firstScene) {
        if (!app_.start(firstScene)) return 1;
        if (!openWindow()) {
            app_.quit();
            return 1;
        }
        Uint64 last = SDL_GetPerformanceCounter();
        while (running_) {
            passStart_ = SDL_GetPerformanceCounter();
            geometry_ = window_->geometry();
            drive(last);
            pumpEvents();
            if (!running_) break;
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            if (inBackground_) {
                window_->waitOutFrame();
                continue;
            }
            app_.engine().frame(std::min(dt, kMaxFrameSeconds));
            draw();
        }
        if (frameLog_) {
            frameLog_->memory("textures-peak", canvas_->textures().peakBytes());
            frameLog_->memory("sounds", audio_.decodedBytes());
        }
        // Closing: the auto-save writes and is waited for before the process ends.
        app_.quit();
        return driver_ && driver_->failure() ? 1 : 0;
    }

private:
    // The title's sprites are rasterised while the window and its renderer are made, which
    // takes about as long, so that its first picture follows the window closely.
    bool openWindow() {
        WindowSize planned = GameWindow::plannedSize(options_);
        CanvasRenderer::askForFrame(app_.engine().scene(), &app_.engine().overlay(),
                                    Letterbox::fit(planned.width, planned.height), *pipeline_);
        std::string error;
        window_ = GameWindow::open(options_, error);
        if (!window_) {
            engine::logError("maple-attic: " + error);
            return false;
        }
        canvas_ = std::make_unique<CanvasRenderer>(window_->renderer(), options_.assetsDir, kDefaultTextureBudget,
                                                   std::move(pipeline_));
        geometry_ = window_->geometry();
        if (drive_) driver_ = std::make_unique<WindowDriver>(std::move(*drive_), window_->id());
        return true;
    }

    // A driven window plays its script's next line; at its end the window closes as it does
    // when a player closes it.
    void drive(Uint64 now) {
        if (!driver_ || driver_->finished()) return;
        double seconds = double(now) / double(SDL_GetPerformanceFrequency());
        driver_->step(app_.engine(), app_.save(), geometry_, seconds);
        if (!driver_->finished()) return;
        if (driver_->failure()) engine::logError("maple-attic: " + *driver_->failure());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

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
        case SDL_RENDER_DEVICE_RESET: canvas_->invalidate(); break;
        case SDL_WINDOWEVENT:
            // Shown again, uncovered or resized: what the window held is gone.
            canvas_->invalidate();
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
        // Tied to the game's window, so the box stays over it and the window waits for it.
        SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_->sdlWindow(), q.title, q.message, 2, buttons, nullptr};
        int chosen = -1;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) return true;
        pointer_.cancel();
        dropQueuedInput();
        return chosen == 1;
    }

    void draw() {
        bool drew = false;
        FrameLog::Clock::time_point start = FrameLog::Clock::now(), drawn = start;
        if (window_->hidden()) {
            window_->waitOutFrame();
        } else if (canvas_->drawIfChanged(app_.engine().scene(), &app_.engine().overlay(), geometry_.box)) {
            drawn = FrameLog::Clock::now();
            window_->present();
            drew = true;
        } else if (!canvas_->shownAny()) {
            // The first picture is shown as soon as its sprites are there.
            SDL_Delay(1);
        } else {
            // A still view is not drawn again: the loop only waits for input or the next frame.
            window_->waitOutFrame();
        }
        if (!frameLog_) return;
        if (!drew) drawn = start;
        double ticks = double(SDL_GetPerformanceFrequency());
        FrameLog::Times times{double(window_->busyUntil() - passStart_) / ticks,
                              std::chrono::duration<double>(drawn - start).count(),
                              drew ? window_->lastPresentSeconds() : 0.0};
        frameLog_->frame(app_.engine().scene(), drew, canvas_->held(), times, driver_ ? driver_->lastAction() : noAction_);
    }

    const AppOptions& options_;
    SdlDevice device_;
    MixerAudio audio_;
    GameApp app_;
    engine::SimulatedAdNetwork ads_;
    std::unique_ptr<TexturePipeline> pipeline_;  // the canvas's, once the window is open
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<CanvasRenderer> canvas_;  // after the window: its textures go first
    PointerInput pointer_;
    BackgroundSave background_;
    WindowGeometry geometry_;
    bool running_ = true;
    bool inBackground_ = false;
    Uint64 passStart_ = 0;
    std::unique_ptr<harness::Script> drive_;
    std::unique_ptr<WindowDriver> driver_;
    std::unique_ptr<FrameLog> frameLog_;
    const std::string noAction_;
};

// --drive FILE: the script, checked whole before the window opens.
std::unique_ptr<harness::Script> readDrive(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::vector<std::string> errors;
    auto script = std::make_unique<harness::Script>(harness::parseScript(text.str(), file.string(), errors));
    if (errors.empty()) errors.push_back(WindowDriver::unplayable(*script));
    error = errors.front();
    return error.empty() ? std::move(script) : nullptr;
}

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

// Pictures are rasterised into blocks of a megabyte or more, on the workers, and freed once
// uploaded. glibc raises its threshold for giving such blocks their own mapping each time one
// is freed, after which they come from the heap and stay resident when freed; fixing the
// threshold hands every large block back to the system as soon as it is freed.
void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

int runSdl(const AppOptions& options) {
    returnLargeBlocksWhenFreed();
    // A player's terminal shows what went wrong; everything else goes to the log file.
    engine::TerminalScope terminal(options.verbose ? engine::TerminalLines::All : engine::TerminalLines::ErrorsOnly);
    std::string error;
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
    std::unique_ptr<harness::Script> drive;
    if (options.drive && !(drive = readDrive(*options.drive, error))) {
        engine::logError("maple-attic: " + error);
        return 1;
    }
    // Fontconfig reads its whole configuration at its first question: asked on the side while
    // SDL starts, the answer is there when the title's texts are drawn.
    std::jthread fontSearch([] {
        std::string ignored;  // a missing font is said when a text is drawn
        findJapaneseFont(false, ignored);
        findJapaneseFont(true, ignored);
    });
    SdlSession sdl;
    if (!sdl.ok()) {
        engine::logError("maple-attic: cannot start SDL: " + sdl.error());
        return 1;
    }
    MediaLibraries media;
    Player player(options, std::move(drive));
    return player.run(options.startScene);
}

}  // namespace platform
