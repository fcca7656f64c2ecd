// The perfumes' and the wheel's rules: the screwdriver and the matches in the drawer, the
// match box turned over, the screw taken out with the screwdriver, the handle fitted to the
// wheel, play and reverse; the spray order before and after the healing, with wrong sprays
// in between, solved again and after a start; the orange; and what a start-up makes of the
// drawer's clip, the orange and the wheel cut short. Sounds, log lines and the player's paths
// are in tests/scripts/perfumes/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

class PerfumesGarageTest : public gametest::AreaTest {
protected:
    std::vector<bool> steps() const {
        return {gm_->ps1, gm_->ps2, gm_->ps3, gm_->ps4, gm_->ps5, gm_->ps6};
    }
    void spray(const char* perfume) { call(std::string("Push") + perfume); }
    // The order of the clue on the paper's back: heart, square, round, square, tall, round.
    void sprayTheOrder() {
        for (const char* p : {"redper", "greenper", "blueper", "greenper", "purper", "blueper"}) spray(p);
    }
    // The handle fitted on the wheel, with the wheel's view on screen.
    void fitWheel() {
        gm_->setKey("Gothandle");
        enter("Roomdark");
        hold("handle");
        call("Pushsetwheel");
        frame();
    }
};

const std::vector<std::string> kAreaKeys = {"Gotperfume", "Gotdriver", "Gothandle", "Gotmatch", "Gotsethandle"};

const Rule kRules[] = {
    // The drawer's contents, once it stands open.
    {"Pushgetdriver", "in the open drawer", "Roomperfume", {"Gothealed", "Gotperfume"}, {}, {}, nullptr, nullptr,
     {"driver_item", "driverBig"}, {"getdriver"}, "Gotdriver"},
    {"Pushgetmatch", "in the open drawer", "Roomperfume", {"Gothealed", "Gotperfume"}, {}, {}, nullptr, nullptr,
     {"match_item", "matchBig", "match1"}, {"getmatch"}, "Gotmatch"},
    {"Pushmatch1", "the box's front up", "Roomperfume", {"Gotmatch"}, {"match_item", "matchBig"}, {}, nullptr, nullptr,
     {"match2"}, {"match1"}, nullptr},
    {"Pushmatch2", "the box's back up", "Roomperfume", {"Gotmatch"}, {"match_item", "matchBig", "match2"}, {"match1"},
     nullptr, nullptr, {"match1"}, {"match2"}, nullptr},

    // The screw on the car's front.
    {"Pushremovenail", "with the screwdriver in the bar but not selected", "Roomfront", {"Gotdriver"},
     {"driver_item"}, {}, nullptr, nullptr, {"driver_item", "removenail", "gethandle", "handlemini", "neji"},
     {"handle_item", "handleBig"}, nullptr},
    {"Pushremovenail", "with another item selected", "Roomfront", {"Gotdriver", "Gotmatch"}, {"driver_item"}, {},
     "match", nullptr, {"driver_item", "removenail", "gethandle", "handlemini", "neji"}, {"handle_item", "handleBig"},
     nullptr},
    {"Pushremovenail", "with the screwdriver selected", "Roomfront", {"Gotdriver"}, {}, {}, "driver", nullptr,
     {"handleBig", "handle_item"}, {"driver_item", "removenail", "gethandle", "handlemini", "neji"}, "Gothandle"},

    // The wheel.
    {"Pushsetwheel", "with the handle in the bar but not selected", "Roomdark", {"Gothandle"}, {"handle_item"}, {},
     nullptr, nullptr, {"handle_item", "setwheel"}, {"wheel", "playbtn", "wheelmini"}, nullptr},
    {"Pushsetwheel", "with the handle selected", "Roomdark", {"Gothandle"}, {}, {}, "handle", nullptr,
     {"wheel", "playbtn", "wheelmini"}, {"handle_item", "setwheel"}, "Gotsethandle"},
    {"Pushplaybtn", "on the fitted wheel", "Roomdark", {"Gothandle", "Gotsethandle"}, {"wheel", "playbtn"},
     {"setwheel"}, nullptr, nullptr, {"dark", "wheel"}, {}, nullptr},
    {"Pushplaybtn", "played already", "Roomdark", {"Gothandle", "Gotsethandle"}, {"wheel", "playbtn", "dark"},
     {"setwheel"}, nullptr, nullptr, {"dark"}, {}, nullptr},
    {"Pushreverse", "on the played wheel", "Roomdark", {"Gothandle", "Gotsethandle"}, {"wheel", "playbtn", "dark"},
     {"setwheel"}, nullptr, nullptr, {"wheel"}, {"dark"}, nullptr},
    {"Pushreverse", "on the fitted wheel never played", "Roomdark", {"Gothandle", "Gotsethandle"}, {"wheel", "playbtn"},
     {"setwheel"}, nullptr, nullptr, {"wheel"}, {"dark"}, nullptr},
};

TEST_F(PerfumesGarageTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// --- the spray order: red, green, blue, green, purple, blue ---

const std::vector<bool> kNone(6, false);
const std::vector<bool> kFirst = {true, false, false, false, false, false};
const std::vector<bool> kAll(6, true);

// Before the healing the order goes no further than its first spray, and a whole order
// opens nothing.
TEST_F(PerfumesGarageTest, BeforeTheHealingTheOrderNeverPassesItsFirstSpray) {
    enter("Roomperfume");
    spray("redper");
    EXPECT_EQ(steps(), kFirst);
    spray("greenper");
    EXPECT_EQ(steps(), kNone);
    sprayTheOrder();
    EXPECT_EQ(steps(), kNone);
    EXPECT_FALSE(gm_->has("Gotperfume"));
    EXPECT_FALSE(animation("hikimask").isPlaying());
}

// After it, the whole order opens the drawer on its sixth spray, not before.
TEST_F(PerfumesGarageTest, AfterTheHealingTheWholeOrderOpensTheDrawer) {
    gm_->setKey("Gothealed");
    enter("Roomperfume");
    const char* order[] = {"redper", "greenper", "blueper", "greenper", "purper"};
    for (std::size_t k = 0; k < std::size(order); ++k) {
        spray(order[k]);
        std::vector<bool> expected(6, false);
        for (std::size_t j = 0; j <= k; ++j) expected[j] = true;
        EXPECT_EQ(steps(), expected) << "after spray " << k + 1;
        EXPECT_FALSE(gm_->has("Gotperfume"));
    }
    spray("blueper");
    EXPECT_EQ(steps(), kAll);
    EXPECT_TRUE(gm_->has("Gotperfume"));
    EXPECT_TRUE(animation("hikimask").isPlaying("hikiAnim"));
    play(1.1);
    expectAt("hikimask", 0, -270);
}

// A wrong spray in between: any other perfume than the first loses the order, the first
// one starts it again at one spray; either way one right order afterwards opens it.
struct WrongSpray {
    const char* when;
    std::vector<const char*> before;
    const char* wrong;
    std::vector<bool> after;
};
const WrongSpray kWrongSprays[] = {
    {"a purple after three", {"redper", "greenper", "blueper"}, "purper", kNone},
    {"a green after one", {"redper"}, "greenper", {true, true, false, false, false, false}},
    {"a blue after two", {"redper", "greenper"}, "blueper", {true, true, true, false, false, false}},
    {"a blue after four", {"redper", "greenper", "blueper", "greenper"}, "blueper", kNone},
    {"the red after five", {"redper", "greenper", "blueper", "greenper", "purper"}, "redper", kFirst},
    {"the red after two", {"redper", "greenper"}, "redper", kFirst},
    {"a green first", {}, "greenper", kNone},
};

TEST_F(PerfumesGarageTest, AWrongSprayLosesTheOrderOrStartsItAgainAndOneRightOrderStillOpens) {
    for (const WrongSpray& w : kWrongSprays) {
        SCOPED_TRACE(w.when);
        newGame();
        gm_->setKey("Gothealed");
        enter("Roomperfume");
        for (const char* p : w.before) spray(p);
        spray(w.wrong);
        EXPECT_EQ(steps(), w.after);
        EXPECT_FALSE(gm_->has("Gotperfume"));
        sprayTheOrder();
        EXPECT_TRUE(gm_->has("Gotperfume"));
    }
}

// Fair: from every state that sprays can leave before the solve (none to five steps
// matched, with the figure healed or only healed afterwards), one right order opens the
// drawer; and no single perfume sprayed again and again ever does.
TEST_F(PerfumesGarageTest, OneRightOrderOpensFromEveryStateAndNoSinglePerfumeDoes) {
    const char* order[] = {"redper", "greenper", "blueper", "greenper", "purper", "blueper"};
    for (bool healedLate : {false, true}) {
        for (std::size_t matched = 0; matched < 6; ++matched) {
            SCOPED_TRACE(std::to_string(matched) + (healedLate ? " sprays before the healing" : " steps matched"));
            newGame();
            if (!healedLate) gm_->setKey("Gothealed");
            enter("Roomperfume");
            for (std::size_t k = 0; k < matched; ++k) spray(order[k]);
            if (healedLate) gm_->setKey("Gothealed");
            sprayTheOrder();
            EXPECT_TRUE(gm_->has("Gotperfume"));
        }
    }
    for (const char* perfume : {"redper", "greenper", "blueper", "purper"}) {
        SCOPED_TRACE(perfume);
        newGame();
        gm_->setKey("Gothealed");
        enter("Roomperfume");
        for (int i = 0; i < 12; ++i) spray(perfume);
        EXPECT_FALSE(gm_->has("Gotperfume"));
    }
}

// Solved, the first perfume no longer starts the order but clears it; a whole order after
// that opens the drawer again.
TEST_F(PerfumesGarageTest, SolvedTheOrderOpensAgainOnlyAfterAClearingSpray) {
    gm_->setKey("Gothealed");
    enter("Roomperfume");
    sprayTheOrder();
    play(1.1);
    spray("redper");
    EXPECT_EQ(steps(), kNone);
    sprayTheOrder();
    EXPECT_EQ(steps(), kAll);
    EXPECT_TRUE(animation("hikimask").isPlaying("hikiAnim"));
}

// After a start of a solved game the last step counts as done: a whole order then ends by
// clearing, and only a second one replays the opening.
TEST_F(PerfumesGarageTest, AfterAStartOfASolvedGameTheSecondWholeOrderReplaysTheOpening) {
    gm_->setKey("Gothealed");
    gm_->setKey("Gotperfume");
    frame();
    restart();
    enter("Roomperfume");
    EXPECT_EQ(steps(), (std::vector<bool>{false, false, false, false, false, true}));
    sprayTheOrder();
    EXPECT_EQ(steps(), kNone);
    EXPECT_FALSE(animation("hikimask").isPlaying());
    sprayTheOrder();
    EXPECT_EQ(steps(), kAll);
    EXPECT_TRUE(animation("hikimask").isPlaying("hikiAnim"));
}

// --- what a start makes of things cut short ---

// The drawer saved half way through its clip stands open after the start, off the
// screwdriver and the matches; an unsolved drawer stays shut.
TEST_F(PerfumesGarageTest, AfterAStartTheSolvedDrawerStandsOpen) {
    gm_->setKey("Gothealed");
    enter("Roomperfume");
    sprayTheOrder();
    play(0.3);
    EXPECT_GT(object("hikimask").localPosition().y, -260.0f);
    restart();
    expectAt("hikimask", 0, -270);
    tap("getdriver");
    EXPECT_TRUE(gm_->has("Gotdriver"));
    tap("driverBigclose");
    tap("getmatch");
    EXPECT_TRUE(gm_->has("Gotmatch"));

    newGame();
    gm_->setKey("Gothealed");
    frame();
    restart();
    expectAt("hikimask", 0, -150);
}

// The orange: aside on its first tap after a start, back on the next; saved aside, its flag
// says so after a start.
TEST_F(PerfumesGarageTest, TheOrangeSlidesAsideAndBackAndItsFlagFollowsItThroughAStart) {
    enter("Roomperfume");
    expectAt("orange", -70, 450);
    call("Pushorange");
    expectAt("orange", -236, 450);
    EXPECT_TRUE(gm_->orangeset);
    call("Pushorange");
    expectAt("orange", -70, 450);
    EXPECT_FALSE(gm_->orangeset);
    call("Pushorange");
    frame();
    restart();
    EXPECT_TRUE(gm_->orangeset);
    call("Pushorange");
    expectAt("orange", -70, 450);
    frame();
    gm_->orangeset = true;
    restart();
    EXPECT_FALSE(gm_->orangeset);
}

// Play winds the long art along its rail; reverse winds it back. After a start it stands
// where the last of them left it, as the dark says, also when a clip was cut short.
struct WheelCut {
    const char* when;
    std::vector<const char*> controls;
    double seconds;
    float x;
    bool dark;
};
const WheelCut kWheelCuts[] = {
    {"fitted, never played", {}, 0, 0, false},
    {"played to the end", {"Pushplaybtn"}, 2.1, 523.09f, true},
    {"played, cut short", {"Pushplaybtn"}, 0.5, 523.09f, true},
    {"played and reversed to the end", {"Pushplaybtn", "Pushreverse"}, 2.1, 0, false},
    {"played, then reversed and cut short", {"Pushplaybtn", "Pushreverse"}, 0.5, 0, false},
    {"played twice", {"Pushplaybtn", "Pushplaybtn"}, 2.1, 523.09f, true},
};

TEST_F(PerfumesGarageTest, AfterAStartTheLongArtStandsWhereTheWheelLeftIt) {
    for (const WheelCut& c : kWheelCuts) {
        SCOPED_TRACE(c.when);
        newGame();
        fitWheel();
        for (const char* control : c.controls) {
            call(control);
            play(c.seconds);
        }
        restart();
        expectAt("longart1", c.x, -0.561f);
        EXPECT_EQ(active("dark"), c.dark);
        EXPECT_TRUE(active("playbtn"));
        EXPECT_TRUE(active("wheel"));
    }
}

// Before the handle is fitted neither control turns anything.
TEST_F(PerfumesGarageTest, NeitherControlTurnsTheWheelBeforeTheHandleIsFitted) {
    enter("Roomdark");
    for (const char* control : {"Pushreverse", "Pushplaybtn"}) {
        SCOPED_TRACE(control);
        call(control);
        play(0.5);
        expectAt("longart1", 0, -0.561f);
        EXPECT_FALSE(active("dark"));
        EXPECT_FALSE(animation("wheelAnim").isPlaying());
    }
}

}  // namespace
