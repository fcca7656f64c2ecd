#pragma once
// The shipped game scene, loaded as the game loads it, on a fresh save folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/device.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"
#include "engine/simulated_ads.hpp"
#include "game/core/game_manager.hpp"
#include "platform/game_app.hpp"

namespace gametest {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/maple-game-XXXXXX";
        saveDir_ = mkdtemp(tmpl);
        startGame();
    }

    // Starts the game scene (or the title scene) on the save folder as it is, after a frame
    // of play.
    void startGame(const char* sceneName = "MAPLEATTIC") {
        platform::AppOptions options;
        options.dataDir = dataDir_;
        options.scenesDir = std::filesystem::path(MAPLE_SOURCE_DIR) / "scenes";
        options.assetsDir = std::filesystem::path(MAPLE_SOURCE_DIR) / "assets";
        app_ = std::make_unique<platform::GameApp>(options, saveDir_, device_, audio_);
        ads_ = std::make_unique<engine::SimulatedAdNetwork>(app_->engine());
        app_->setAds(*ads_);
        ASSERT_TRUE(app_->start(sceneName)) << sceneName << " does not load; run maple-attic --check-scenes";
        app_->engine().frame(1.0 / 60);
        gm_ = app_->engine().scene()->findComponent<game::GameManager>();
        if (std::string_view(sceneName) == "MAPLEATTIC") {
            ASSERT_NE(gm_, nullptr);
        }
    }
    void TearDown() override {
        stopGame();
        std::filesystem::remove_all(saveDir_);
    }

    // Ends the app as a kill would, once the writes of finished frames are on disk.
    void stopGame() {
        if (ads_) ads_->sync();
        if (app_) app_->save().waitIdle();
        app_.reset();
        ads_.reset();
        gm_ = nullptr;
    }

    // Starts again on a save that also holds these keys.
    void restartWith(const std::vector<const char*>& keys) {
        stopGame();
        {
            engine::SaveStore store(saveDir_);
            store.open();
            for (const char* k : keys) store.setKey(k);
            store.flush();
        }
        log_.clear();
        startGame();
    }

    // Starts again on a new save that holds only these keys, as a new game would have it.
    void freshSaveWith(const std::vector<const char*>& keys) {
        stopGame();
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
        restartWith(keys);
    }

    engine::Scene& scene() { return *app_->engine().scene(); }
    engine::SceneObject& object(const char* name) {
        engine::SceneObject* o = scene().find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    // Runs a GameManager handler by its bound name, as a button would.
    void call(const std::string& handler) {
        const engine::HandlerInfo* h = gm_->type().handler(handler);
        ASSERT_NE(h, nullptr) << "GameManager has no handler " << handler;
        h->call(*gm_);
    }

    engine::LogCapture log_;  // first, so that it hears the first start-up
    std::filesystem::path saveDir_;
    // Where the settings come from (config/settings.json below it); the scenes and the art
    // are always the shipped ones.
    std::filesystem::path dataDir_ = MAPLE_SOURCE_DIR;
    engine::ScriptedDevice device_;
    engine::SilentAudio audio_;
    std::unique_ptr<platform::GameApp> app_;
    std::unique_ptr<engine::SimulatedAdNetwork> ads_;
    game::GameManager* gm_ = nullptr;
};

}  // namespace gametest
