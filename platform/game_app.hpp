#pragma once
// What both front ends run: the scene loader, the save store and the engine, wired together.
// The front end brings the device, the audio output and the ads SDK, and drives frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/save_store.hpp"
#include "engine/scene_loader.hpp"
#include "platform/options.hpp"
#include "platform/save_folder_lock.hpp"

namespace platform {

class GameApp {
public:
    // The ads SDK may be created after the engine (the simulated network needs it): pass it
    // through setAds() before the first frame. files: the save store's, null for the real ones.
    GameApp(const AppOptions& options, std::filesystem::path saveDir, engine::Device& device,
            engine::AudioOut& audio, engine::AdsSdk* ads = nullptr,
            std::shared_ptr<engine::FileSystem> files = nullptr);
    ~GameApp();

    void setAds(engine::AdsSdk& ads);
    // Locks the save folder, opens the save store and loads the first scene. False (after
    // logging why) if it cannot start; another game on the same save folder is one reason.
    bool start(const std::string& scene);
    // Closing as a player would: the auto-save runs and the write is waited for.
    void quit();

    engine::Engine& engine() { return *engine_; }
    engine::SaveStore& save() { return *save_; }
    const engine::SceneLoader& loader() const { return loader_; }
    const AppOptions& options() const { return options_; }

private:
    AppOptions options_;
    engine::SceneLoader loader_;
    std::filesystem::path saveDir_;
    std::shared_ptr<SaveFolderLock> folderLock_;  // held as long as the store may write
    std::unique_ptr<engine::SaveStore> save_;
    engine::Services services_;
    std::unique_ptr<engine::Engine> engine_;
};

// The per-user save folder: $XDG_DATA_HOME/maple-attic, else ~/.local/share/maple-attic.
std::filesystem::path defaultSaveDir();

// --check-scenes and --list-handlers. With --finished, each file still holding blockout
// objects is printed and counted into unfinishedFiles: not a problem that stops the dead-end
// check, which still has to say what it finds.
int runCheckScenes(const AppOptions& options, int* unfinishedFiles = nullptr);
int runListHandlers();

}  // namespace platform
