// The player's game loop end to end on SDL's offscreen driver: it opens, plays frames,
// survives a trip to the background announced from another thread, and closing it leaves
// the auto-save on disk.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/save_store.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::create_directories(dir / "scenes/Attic");
        fs::create_directories(dir / "assets");
        std::ofstream(dir / "scenes/Attic/10_room.json") << R"({"objects": [
            {"name": "Room1", "size": [720, 1280], "autosave": true,
             "components": [{"type": "Image", "color": "#f6e3c9"}]}
        ]})";
        options.scenesDir = dir / "scenes";
        options.assetsDir = dir / "assets";
        options.saveDir = dir / "save";
        options.startScene = "Attic";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path saveFile() const { return *options.saveDir / engine::SaveStore::kFileName; }

    static void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }

    fs::path dir = fs::temp_directory_path() / ("maple-play-" + std::to_string(::getpid()));
    platform::AppOptions options;
};

}  // namespace

TEST_F(SdlAppTest, PlaysUntilClosedAndClosingLeavesTheSave) {
    bool sawFrames = false;
    std::atomic<bool> ended{false};
    std::thread system([&] {
        // The first frame's auto-save shows that the game is up and playing.
        for (int i = 0; i < 200 && !fs::exists(saveFile()); ++i) std::this_thread::sleep_for(50ms);
        sawFrames = fs::exists(saveFile());
        push(SDL_APP_WILLENTERBACKGROUND);  // returns once the main loop has saved, or after its wait
        push(SDL_APP_DIDENTERFOREGROUND);
        // Repeated, so that a game that never got going is still closed.
        while (!ended) {
            push(SDL_QUIT);
            std::this_thread::sleep_for(100ms);
        }
    });
    int status = platform::runSdl(options);
    ended = true;
    system.join();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sawFrames);
    EXPECT_TRUE(fs::exists(saveFile()));
}

TEST_F(SdlAppTest, ASceneThatCannotStartEndsTheGameWithAFailure) {
    options.startScene = "NoSuchScene";
    EXPECT_NE(platform::runSdl(options), 0);
}
