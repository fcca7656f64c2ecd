// The dead-end check on a two-room house (tests/data/dead_ends): a room with no way back, or
// with its arrow under a picture of its own, or whose arrow the house's own progress hides,
// is refused at the room's file and line, naming the control that opened it; an arrow only a
// panel over the views covers, the ending, and an unfinished room that says its way back
// comes later are not; the mark is refused on a finished room, and a warning asks to drop it
// once the room has its way back.
#include "platform/headless/dead_ends.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Expected {
    int line;
    std::string says;
};

struct Case {
    const char* scene;
    std::vector<Expected> problems;
    std::vector<Expected> warnings;
};

const Case kCases[] = {
    {"NoWayBack",
     {{16, "view 'RoomB' is a dead end: once 'ArrowA' (dead_ends/NoWayBack/10_rooms.json:11) opens it, none of its "
           "controls that a tap reaches leads to another view"}},
     {}},
    {"OwnPictureOverTheArrow", {{16, "view 'RoomB' is a dead end: once 'ArrowA'"}}, {}},
    {"ProgressHidesTheArrow",
     {{9, "view 'RoomA' is a dead end: once 'ArrowB' (dead_ends/ProgressHidesTheArrow/10_rooms.json:20) opens it"}},
     {}},
    {"PanelOverTheArrow", {}, {}},
    {"Ending", {}, {}},
    {"Sound", {}, {}},
    {"WayBackLater", {}, {{16, "view 'RoomB' is a dead end: once 'ArrowA'"}}},
    {"FinishedWayBackLater", {{16, "view 'RoomB' is finished, so its way out cannot come later"}}, {}},
    {"StaleWayBackLater", {}, {{16, "view 'RoomB' has its way out now: drop its \"wayBackLater\""}}},
};

void expectEach(const std::vector<engine::SceneProblem>& found, const std::vector<Expected>& expected,
                const std::string& scene) {
    ASSERT_EQ(found.size(), expected.size()) << (found.empty() ? "none" : found[0].str());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].file, "dead_ends/" + scene + "/10_rooms.json");
        EXPECT_EQ(found[i].line, expected[i].line);
        EXPECT_NE(found[i].message.find(expected[i].says), std::string::npos) << found[i].message;
    }
}

TEST(DeadEnds, EachRoomIsJudgedByWhatItShowsOnceOpened) {
    platform::AppOptions options;
    options.scenesDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/dead_ends";
    options.assetsDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/assets";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        platform::harness::DeadEnds found = platform::harness::deadEnds(options, c.scene);
        expectEach(found.problems, c.problems, c.scene);
        expectEach(found.warnings, c.warnings, c.scene);
    }
}

// The whole check, as --check-scenes runs it after the binding checks: a dead end fails it.
TEST(DeadEnds, TheSceneCheckFailsOnADeadEnd) {
    platform::AppOptions options;
    options.scenesDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/dead_ends";
    options.assetsDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/assets";
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int status = platform::runDeadEndCheck(options);
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("dead_ends/NoWayBack/10_rooms.json:16: view 'RoomB' is a dead end"), std::string::npos) << err;
    EXPECT_NE(out.find("NoWayBack: 1 dead end(s)"), std::string::npos) << out;
    EXPECT_NE(out.find("Sound: 0 dead end(s)"), std::string::npos) << out;
}

}  // namespace
