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
