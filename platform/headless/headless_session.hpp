#pragma once
// One headless run of the game: the scripted device, the silent audio, the simulated ad
// network and the app, driven by a virtual clock at 60 frames per second. The app can be
// killed or quit and started again on the same save folder; the device and the ad mode
// outlive those restarts, as a phone's settings outlive an app.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device.hpp"
#include "engine/log.hpp"
#include "engine/simulated_ads.hpp"
#include "platform/game_app.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/options.hpp"

namespace platform::harness {

inline constexpr double kFrameSeconds = 1.0 / 60;

class HeadlessSession {
public:
    // files: the save store's file operations, null for the real ones.
    HeadlessSession(const AppOptions& options, std::filesystem::path saveDir,
                    std::shared_ptr<engine::FileSystem> files = nullptr);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // A fresh app on the save folder, on that scene. False when the scene cannot start.
    bool start(const std::string& scene);
    // Ends the app as a kill would: writes already handed to the store finish (so that runs
    // repeat exactly), nothing else is saved.
    void kill();
    // Closes the app as a player would: the save on quit runs and is waited for.
    void quit();
    bool running() const { return app_ != nullptr; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    const AppOptions& options() const { return options_; }

    // Frames of 1/60 s. Before each, the ad network settles what is in flight, so that its
    // answers arrive in the same frame on every run.
    void frames(int count);
    // Starts a new action: what was heard and logged so far is forgotten.
    void beginAction();
    // What the frames since beginAction() played and logged.
    const std::vector<std::string>& sounds() const { return sounds_; }
    const std::vector<engine::LogLine>& logLines() const { return logLines_; }
    // Gathers what was played and logged outside a frame (a scene that would not load).
    void collect();

    engine::Engine& engine() { return app_->engine(); }
    engine::SaveStore& save() { return app_->save(); }
    engine::ScriptedDevice& device() { return device_; }
    const HeadlessAudio& audio() const { return audio_; }
    // The network of the running app: a new one at every start, as the SDK's state would be.
    engine::SimulatedAdNetwork& ads() { return *ads_; }

    // The system language the next start reads.
    void setLanguage(std::string code) { nextLanguage_ = std::move(code); }
    void setOnline(bool online);
    void setAdMode(engine::AdMode mode);

    // Called after every frame (a tool draws the frames into a window with it).
    std::function<void(engine::Engine&)> afterFrame;

private:
    AppOptions options_;
    std::filesystem::path saveDir_;
    std::shared_ptr<engine::FileSystem> files_;
    engine::LogCapture capture_;
    engine::ScriptedDevice device_;
    HeadlessAudio audio_;
    std::string nextLanguage_;
    engine::AdMode adMode_ = engine::AdMode::Fill;
    std::vector<std::string> sounds_;
    std::vector<engine::LogLine> logLines_;
    std::unique_ptr<GameApp> app_;
    // Declared after the app, so that it goes first: it posts into the engine's queue.
    std::unique_ptr<engine::SimulatedAdNetwork> ads_;
};

}  // namespace platform::harness
