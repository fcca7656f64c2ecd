// --check-scenes --finished: the check of a game about to ship. What an unfinished area may
// still leave (objects in blockout, a dead end whose way back comes later) is a warning in
// the everyday check and a problem here, each named with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/game_app.hpp"
#include "platform/headless/dead_ends.hpp"

namespace {

namespace fs = std::filesystem;

struct Checked {
    int status;
    std::string out, err;
};

platform::AppOptions harnessScenes(bool finished) {
    platform::AppOptions o;
    o.mode = platform::AppOptions::Mode::CheckScenes;
    o.scenesDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/scenes";
    o.assetsDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/assets";
    o.finished = finished;
    return o;
}

template <class F>
Checked captured(F&& check) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int status = check();
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(FinishedCheck, NamesEachFileStillInBlockoutOnlyWhenAsked) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "everyday");
        int unfinished = 0;
        Checked r = captured([&] { return platform::runCheckScenes(harnessScenes(finished), &unfinished); });
        // Blockout never stops the binding checks; it is counted for the caller to judge.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(unfinished, finished ? 2 : 0);  // TrapSealed and TrapShut
        std::string line = "scenes/TrapSealed/10_rooms.json:25: 1 object(s) still blockout, the first 'RoomAttic'";
        EXPECT_EQ(r.err.find(line) != std::string::npos, finished) << r.err;
    }
}

TEST(FinishedCheck, ADeadEndLeftForLaterFailsAGameToShip) {
    std::string deadEnd = "view 'RoomA' is a dead end";
    Checked everyday = captured([] { return platform::runDeadEndCheck(harnessScenes(false)); });
    EXPECT_EQ(everyday.status, 0) << everyday.err;
    EXPECT_NE(everyday.err.find(": warning: " + deadEnd), std::string::npos) << everyday.err;
    Checked finished = captured([] { return platform::runDeadEndCheck(harnessScenes(true)); });
    EXPECT_EQ(finished.status, 1);
    EXPECT_NE(finished.err.find("TrapShut/10_rooms.json"), std::string::npos) << finished.err;
    EXPECT_EQ(finished.err.find(": warning: " + deadEnd), std::string::npos) << finished.err;
}

}  // namespace
