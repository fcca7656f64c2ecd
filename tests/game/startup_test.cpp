// The game scene's start-up: the progress-key log, the cleared flags, the opening panel and
// the restore rules, on fresh and on played saves.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/game_scene_fixture.hpp"

namespace {

using StartupTest = gametest::GameSceneTest;

// The keys whose stored values the start-up logs, in the order it logs them.
const char* const kLogOrder[] = {
    "Gotmenu", "Gotgamestart", "Goteyeliner", "Gotcabilock", "Gotfridgelock", "Gotfish", "Gotsetfish",
    "Gotovenset", "Gotfried", "Gotpanlock", "Gotbac", "Gotclean", "Gotlisten", "Gotclockwall", "Gotmason",
    "Gotcutlock", "Gotlips", "Goteye", "Gotear", "Gottowel", "Gotsettowel", "Gotpoke", "Gotpancabilock",
    "Gotallset", "Gotchocolate", "Gotelevator", "Gotdrawerlock", "Gotdoll", "Gotgum", "Gotchew", "Gotsetgum",
    "Gotgreenlock1", "Gottat", "Gotsnake", "Gotgreenlock2", "Gotlunch", "Gotsetlunch", "Gotketchup",
    "Gotchairlock", "Gotbandage", "Gotsmile", "Gottrash", "Gothealed", "Gotdriver", "Gotperfume", "Gothandle",
    "Gotsethandle", "Gotcandles", "Gotdelete", "Gotyellow", "Gotkey", "Gotpinkbox", "Gotpopped", "Gotcarkey",
    "Gotdollar", "Gottrunk", "Gotwine", "Gotspice", "Gotspicelock", "Gotdrunk", "Gotsetmoney", "Gotvm",
    "Gotkindness", "Gotsetkind", "Gotsetsmile", "Gotsetspice", "Gotrecord", "Gotsetrecord", "Gotplayrecord",
    "Gotbirthday", "Gotsetparty", "Gotfridgepass", "Gotcake", "Gotsetcake", "Gotgiftlock", "Gotknife",
    "GotHblu", "GotHcon", "GotHred", "GotHpink", "Gotsunny", "GotsetHred", "GotsetHblu", "GotsetHpink",
    "GotsetHcon", "GotsetallH", "Gothappylock", "Gotpiece",
};
static_assert(std::size(kLogOrder) == 88);

// The start-up's 88 key values. The controller starts first in the scene, so they are the
// first true/false lines of the start; the ad placements and the opening write after them.
std::vector<std::string> logged(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& l : log.lines())
        if ((l.text == "true" || l.text == "false") && out.size() < std::size(kLogOrder)) out.push_back(l.text);
    return out;
}

}  // namespace

TEST_F(StartupTest, AFreshSaveLogsEveryKeyFalseButTheGameStart) {
    std::vector<std::string> expected(std::size(kLogOrder), "false");
    expected[1] = "true";  // "Gotgamestart", set just before the log
    EXPECT_EQ(logged(log_), expected);
    EXPECT_TRUE(app_->save().keyExists("Gotgamestart"));
    EXPECT_TRUE(object("openPanel").activeSelf());
}

// Each save holds the keys whose place in the log (counted from 1) has one bit set. Any two
// places differ in some bit, so a key logged in another's place, or a key misspelt, logs a
// wrong value in at least one of the saves.
TEST_F(StartupTest, KeysOfTheLogComeOutInTheirPlace) {
    const std::size_t count = std::size(kLogOrder);
    for (std::size_t bit = 0; (std::size_t{1} << bit) <= count; ++bit) {
        SCOPED_TRACE("the keys of bit " + std::to_string(bit));
        auto inSave = [&](std::size_t i) { return ((i + 1) >> bit & 1) != 0; };
        std::vector<const char*> keys;
        for (std::size_t i = 0; i < count; ++i)
            if (inSave(i)) keys.push_back(kLogOrder[i]);
        freshSaveWith(keys);
        std::vector<std::string> lines = logged(log_);
        ASSERT_EQ(lines.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            bool set = inSave(i) || std::string_view(kLogOrder[i]) == "Gotgamestart";
            EXPECT_EQ(lines[i], set ? "true" : "false") << "line " << i + 1 << ", " << kLogOrder[i];
        }
    }
}

TEST_F(StartupTest, FlagsStartClearedWithTheMailboxOn) {
    EXPECT_TRUE(gm_->mailboxon);
    EXPECT_TRUE(gm_->gamestart);
    for (bool f : {gm_->lamppurpset, gm_->lampgrnset, gm_->squirrelon, gm_->popped, gm_->dollaron, gm_->ps6,
                   gm_->fr14, gm_->cu7, gm_->Lstep8, gm_->step7})
        EXPECT_FALSE(f);
}

// Each puzzle's flags as the start-up leaves them, set first to the other value. A new scene
// load builds a new controller whose flags are all false, so the start-up is run again on the
// played one: what it clears, what it sets and what it leaves to the handlers shows only there.
TEST_F(StartupTest, TheStartUpClearsEachAreasFlagsAndLeavesTheHangingPartsAndTheCallOrder) {
    using GM = game::GameManager;
    enum class After { Cleared, Set, Kept };
    struct Row {
        const char* puzzle;
        After after;
        std::vector<bool GM::*> flags;
    } rows[] = {
        {"lamps", After::Cleared, {&GM::lamppurpset, &GM::lampgrnset}},
        {"oven, pieces, kitchen lights", After::Cleared,
         {&GM::ovenison, &GM::fiset1, &GM::fiset2, &GM::fiset3, &GM::fiset4, &GM::fiset5, &GM::fiset6, &GM::step1,
          &GM::step2, &GM::step3, &GM::step4, &GM::step5, &GM::step6, &GM::step7}},
        {"pantry cabinet, cut lock, butter lid", After::Cleared,
         {&GM::Pstep1, &GM::Pstep2, &GM::Pstep3, &GM::Pstep4, &GM::Pstep5, &GM::Pstep6, &GM::Lstep1, &GM::Lstep2,
          &GM::Lstep3, &GM::Lstep4, &GM::Lstep5, &GM::Lstep6, &GM::Lstep7, &GM::Lstep8, &GM::butterset}},
        {"bathroom pieces", After::Cleared, {&GM::stset1, &GM::stset2, &GM::polset1, &GM::polset2}},
        {"bedroom pillows", After::Cleared, {&GM::cherryset, &GM::roseset}},
        {"lunch floor", After::Cleared,
         {&GM::pizzaset, &GM::mimosaset, &GM::appleset, &GM::hotdogset, &GM::burgerset, &GM::canset1, &GM::canset2,
          &GM::canset3}},
        {"perfumes", After::Cleared, {&GM::orangeset, &GM::ps1, &GM::ps2, &GM::ps3, &GM::ps4, &GM::ps5, &GM::ps6}},
        {"candles", After::Cleared,
         {&GM::fr1, &GM::fr2, &GM::fr3, &GM::fr4, &GM::fr5, &GM::fr6, &GM::fr7, &GM::fr8, &GM::fr9, &GM::fr10,
          &GM::fr11, &GM::fr12, &GM::fr13, &GM::fr14}},
        {"box figures", After::Cleared,
         {&GM::pinkmanon, &GM::bunnyon, &GM::squirrelon, &GM::balloonon, &GM::birdon, &GM::popped, &GM::dollaron}},
        {"box figures' mailbox", After::Set, {&GM::mailboxon}},
        {"happy lock, tassels", After::Cleared,
         {&GM::ha1, &GM::ha2, &GM::ha3, &GM::ha4, &GM::ha5, &GM::ha6, &GM::cu1, &GM::cu2, &GM::cu3, &GM::cu4,
          &GM::cu5, &GM::cu6, &GM::cu7}},
        {"game start", After::Set, {&GM::gamestart}},
        {"hanging parts", After::Kept, {&GM::lipset, &GM::handset, &GM::earset, &GM::eyeset, &GM::allset}},
        {"elevator call order", After::Kept, {&GM::elestep1, &GM::elestep2, &GM::elestep3, &GM::elestep4}},
        {"menu", After::Kept, {&GM::gotmenu}},
    };
    for (const Row& r : rows)
        for (bool GM::*f : r.flags) gm_->*f = r.after != After::Set;
    gm_->start();
    for (const Row& r : rows)
        for (std::size_t i = 0; i < r.flags.size(); ++i)
            EXPECT_EQ(gm_->*r.flags[i], r.after != After::Cleared) << r.puzzle << ", flag " << i + 1;

    // The flags the start-up leaves alone begin false when the scene loads again.
    restartWith({});
    for (const Row& r : rows) {
        if (r.after != After::Kept) continue;
        for (bool GM::*f : r.flags) EXPECT_FALSE(gm_->*f) << r.puzzle;
    }
}

TEST_F(StartupTest, TheOpeningShowsUntilItHasRunOnce) {
    restartWith({"Gotopening"});
    EXPECT_FALSE(object("openPanel").activeSelf());
}

TEST_F(StartupTest, RestoreRulesFollowTheirKeys) {
    struct Case {
        std::vector<const char*> keys;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {{"Gotear"}, {"ear_item"}, {}},
        {{"Gotear", "Gotallset"}, {}, {"ear_item"}},  // shown by the first rule, hidden by the fifth
        {{"Gothand", "Gotlips", "Goteye"}, {"hand_item", "lips_item", "eye_item"}, {}},
        {{"Gotelevator"}, {"openpink1"}, {}},
        {{"Gotsethandle"}, {"playbtn"}, {}},
        {{"Gotsetsmile", "Gotsetspice", "Gotsetkind"}, {}, {"addbowl"}},
        {{"Gotbirthday"}, {"fridge2"}, {"fridge1"}},
        {{"Gotplayrecord"}, {"hinttop", "secretpanel", "hintp2"}, {"hintp1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        freshSaveWith(c.keys);  // each case on a save of its own keys only
        ASSERT_NE(gm_, nullptr);
        for (const char* o : c.shown) EXPECT_TRUE(object(o).activeSelf()) << o;
        for (const char* o : c.hidden) EXPECT_FALSE(object(o).activeSelf()) << o;
    }
}

TEST_F(StartupTest, TheBowlStaysWithoutAllThreeIngredients) {
    bool asTheSceneHasIt = object("addbowl").activeSelf();
    restartWith({"Gotsetsmile", "Gotsetspice"});
    EXPECT_EQ(object("addbowl").activeSelf(), asTheSceneHasIt);
}

// The wheel played last leaves the dark over the way to the cabin.
TEST_F(StartupTest, TheHandleRuleMovesTheLongArt) {
    object("dark").show();
    app_->engine().frame(1.0 / 60);
    restartWith({"Gotsethandle"});
    engine::Vec2 p = object("longart1").localPosition();
    EXPECT_NEAR(p.x, 523.09f, 0.01f);
    EXPECT_NEAR(p.y, -0.561f, 0.001f);
}

TEST_F(StartupTest, FlagsRestoredFromKeys) {
    restartWith({"Gotpopped", "Gotdollar", "Gotperfume"});
    EXPECT_TRUE(gm_->popped);
    EXPECT_TRUE(gm_->dollaron);
    EXPECT_TRUE(gm_->ps6);
}

TEST_F(StartupTest, FivePickupsAreHiddenAfterEveryStartUp) {
    const char* pickups[] = {"getdoll", "gettat", "getlunch", "pinkmanf", "bunnyf"};
    for (const char* p : pickups) {
        object(p).show();
        object(p).autosave = true;  // even when the last visit saved them on screen
    }
    app_->engine().frame(1.0 / 60);
    restartWith({});
    for (const char* p : pickups) EXPECT_FALSE(object(p).activeSelf()) << p;
}

TEST_F(StartupTest, ARestartFindsTheKeysAndTheRoomAgain) {
    app_->save().setKey("Goteyeliner");
    object("Room1").hide();
    object("Room2").show();
    app_->engine().frame(1.0 / 60);
    restartWith({});
    EXPECT_TRUE(app_->save().keyExists("Goteyeliner"));
    EXPECT_TRUE(object("Room2").activeSelf());
    EXPECT_FALSE(object("Room1").activeSelf());
}
