// The monkey and the restart replay, on a two-room house with one fault planted in each
// scene (tests/data/scenes/Trap*): each fault is found, named and traced to its step, and
// the sound house passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/run_script.hpp"

namespace monkeytest {

namespace fs = std::filesystem;

// What a headless run leaves behind: its exit status and the full text of both streams, so a test
// can compare whole reports.
struct Outcome {
    int status;
    std::string out, err;
};

// Options shared by the tests here: headless, with the trap scenes and their assets from the
// source tree. The caller still has to add either a start scene with monkey taps or a script.
platform::AppOptions testHouse() {
    platform::AppOptions o;
    o.mode = platform::AppOptions::Mode::Headless;
    o.scenesDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/scenes";
    o.assetsDir = fs::path(MAPLE_SOURCE_DIR) / "tests/data/assets";
    return o;
}

// Passes string streams to runHeadless, so reports come back as text and do not mix with the test
// program's own output.
Outcome play(const platform::AppOptions& o) {
    std::ostringstream out, err;
    int status = platform::runHeadless(o, out, err);
    return {status, out.str(), err.str()};
}

// The seed fixes the run: the same scene, tap count and seed give the same output, as the seed
// test below checks.
Outcome monkey(const std::string& scene, long taps, std::uint64_t seed) {
    platform::AppOptions o = testHouse();
    o.startScene = scene;
    o.monkeyTaps = taps;
    o.seed = seed;
    return play(o);
}

// --- the monkey ---

TEST(Monkey, FindsNothingInASoundHouseAndCountsWhatItDid) {
    Outcome r = monkey("TrapSound", 400, 3);
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the start and end of the summary are compared; what stands between them is left open.
    EXPECT_TRUE(r.out.starts_with("monkey: seed 3: 400 taps, ")) << r.out;
    EXPECT_TRUE(r.out.ends_with(" 2 views seen, 0 findings\n")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(Monkey, ListsEveryViewOfTheHouseSeenOrMissedWithWhereItIs) {
    fs::path list = fs::temp_directory_path() / ("views-seen-" + std::to_string(::getpid()) + ".txt");
    platform::AppOptions o = testHouse();
    o.startScene = "TrapSealed";
    o.monkeyTaps = 200;
    o.viewsSeen = list;
    Outcome r = play(o);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with(" 2 views seen, 0 findings\n")) << r.out;
    std::ifstream in(list);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(list);
    // The two rooms no control opens are named with the file and line that declare them.
    EXPECT_EQ(text, "seen RoomA\n"
                    "missed RoomAttic scenes/TrapSealed/10_rooms.json:25 blockout\n"
                    "seen RoomB\n"
                    "missed RoomCellar scenes/TrapSealed/10_rooms.json:23\n");
}

TEST(Monkey, AViewsListThatCannotBeWrittenIsAnError) {
    platform::AppOptions o = testHouse();
    o.startScene = "TrapSound";
    o.monkeyTaps = 10;
    o.viewsSeen = fs::path("/nonexistent/views.txt");
    Outcome r = play(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write --views-seen /nonexistent/views.txt"), std::string::npos) << r.err;
}

// On the game's own title, with a save: a monkey that keeps its game never confirms a new
// game over it, and the keys stay; one that does not sooner or later throws them away.
TEST(Monkey, KeepingTheSaveNeverConfirmsANewGameOverIt) {
    for (bool keep : {true, false}) {
        std::string pattern = (fs::temp_directory_path() / "keep-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        fs::path dir = pattern;
        platform::AppOptions o;
        o.mode = platform::AppOptions::Mode::Headless;
        o.dataDir = MAPLE_SOURCE_DIR;
        o.scenesDir = o.dataDir / "scenes";
        o.assetsDir = o.dataDir / "assets";
        o.saveDir = dir;
        o.script = dir / "s.maple";
        std::ofstream(*o.script) << "scene MAPLEATTIC\nsetkey Gotcabilock\nquit\n";
        ASSERT_EQ(play(o).status, 0);
        o.script.reset();
        o.monkeyTaps = 3000;
        o.keepSave = keep;
        Outcome r = play(o);
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream in(dir / "SaveFile.es3");
        std::string save((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(save.find("\"Gotcabilock\"") != std::string::npos, keep) << (keep ? "kept" : "not kept");
        fs::remove_all(dir);
    }
}

// One row per trap scene. The last steps are a list because a fault that shows up at a restart may
// be reached by more than one kind of step.
struct PlantedFault {
    std::string scene;
    std::string finding;    // what the report must say
    std::vector<std::string> lastSteps;  // the steps the trail may end on
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlantedFault. It makes a failure name the scene.
void PrintTo(const PlantedFault& c, std::ostream* os) { *os << c.scene; }

class MonkeyFinds : public testing::TestWithParam<PlantedFault> {};

TEST_P(MonkeyFinds, ThePlantedFaultAndTheStepsToIt) {
    const PlantedFault& c = GetParam();
    // Three seeds, so that finding the fault does not hang on one lucky order of taps. Each run
    // must report exactly one finding, even though 2000 taps could meet the same fault many times.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Outcome r = monkey(c.scene, 2000, seed);
        EXPECT_EQ(r.status, 1) << "seed " << seed;
        EXPECT_TRUE(r.out.ends_with(", 1 finding\n")) << r.out;
        EXPECT_NE(r.err.find(c.finding), std::string::npos) << r.err;
        // The error text has to end with one of the allowed steps, which shows that the trail
        // stops where the fault appeared.
        EXPECT_TRUE(std::any_of(c.lastSteps.begin(), c.lastSteps.end(),
                                [&](const std::string& step) { return r.err.ends_with(step + "\n"); }))
            << r.err;
    }
}

// In the first two rows the fault shows right at the tap, so a single last step is allowed.
// TrapBreak fails when the scene starts with its saved key, so its trail ends on a restart or a
// quit, not on the tap that saved the key.
INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyFinds, testing::Values(
    PlantedFault{"TrapTwoViews", "in scene TrapTwoViews: 2 views are on screen: RoomA, RoomB",
                 {"tap 'Trapdoor' (Views/RoomA/Trapdoor)"}},
    PlantedFault{"TrapErrorLine", "error lines after tap 'Trapdoor' (Views/RoomA/Trapdoor): trap: grumble",
                 {"tap 'Trapdoor' (Views/RoomA/Trapdoor)"}},
    // Kills and quits do not help: the hidden arrow is saved hidden.
    PlantedFault{"TrapShut", "nothing on screen can be tapped for 60 s, in scene TrapShut",
                 {"tap 'Trapdoor' (Views/RoomA/Trapdoor)", "restart", "quit"}},
    PlantedFault{"TrapBreak", "error lines after the start: trap: the saved key breaks the start", {"restart", "quit"}}));

TEST(Monkey, TheSameSeedPlaysTheSameTapsAndAnotherSeedOthers) {
    // A scene with a fault is needed here: in the sound house the error text is empty, so two
    // seeds could not be told apart by it.
    Outcome a = monkey("TrapBreak", 2000, 7), b = monkey("TrapBreak", 2000, 7), c = monkey("TrapBreak", 2000, 8);
    EXPECT_EQ(a.err, b.err);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.err, c.err);
}

// --- a restart after every step ---

class RestartEachStep : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "restart-test-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer it is given, so the pattern must be a
        // writable string, and it holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream is closed at the end of its statement, so the script is complete on
    // disk before play reads it.
    Outcome replay(const std::string& text) {
        std::ofstream(script()) << text;
        platform::AppOptions o = testHouse();
        o.script = script();
        o.restartEachStep = true;
        return play(o);
    }
    // Reports begin with this path, so the tests build their expected text from it.
    std::string script() const { return (dir_ / "s.maple").string(); }
    fs::path dir_;
};

TEST_F(RestartEachStep, PassesASoundScriptCountingOneRestartPerStep) {
    // Expectations change nothing, so no restart follows them.
    Outcome r = replay("scene TrapSound\ntap ArrowA\nexpect shown RoomB\ntap ArrowB\nexpect shown RoomA\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Five script lines give 2 restarts: one for each tap, none for the scene line or the two
    // expectations.
    EXPECT_EQ(r.out, script() + ": 2 restarts, each kept every key\n");
}

// The view the game ends on needs no way on; the same room without its mark is a dead end
// (NoWayOut below).
TEST_F(RestartEachStep, AcceptsTheEndingViewWithNothingToTap) {
    Outcome r = replay("scene TrapEnding\ntap ArrowA\nexpect shown RoomB\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, script() + ": 1 restarts, each kept every key\n");
}

TEST_F(RestartEachStep, LeavesTheRunAsItWas) {
    // The run goes on where it was, not where a restart would have put it.
    Outcome r = replay("scene TrapSound\ntap ArrowA\nexpect shown RoomB\nexpect hidden RoomA\ntap ArrowB\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// The name tells what goes wrong and labels the case in a failure; the scene is where the fault is
// planted.
struct RestartFault {
    std::string name;
    std::string scene;
    std::string report;  // after "FILE:2: tap Trapdoor: "
};

void PrintTo(const RestartFault& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface and not TestWithParam, because the base fixture already is a
// testing::Test and a second one would make the class ambiguous.
class RestartEachStepFinds : public RestartEachStep, public testing::WithParamInterface<RestartFault> {};

TEST_P(RestartEachStepFinds, TheFaultAtTheStepThatLeftIt) {
    const RestartFault& c = GetParam();
    // The tap stands on the script's second line, hence the ":2:" expected in the report.
    Outcome r = replay("scene " + c.scene + "\ntap Trapdoor\n");
    EXPECT_EQ(r.status, 1);
    // The whole error text is compared, so a second report or a stray line fails the test too.
    EXPECT_EQ(r.err, script() + ":2: tap Trapdoor: " + c.report + "\n");
}

// The same traps the monkey meets, here blamed on the tap that left the bad state and not on the
// restart that revealed it.
INSTANTIATE_TEST_SUITE_P(RestartEachStep, RestartEachStepFinds, testing::Values(
    RestartFault{"AnErrorAtTheStart", "TrapBreak",
                 "a restart here logs errors when TrapBreak starts: trap: the saved key breaks the start"},
    RestartFault{"TwoViews", "TrapTwoViews", "after a restart here 2 views are on screen: RoomA, RoomB"},
    RestartFault{"NoWayOut", "TrapShut",
                 "after a restart here nothing in view RoomA leads on: no control a tap reaches goes to another view, "
                 "and nothing drawn over it takes the tap instead (reachable: none)"}));

}  // namespace monkeytest
