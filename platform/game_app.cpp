/*
 * Wires the scene loader, save store and engine into one running game, and holds two command-line
 * reports that build no engine. The constructor hands the engine raw pointers to the caller's
 * device, audio and ads objects, so these must outlive it, and a callback through which it gets a
 * scene by name. Calling start() then takes the folder lock, opens the store and loads the first
 * scene, in that order.
 */
#include "platform/game_app.hpp"

#include <cstdlib>
#include <iostream>

#include "engine/log.hpp"
#include "game/core/settings.hpp"

namespace platform {

// saveDir_ is declared before save_, so it copies the path before the store's initializer moves
// the parameter away.
GameApp::GameApp(const AppOptions& options, std::filesystem::path saveDir, engine::Device& device,
                 engine::AudioOut& audio, engine::AdsSdk* ads, std::shared_ptr<engine::FileSystem> files)
    : options_(options), loader_(options.scenesDir, options.assetsDir), saveDir_(saveDir),
      save_(std::make_unique<engine::SaveStore>(std::move(saveDir), std::move(files))) {
    services_ = {&device, &audio, ads, save_.get()};
    // The links and ad units come from the data folder the game runs from (--data).
    game::useSettingsFile(options.dataDir / "config" / "settings.json");
    // The callback captures this, so the engine must not outlive the app. Problems are logged even
    // when a scene still loads; a null scene means it cannot start.
    engine_ = std::make_unique<engine::Engine>(services_, [this](engine::Engine& e, const std::string& name) {
        std::vector<engine::SceneProblem> problems;
        auto scene = loader_.load(&e, name, problems);
        for (auto& p : problems) engine::logError(p.str());
        if (!scene) engine::logError("scene " + name + " has " + std::to_string(problems.size()) + " problem(s) and cannot start");
        return scene;
    });
}

GameApp::~GameApp() {
    // The engine's scenes hold components that may still talk to the ads SDK or the store.
    engine_.reset();
}

void GameApp::setAds(engine::AdsSdk& ads) {
    // The engine keeps its services by value; rebuild them with the SDK in place.
    services_.ads = &ads;
    engine_->setAds(ads);
}

bool GameApp::start(const std::string& scene) {
    // A later start keeps the lock already held; if none could be made, it tries again.
    if (!folderLock_) {
        SaveFolderLock::Taken taken = SaveFolderLock::take(saveDir_);
        if (taken.busy) {
            engine::logError(taken.error);
            return false;
        }
        // A folder that cannot hold a lock file cannot hold a save either: the store says so.
        if (!taken.lock) engine::logInfo(taken.error);
        folderLock_ = std::move(taken.lock);
    }
    // Opened before the scene loads, because components look up saved keys as they start.
    save_->open();
    return engine_->loadSceneNow(scene);
}

void GameApp::quit() { engine_->onPause(); }

std::filesystem::path defaultSaveDir() {
    // An empty variable counts as unset: XDG_DATA_HOME="" with HOME=/home/me gives
    // /home/me/.local/share/maple-attic.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "maple-attic";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "maple-attic";
    return std::filesystem::current_path() / "maple-attic-save";
}

int runCheckScenes(const AppOptions& options, int* unfinishedFiles) {
    engine::SceneLoader loader(options.scenesDir, options.assetsDir);
    auto names = loader.sceneNames();
    if (names.empty()) {
        std::cerr << "no scenes found in " << options.scenesDir.string() << "\n";
        return 1;
    }
    int problems = 0;
    for (const std::string& name : names) {
        engine::SceneCheck check = loader.check(name);
        for (auto& p : check.problems) std::cerr << p.str() << "\n";
        for (auto& w : check.warnings) std::cerr << w.file << ":" << w.line << ": warning: " << w.message << "\n";
        // Only problems decide the result: scenes with 0 and 3 return 1, while five warnings alone
        // return 0.
        problems += static_cast<int>(check.problems.size());
        if (options.finished) {
            for (const engine::SceneCheck::BlockoutFile& f : check.blockoutFiles)
                std::cerr << f.file << ":" << f.firstLine << ": " << f.objects << " object(s) still blockout, the first '"
                          << f.firstName << "'; a finished game draws them all\n";
            // Adds to the caller's count without resetting it, so it must start at a known value.
            if (unfinishedFiles) *unfinishedFiles += static_cast<int>(check.blockoutFiles.size());
        }
        std::cout << name << ": " << check.objects << " objects, " << check.blockout << " still blockout, "
                  << check.problems.size() << " problem(s), " << check.warnings.size() << " small tap target(s)\n";
    }
    return problems ? 1 : 0;
}

int runListHandlers() {
    for (const std::string& line : engine::listHandlers()) std::cout << line << "\n";
    return 0;
}

}  // namespace platform
