// The cabin's rules, handler by handler: the way in and its door, a candle lit and blown out,
// the candle set checked after each move towards it, the delete key taken, turned over,
// fitted and pressed; and what a start-up makes of burning flames, of the candle box's lid
// and of the Monday art. Sounds and the player's paths are in tests/scripts/cabin/.
#include <set>
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

// The candles' set as the puzzle table has it: upper shelf 2, 3, 6; lower shelf 1, 4, 6, 7.
const std::set<int> kSet = {2, 3, 6, 8, 11, 13, 14};

class CabinTest : public gametest::AreaTest {
protected:
    // Candle i alight as a lighting leaves it, flag and all.
    void burn(int i) {
        object(("fire" + std::to_string(i)).c_str()).show();
        object(("minifire" + std::to_string(i)).c_str()).show();
        gm_->*flag(i) = true;
    }
    static bool GameManager::*flag(int i) {
        static bool GameManager::*const flags[] = {&GameManager::fr1,  &GameManager::fr2,  &GameManager::fr3,
                                                   &GameManager::fr4,  &GameManager::fr5,  &GameManager::fr6,
                                                   &GameManager::fr7,  &GameManager::fr8,  &GameManager::fr9,
                                                   &GameManager::fr10, &GameManager::fr11, &GameManager::fr12,
                                                   &GameManager::fr13, &GameManager::fr14};
        return flags[i - 1];
    }
    bool opened() { return !active("litbtn"); }
    void expectAt(const char* name, float x, float y) {
        EXPECT_FLOAT_EQ(object(name).localPosition().x, x) << name;
        EXPECT_FLOAT_EQ(object(name).localPosition().y, y) << name;
    }
};

const std::vector<std::string> kAreaKeys = {"Gotdelete"};

const Rule kRules[] = {
    // The way in shuts the door again, from the way to the cabin and from either painting.
    {"Pushtodarkcabin", "from the way to the cabin", "Roomdark", {}, {}, {"cabindoor"}, nullptr, nullptr,
     {"Roomdarkcabin", "cabindoor"}, {"Roomdark"}, nullptr},
    {"Pushtodarkcabin", "back from the first painting", "Roompaint", {}, {}, {"cabindoor"}, nullptr, nullptr,
     {"Roomdarkcabin", "cabindoor"}, {"Roompaint", "Roompaint2"}, nullptr},
    {"Pushtodarkcabin", "back from the second painting", "Roompaint2", {}, {}, {"cabindoor"}, nullptr, nullptr,
     {"Roomdarkcabin", "cabindoor"}, {"Roompaint2", "Roompaint"}, nullptr},
    {"Pushcabindoor", "shut", "Roomdarkcabin", {}, {}, {}, nullptr, nullptr, {"topaint"}, {"cabindoor"}, nullptr},

    // A candle lights only with the match in hand; blowing out needs nothing.
    {"Pushcd4", "holding the match", "Roomcandle", {}, {}, {}, "match", nullptr, {"fire4", "minifire4", "litbtn"}, {},
     nullptr},
    {"Pushcd4", "with the match in the bar, not in hand", "Roomcandle", {}, {"match_item"}, {}, nullptr, nullptr,
     {"match_item"}, {"fire4", "minifire4"}, nullptr},
    {"Pushcd4", "with the match in the bar and the delete key in hand", "Roomcandle", {}, {"match_item"}, {}, "delete",
     nullptr, {"match_item"}, {"fire4", "minifire4"}, nullptr},
    {"Pushfire4", "burning, holding nothing", "Roomcandle", {}, {"fire4", "minifire4"}, {}, nullptr, &GameManager::fr4,
     {"litbtn"}, {"fire4", "minifire4"}, nullptr},

    // The delete key: taken out of the box, turned over in its panel, fitted only while in hand.
    {"Pushgetdelete", "in the open box", "Roomcandle", {}, {}, {}, nullptr, nullptr, {"delete_item", "deleteBig"},
     {"getdelete", "deletekey"}, "Gotdelete"},
    {"Pushdelete1", "front up", "Roomcandle", {"Gotdelete"}, {"delete_item", "deleteBig"}, {}, nullptr, nullptr,
     {"delete2"}, {"delete1"}, nullptr},
    {"Pushdelete2", "back up", "Roomcandle", {"Gotdelete"}, {"delete_item", "deleteBig", "delete2"}, {"delete1"},
     nullptr, nullptr, {"delete1"}, {"delete2"}, nullptr},
    {"Pushsetdelete", "holding the delete key", "Roomsweat", {"Gotdelete"}, {}, {}, "delete", nullptr, {"pressdelete1"},
     {"delete_item", "setdelete"}, nullptr},
    {"Pushsetdelete", "with the key in the bar, not in hand", "Roomsweat", {"Gotdelete"}, {"delete_item"}, {}, nullptr,
     nullptr, {"delete_item", "setdelete"}, {"pressdelete1"}, nullptr},
    {"Pushsetdelete", "with the key in the bar and the match in hand", "Roomsweat", {"Gotdelete"}, {"delete_item"}, {},
     "match", nullptr, {"delete_item", "setdelete", "match_item"}, {"pressdelete1"}, nullptr},

    // Each press deletes the next letter from the end and readies the next press.
    {"Pushpressdelete1", "fitted", "Roomsweat", {}, {"pressdelete1"}, {"setdelete"}, nullptr, nullptr,
     {"pressdelete2", "keyA", "keyAm"}, {"keyY", "keyYm", "pressdelete1"}, nullptr},
    {"Pushpressdelete2", "one letter gone", "Roomsweat", {}, {"pressdelete2"}, {"setdelete", "keyY", "keyYm"}, nullptr,
     nullptr, {"pressdelete3", "keyD", "keyDm"}, {"keyA", "keyAm", "pressdelete2"}, nullptr},
    {"Pushpressdelete3", "two letters gone", "Roomsweat", {}, {"pressdelete3"}, {"keyY", "keyA"}, nullptr, nullptr,
     {"pressdelete4", "keyN", "keyNm"}, {"keyD", "keyDm", "pressdelete3"}, nullptr},
    {"Pushpressdelete4", "three letters gone", "Roomsweat", {}, {"pressdelete4"}, {"keyY", "keyA", "keyD"}, nullptr,
     nullptr, {"pressdelete5", "keyO", "keyOm"}, {"keyN", "keyNm", "pressdelete4"}, nullptr},
    {"Pushpressdelete5", "four letters gone", "Roomsweat", {}, {"pressdelete5"}, {"keyY", "keyA", "keyD", "keyN"},
     nullptr, nullptr, {"pressdelete6", "keyM", "keyMm"}, {"keyO", "keyOm", "pressdelete5"}, nullptr},
    // The last press: the word gone, the Monday art's sunny picture coming, the cabin lit and
    // its way in leading to the second painting.
    {"Pushpressdelete6", "five letters gone", "Roomsweat", {}, {"pressdelete6"},
     {"keyY", "keyA", "keyD", "keyN", "keyO"}, nullptr, nullptr, {"monart2mini", "topaint2", "monart2", "pressdelete6"},
     {"keyM", "keyMm", "monart1mini", "longart1", "dark1", "cloudmask", "front1", "topaint", "minidark"}, nullptr},
};

TEST_F(CabinTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// A lighting sets its candle's flag and a blowing clears it, for every candle.
TEST_F(CabinTest, EachCandlesFlagFollowsItsFlame) {
    enter("Roomcandle");
    hold("match");
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        std::string n = std::to_string(i);
        if (kSet.count(i)) continue;  // lighting the whole set would open the box
        call("Pushcd" + n);
        EXPECT_TRUE(gm_->*flag(i));
        EXPECT_TRUE(active(("fire" + n).c_str()));
        EXPECT_TRUE(active(("minifire" + n).c_str()));
        call("Pushfire" + n);
        EXPECT_FALSE(gm_->*flag(i));
        EXPECT_FALSE(active(("fire" + n).c_str()));
        EXPECT_FALSE(active(("minifire" + n).c_str()));
    }
    for (int i : kSet) {
        SCOPED_TRACE(i);
        call("Pushcd" + std::to_string(i));
        EXPECT_TRUE(gm_->*flag(i));
    }
}

// One move of the candles from a given state: the box opens exactly when the move goes towards
// the set, the match is in hand and every candle burns as the set says.
struct CandleMove {
    const char* when;
    std::vector<int> burning;  // before the move
    const char* handler;
    const char* held;          // in hand for the move; the match is in the bar in every case
    bool opens;
};
const CandleMove kMoves[] = {
    {"the set's last candle lit", {2, 3, 6, 8, 11, 13}, "Pushcd14", "match", true},
    {"the set's first candle lit", {3, 6, 8, 11, 13, 14}, "Pushcd2", "match", true},
    {"a candle of the set lit again", {2, 3, 6, 8, 11, 13, 14}, "Pushcd6", "match", true},
    {"the set's last candle lit with candle 1 burning", {1, 2, 3, 6, 8, 11, 13}, "Pushcd14", "match", false},
    {"the set's last candle lit with candle 12 burning", {2, 3, 6, 8, 11, 12, 13}, "Pushcd14", "match", false},
    {"candle 1 blown out, leaving the set", {1, 2, 3, 6, 8, 11, 13, 14}, "Pushfire1", "match", true},
    {"candle 12 blown out, leaving the set", {2, 3, 6, 8, 11, 12, 13, 14}, "Pushfire12", "match", true},
    {"candle 1 blown out, leaving the set, the delete key in hand", {1, 2, 3, 6, 8, 11, 13, 14}, "Pushfire1", "delete",
     false},
    {"candle 1 blown out, leaving the set, nothing in hand", {1, 2, 3, 6, 8, 11, 13, 14}, "Pushfire1", nullptr, false},
    {"candle 1 blown out, leaving the set less one", {1, 2, 3, 6, 8, 11, 13}, "Pushfire1", "match", false},
    {"a candle outside the set lit, the set burning", {2, 3, 6, 8, 11, 13, 14}, "Pushcd4", "match", false},
    {"a candle of the set blown out, the rest of the set burning", {2, 3, 6, 8, 11, 13, 14, 1}, "Pushfire13", "match",
     false},
    {"a candle of the set lit with the set's others burning but one", {2, 3, 6, 8, 11}, "Pushcd13", "match", false},
};

TEST_F(CabinTest, TheBoxOpensOnAMoveThatCompletesTheSetWithTheMatchInHand) {
    for (const CandleMove& m : kMoves) {
        SCOPED_TRACE(m.when);
        newGame();
        enter("Roomcandle");
        object("match_item").show();
        frame();
        for (int i : m.burning) burn(i);
        if (m.held) hold(m.held);
        call(m.handler);
        EXPECT_EQ(opened(), m.opens);
        EXPECT_EQ(active("match_item"), !m.opens) << "the match is used up by the opening only";
        EXPECT_EQ(animation("candleAnim").isPlaying("candleAnim"), m.opens);
    }
}

// The lid lifts clear of the delete key, and the key can then be taken by a tap.
TEST_F(CabinTest, TheLiftedLidLeavesTheKeyToATap) {
    enter("Roomcandle");
    for (int i : {2, 3, 6, 8, 11, 13}) burn(i);
    hold("match");
    call("Pushcd14");
    play(1.3);
    tap("getdelete");
    EXPECT_TRUE(gm_->has("Gotdelete"));
    EXPECT_TRUE(active("delete_item"));
}

// --- what a start makes of the cabin ---

// Flames are kept through a start, and each candle's flag says whether its flame burns, so
// that the set can be completed from what the player sees; a flag the flame does not back
// is cleared, and the small copies follow the flames.
TEST_F(CabinTest, AfterAStartEachCandleBurnsAsItsFlameShows) {
    enter("Roomcandle");
    object("fire2").show();
    object("fire9").show();
    object("minifire9").hide();
    object("minifire4").show();
    frame();
    gm_->fr5 = true;
    restart();
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        bool lit = i == 2 || i == 9;
        EXPECT_EQ(gm_->*flag(i), lit);
        EXPECT_EQ(active(("minifire" + std::to_string(i)).c_str()), lit);
    }
}

// Once the candles are done, or the key taken, the lid lies beside the box after a start,
// also when the app ended while it was lifting; before, it stays on the box.
struct SavedLid {
    const char* when;
    std::vector<const char*> keys;
    std::vector<const char*> hidden;
    double played;  // seconds of the lid's clip before the app ends, or none
    bool lifted;
};
const SavedLid kSavedLids[] = {
    {"before the candles", {}, {}, 0, false},
    {"the candles done, the clip cut short", {}, {"litbtn", "match_item"}, 0.3, true},
    {"the candles done, the clip played out", {}, {"litbtn", "match_item"}, 1.5, true},
    {"the key taken", {"Gotdelete"}, {"litbtn", "match_item", "getdelete", "deletekey"}, 1.5, true},
};

TEST_F(CabinTest, AfterAStartTheLidLiesAsTheCandlesLeftIt) {
    for (const SavedLid& s : kSavedLids) {
        SCOPED_TRACE(s.when);
        newGame();
        enter("Roomcandle");
        for (const char* k : s.keys) gm_->setKey(k);
        for (const char* o : s.hidden) object(o).hide();
        if (s.played > 0) {
            animation("candleAnim").play("candleAnim");
            play(s.played);
        }
        frame();
        restart();
        if (s.lifted) {
            expectAt("candleAnim", 225, -250);
        } else {
            expectAt("candleAnim", 0, -280);
        }
        EXPECT_TRUE(active("litbtn") != s.lifted);
    }
}

// The Monday art's clip plays off screen, where it does not run, and what it leaves is not
// saved: once the last letter is deleted a start shows the sunny picture whole; before, the
// rainy one alone.
TEST_F(CabinTest, AfterAStartTheMondayArtIsSunnyOnceTheWordIsDeleted) {
    enter("Roomsweat");
    for (const char* o : {"keyY", "keyA", "keyD", "keyN", "keyO", "setdelete"}) object(o).hide();
    object("pressdelete6").show();
    frame();
    restart();
    EXPECT_FALSE(active("monart2")) << "five letters gone, the word still there";

    call("Pushpressdelete6");
    frame();
    restart();
    EXPECT_TRUE(active("monart2"));
    EXPECT_FLOAT_EQ(object("monart2").get<engine::Image>()->color.a, 1.0f);
}

// Looked at after the last press, the sunny picture fades in over the rainy one.
TEST_F(CabinTest, TheMondayArtTurnsSunnyWhenLookedAt) {
    enter("Roomsweat");
    object("pressdelete6").show();
    call("Pushpressdelete6");
    play(2);
    EXPECT_TRUE(animation("monart").isPlaying("monartAnim")) << "off screen the clip waits";
    object("Roomsweat").hide();
    object("Roommonday").show();
    play(0.5);
    float halfWay = object("monart2").get<engine::Image>()->color.a;
    EXPECT_GT(halfWay, 0.0f);
    EXPECT_LT(halfWay, 1.0f);
    play(1.0);
    EXPECT_FLOAT_EQ(object("monart2").get<engine::Image>()->color.a, 1.0f);
}

}  // namespace
