// The bathroom's and the hangers' rules, handler by handler: the door under its lock, the
// cosmetics that swap or move, the ear and the towel, the girl, every part on every hanger and
// taken back, and the first wall solved once from a hanger. The player's paths are in
// tests/scripts/bathroom/ and tests/scripts/hangers/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

// The fixture adds nothing to the shared area fixture. Its own name keeps these tests in a suite
// apart from the wall tests further down, which need helpers.
class BathroomTest : public gametest::AreaTest {};

// A row reads as handler, situation, view, keys already set, objects put up first, objects taken
// down first, item held, a column that is nullptr in every row here, then what must be up, what
// must be gone, and the key gained, with nullptr for none. The second half of a swap starts
// turned: Pushmas2 begins with mas2 up and mas1 gone and must end the other way round. At a hanger
// the number comes from the place and the name from the part, so Pushsetlips with the eye puts up
// hangeye1 and removes eye_item.
const Rule kRules[] = {
    {"Pushbathknob", "before the bathroom lock", "Roombathdoor", {}, {}, {}, nullptr, nullptr, {"bathdoor1", "bathknob"},
     {"bathdoor2", "tobath"}, nullptr},
    {"Pushbathknob", "with the bathroom lock open", "Roombathdoor", {"Gotbath"}, {}, {}, nullptr, nullptr,
     {"bathdoor2", "tobath"}, {"bathdoor1", "bathknob"}, nullptr},
    {"Pushmas1", "on the first mascara", "Roomeye", {}, {}, {}, nullptr, nullptr, {"mas2"}, {"mas1"}, nullptr},
    {"Pushmas2", "on the first mascara turned", "Roomeye", {}, {"mas2"}, {"mas1"}, nullptr, nullptr, {"mas1"}, {"mas2"},
     nullptr},
    {"Pushmas3", "on the second mascara", "Roomeye", {}, {}, {}, nullptr, nullptr, {"mas4"}, {"mas3"}, nullptr},
    {"Pushmas4", "on the second mascara turned", "Roomeye", {}, {"mas4"}, {"mas3"}, nullptr, nullptr, {"mas3"}, {"mas4"},
     nullptr},
    {"Pushring1", "on the ring", "Roomhand", {}, {}, {}, nullptr, nullptr, {"ring2"}, {"ring1"}, nullptr},
    {"Pushring2", "on the ring turned", "Roomhand", {}, {"ring2"}, {"ring1"}, nullptr, nullptr, {"ring1"}, {"ring2"},
     nullptr},
    {"Pushpi1", "on the earring", "Roomear", {}, {}, {}, nullptr, nullptr, {"pi2"}, {"pi1"}, nullptr},
    {"Pushpi2", "on the earring turned", "Roomear", {}, {"pi2"}, {"pi1"}, nullptr, nullptr, {"pi1"}, {"pi2"}, nullptr},
    {"Pushrugleft1", "on the left rug", "Roombath", {}, {}, {}, nullptr, nullptr, {"rugleft2"}, {"rugleft1"}, nullptr},
    {"Pushrugleft2", "on the left rug turned", "Roombath", {}, {"rugleft2"}, {"rugleft1"}, nullptr, nullptr,
     {"rugleft1"}, {"rugleft2"}, nullptr},
    {"Pushrugright1", "on the right rug", "Roombath", {}, {}, {}, nullptr, nullptr, {"rugright2"}, {"rugright1"},
     nullptr},
    {"Pushrugright2", "on the right rug turned", "Roombath", {}, {"rugright2"}, {"rugright1"}, nullptr, nullptr,
     {"rugright1"}, {"rugright2"}, nullptr},
    {"Pushgetear", "in the ear close-up", "Roomear", {}, {}, {}, nullptr, nullptr, {"earBig", "ear_item"}, {"getear"},
     "Gotear"},
    {"Pushgettowel", "in the bathroom", "Roombath", {}, {}, {}, nullptr, nullptr, {"towelBig", "towel_item"},
     {"gettowel"}, "Gottowel"},
    {"Pushsettowel", "holding the towel", "Room2", {}, {}, {}, "towel", nullptr, {"towel", "girlAnim"},
     {"towel_item", "settowel", "Room2A", "girlupA", "wallartA", "cabilight", "recordlight"}, "Gotsettowel"},
    {"Pushsettowel", "holding nothing", "Room2", {}, {}, {}, nullptr, nullptr,
     {"settowel", "Room2A", "girlupA", "wallartA", "cabilight", "recordlight"}, {"towel", "girlAnim"}, nullptr},
    {"Pushsettowel", "with the towel in the bar but the ear held", "Room2", {}, {"towel_item"}, {}, "ear", nullptr,
     {"towel_item", "settowel", "Room2A", "cabilight", "recordlight"}, {"towel", "girlAnim"}, nullptr},
    {"Pushpoke", "on the girl", "Roomgirlup", {}, {"girlAnim"}, {"girlupA"}, nullptr, nullptr, {"girlAnim"}, {},
     "Gotpoke"},

    // Any part on any hanger: its picture, take-back target and small copy go up, its slot and
    // the hanger's empty place go.
    {"Pushsetlips", "holding the lips", "Roomhang1", {}, {}, {}, "lips", nullptr,
     {"hanglip1", "gethanglip1", "hanglipmini1"}, {"lips_item", "setlips"}, nullptr},
    {"Pushsetlips", "holding the eye", "Roomhang1", {}, {}, {}, "eye", nullptr,
     {"hangeye1", "gethangeye1", "hangeyemini1"}, {"eye_item", "setlips", "hanglip1"}, nullptr},
    {"Pushsetlips", "holding nothing", "Roomhang1", {}, {}, {}, nullptr, nullptr, {"setlips"},
     {"hanglip1", "hanghand1", "hangear1", "hangeye1", "hanglipmini1"}, nullptr},
    {"Pushsetlips", "holding the towel", "Roomhang1", {}, {}, {}, "towel", nullptr, {"setlips", "towel_item"},
     {"hanglip1", "hanghand1", "hangear1", "hangeye1"}, nullptr},
    {"Pushsethand", "holding the hand", "Roomhang2", {}, {}, {}, "hand", nullptr,
     {"hanghand2", "gethanghand2", "hanghandmini2"}, {"hand_item", "sethand"}, nullptr},
    {"Pushsethand", "holding the ear", "Roomhang2", {}, {}, {}, "ear", nullptr,
     {"hangear2", "gethangear2", "hangearmini2"}, {"ear_item", "sethand"}, nullptr},
    {"Pushsetear", "holding the ear", "Roomhang3", {}, {}, {}, "ear", nullptr,
     {"hangear3", "gethangear3", "hangearmini3"}, {"ear_item", "setear"}, nullptr},
    {"Pushsetear", "holding the lips", "Roomhang3", {}, {}, {}, "lips", nullptr,
     {"hanglip3", "gethanglip3", "hanglipmini3"}, {"lips_item", "setear"}, nullptr},
    {"Pushseteye", "holding the eye", "Roomhang4", {}, {}, {}, "eye", nullptr,
     {"hangeye4", "gethangeye4", "hangeyemini4"}, {"eye_item", "seteye"}, nullptr},
    {"Pushseteye", "holding the hand", "Roomhang4", {}, {}, {}, "hand", nullptr,
     {"hanghand4", "gethanghand4", "hanghandmini4"}, {"hand_item", "seteye"}, nullptr},
    {"Pushseteye", "holding nothing", "Roomhang4", {}, {}, {}, nullptr, nullptr, {"seteye"},
     {"hangeye4", "hanglip4", "hanghand4", "hangear4"}, nullptr},

    // Taken back: slot and zoom panel and the hanger's empty place come back.
    {"Pushgethanglip1", "from hanger 1", "Roomhang1", {}, {"hanglip1", "gethanglip1", "hanglipmini1"}, {"setlips"},
     nullptr, nullptr, {"lips_item", "lipsBig", "setlips"}, {"hanglip1", "gethanglip1", "hanglipmini1"}, nullptr},
    {"Pushgethanghand4", "from hanger 4", "Roomhang4", {}, {"hanghand4", "gethanghand4", "hanghandmini4"}, {"seteye"},
     nullptr, nullptr, {"hand_item", "handBig", "seteye"}, {"hanghand4", "gethanghand4", "hanghandmini4"}, nullptr},
    {"Pushgethangear2", "from hanger 2", "Roomhang2", {}, {"hangear2", "gethangear2", "hangearmini2"}, {"sethand"},
     nullptr, nullptr, {"ear_item", "earBig", "sethand"}, {"hangear2", "gethangear2", "hangearmini2"}, nullptr},
    {"Pushgethangeye3", "from hanger 3", "Roomhang3", {}, {"hangeye3", "gethangeye3", "hangeyemini3"}, {"setear"},
     nullptr, nullptr, {"eye_item", "eyeBig", "setear"}, {"hangeye3", "gethangeye3", "hangeyemini3"}, nullptr},
};

// The list goes to the check with every row. Gotbath and Gotallset belong to it although no row
// gains them: the first is a starting condition for the door, the second comes from the wall tests
// below.
const std::vector<std::string> kAreaKeys = {"Gotbath", "Gotear", "Gottowel", "Gotsettowel", "Gotpoke", "Gotallset"};

TEST_F(BathroomTest, EachHandlerDoesWhatItsConditionSays) {
    // The whole table runs as one test, so a new case is a new row. Its situation text is what
    // tells it apart from other rows with the same handler.
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// A hanger's flag says whether it holds its own part (1 lips, 2 hand, 3 ear, 4 eye), whatever
// hung there before; taking any part back clears it.
struct Hanging {
    // The handler of the hanger's empty place. It must belong to the same hanger as the view,
    // takeBack and flag, because one flag is followed through both calls.
    const char* place;
    const char* view;
    const char* part;
    const char* takeBack;
    // A pointer to member, so that one loop can read and write a different flag of the manager for
    // each row.
    bool GameManager::*flag;
    // Serves twice: it is the value expected after hanging, and its opposite is the value the flag
    // is given beforehand.
    bool own;
};
// Each hanger has two rows, its own part and one foreign part. With the lips, lipset must go from
// false to true; with the hand on the same hanger it must go from true to false.
const Hanging kHangings[] = {
    {"Pushsetlips", "Roomhang1", "lips", "Pushgethanglip1", &GameManager::lipset, true},
    {"Pushsetlips", "Roomhang1", "hand", "Pushgethanghand1", &GameManager::lipset, false},
    {"Pushsethand", "Roomhang2", "hand", "Pushgethanghand2", &GameManager::handset, true},
    {"Pushsethand", "Roomhang2", "eye", "Pushgethangeye2", &GameManager::handset, false},
    {"Pushsetear", "Roomhang3", "ear", "Pushgethangear3", &GameManager::earset, true},
    {"Pushsetear", "Roomhang3", "hand", "Pushgethanghand3", &GameManager::earset, false},
    {"Pushseteye", "Roomhang4", "eye", "Pushgethangeye4", &GameManager::eyeset, true},
    {"Pushseteye", "Roomhang4", "ear", "Pushgethangear4", &GameManager::eyeset, false},
};

TEST_F(BathroomTest, AHangerIsSetOnlyByItsOwnPart) {
    for (const Hanging& h : kHangings) {
        SCOPED_TRACE(std::string(h.place) + " with the " + h.part);
        // Each row needs a fresh game, since the row before leaves its part and flag changed and
        // the same hanger comes up twice.
        newGame();
        enter(h.view);
        gm_->*h.flag = !h.own;  // a wrong part must clear a flag left true, the own part set it
        hold(h.part);
        call(h.place);
        EXPECT_EQ(gm_->*h.flag, h.own);
        // After a foreign part the flag is already false. Raising it by hand makes the take-back
        // prove that it clears the flag in all eight rows, not just in the four with the own part.
        gm_->*h.flag = true;
        call(h.takeBack);
        EXPECT_FALSE(gm_->*h.flag);
        // One hanger filled and emptied again must not count as the solved wall.
        EXPECT_FALSE(gm_->has("Gotallset"));
    }
}

// Each movable cosmetic goes up on its first tap and back down on its second.
struct Mover {
    const char* handler;
    const char* view;
    const char* object;
    bool GameManager::*flag;
    // Local positions. In every row x is the same in both, so a move is purely vertical: polish1
    // goes from y 108.5 to 225 and back.
    engine::Vec2 lifted, resting;
};
const Mover kMovers[] = {
    {"Pushpolish1", "Roomhand", "polish1", &GameManager::polset1, {29, 225}, {29, 108.5f}},
    {"Pushpolish2", "Roomhand", "polish2", &GameManager::polset2, {153, 225}, {153, 108.5f}},
    {"Pushstick1", "Roomlips", "stick1", &GameManager::stset1, {-12.8f, 342}, {-12.8f, 183.7f}},
    {"Pushstick2", "Roomlips", "stick2", &GameManager::stset2, {-131.8f, 348}, {-131.8f, 176.7f}},
};

// No new game is needed between rows: the second tap puts each object back and lowers its flag,
// and each row has an object and a flag of its own.
TEST_F(BathroomTest, EachMovableCosmeticGoesBetweenItsTwoPlaces) {
    for (const Mover& m : kMovers) {
        SCOPED_TRACE(m.handler);
        enter(m.view);
        // The order of the pairs matters. The object starts at rest, so the first call must give
        // the lifted place with the flag true, and the second the resting place with the flag
        // false.
        for (const auto& [place, flag] : {std::pair{m.lifted, true}, std::pair{m.resting, false}}) {
            call(m.handler);
            // The comparison allows just rounding error, so the handler has to land on the exact
            // place and not somewhere along the way.
            EXPECT_FLOAT_EQ(object(m.object).localPosition().x, place.x);
            EXPECT_FLOAT_EQ(object(m.object).localPosition().y, place.y);
            EXPECT_EQ(gm_->*m.flag, flag);
        }
    }
}

TEST_F(BathroomTest, PokingTheGirlPlaysHerClipEveryTime) {
    enter("Roomgirlup");
    // The first poke already swaps the standing girl for the animated one, and here that state is
    // set by hand so that both passes start alike.
    object("girlAnim").show();
    object("girlupA").hide();
    // The second pass runs with Gotpoke already set, which shows that the key does not stop the
    // clip from starting again.
    for (int poke = 0; poke < 2; ++poke) {
        call("Pushpoke");
        EXPECT_TRUE(animation("girlAnim").isPlaying("girlAnim"));
        EXPECT_TRUE(gm_->has("Gotpoke"));
        // A second passes before the next poke, so the second check does not follow straight on
        // the first start of the clip.
        play(1.0);
    }
}

// --- the wall solved from a hanger ---

struct LastHanger {
    const char* place;
    const char* view;
    // The part's name as the hung objects spell it, which is "lip" although the held item is
    // "lips"; the slot is therefore kept in a field of its own.
    const char* ownPart;
    const char* slot;
};
// The order is the hanger's number less one, and must match kHangerFlags below: index 2 is hanger
// 3, its flag is earset and its picture hangear3.
const LastHanger kLastHangers[] = {
    {"Pushsetlips", "Roomhang1", "lip", "lips_item"},
    {"Pushsethand", "Roomhang2", "hand", "hand_item"},
    {"Pushsetear", "Roomhang3", "ear", "ear_item"},
    {"Pushseteye", "Roomhang4", "eye", "eye_item"},
};
bool GameManager::*const kHangerFlags[] = {&GameManager::lipset, &GameManager::handset, &GameManager::earset,
                                            &GameManager::eyeset};

class HangerCompletionTest : public gametest::AreaTest {
protected:
    // Both lamps and every hanger but `last` set.
    void allBut(int last) {
        // The fields are written directly, with no handler called, so the wall stays unsolved
        // until the test makes its own tap.
        gm_->lampgrnset = gm_->lamppurpset = true;
        // An index that matches no hanger sets all four; allBut(-1) is used that way for the
        // solution by a lamp.
        for (int h = 0; h < 4; ++h) gm_->*kHangerFlags[h] = h != last;
    }
    // Joins the name from its parts: for the first hanger, n 1 and "mini" give hanglipmini1, and
    // without the middle word hanglip1. The take-back target is the same name with "get" in front.
    std::string hung(const LastHanger& h, int n, const char* what = "") {
        return std::string("hang") + h.ownPart + what + std::to_string(n);
    }
};

// With everything else set, a tap on the last hanger's empty place solves the wall even when
// the player holds nothing and has not found the part: the part is put up there.
TEST_F(HangerCompletionTest, TheLastHangerSolvesTheWallHoldingNothing) {
    for (int last = 0; last < 4; ++last) {
        const LastHanger& h = kLastHangers[last];
        SCOPED_TRACE(h.place);
        newGame();
        enter(h.view);
        allBut(last);
        // No hold() comes before this call, so the flag and the hung part checked below can come
        // from the completion alone.
        call(h.place);
        EXPECT_TRUE(gm_->has("Gotallset"));
        EXPECT_TRUE(gm_->allset);
        EXPECT_TRUE(gm_->*kHangerFlags[last]);
        EXPECT_TRUE(active(hung(h, last + 1).c_str()));
        EXPECT_TRUE(active(("get" + hung(h, last + 1)).c_str()));
        EXPECT_TRUE(active(hung(h, last + 1, "mini").c_str()));
        // The part goes straight to the hanger and leaves no copy in the bar.
        EXPECT_FALSE(active(h.slot));
        // Solving also moves the player from the hanger's close-up to the room, where the floor
        // and the chocolate can be seen.
        EXPECT_TRUE(shown("Room1"));
        EXPECT_FALSE(active(h.view));
        EXPECT_TRUE(shown("floorAnim"));
        EXPECT_TRUE(shown("allsetA"));
        EXPECT_TRUE(shown("getchocolate"));
        // The floor's clip is over within 2.1 seconds and its object goes, while the chocolate
        // must stay behind to be picked up.
        play(2.1);
        EXPECT_FALSE(shown("floorAnim"));
        EXPECT_TRUE(shown("getchocolate"));
    }
}

// Any one of the other five conditions missing: the tap only hangs what is held.
TEST_F(HangerCompletionTest, OneConditionUnsetKeepsTheWallUnsolved) {
    bool GameManager::*const lamps[] = {&GameManager::lampgrnset, &GameManager::lamppurpset};
    // Values 0 to 2 lower the lips, hand and ear hangers; 3 and 4 lower lamps[0] and lamps[1]. The
    // eye hanger is not among them because it is the one being tapped.
    for (int missing = 0; missing < 5; ++missing) {
        SCOPED_TRACE("unset condition " + std::to_string(missing));
        newGame();
        enter("Roomhang4");
        allBut(3);
        if (missing < 3)
            gm_->*kHangerFlags[missing] = false;
        else
            gm_->*lamps[missing - 3] = false;
        // With the eye in hand the tap does its ordinary work and eyeset becomes true, so the
        // lowered condition is all that keeps the wall unsolved.
        hold("eye");
        call("Pushseteye");
        EXPECT_TRUE(gm_->eyeset);
        EXPECT_FALSE(gm_->has("Gotallset"));
        // The player stays at the close-up, unlike after a solution, which leads to Room1.
        EXPECT_TRUE(shown("Roomhang4"));
        EXPECT_FALSE(active("floorAnim"));
        EXPECT_FALSE(active("getchocolate"));
    }
}

// The wall is solved once, whichever path solved it: a part taken back and hung again with
// everything set leaves the taken chocolate gone, the floor dark and the player at the hanger.
TEST_F(HangerCompletionTest, OnceSolvedReHangingBringsNothingBack) {
    // Both paths run the same second half, so a guard placed in just one of them would show up
    // here.
    for (bool fromLamp : {false, true}) {
        SCOPED_TRACE(fromLamp ? "solved by a lamp" : "solved by a hanger");
        newGame();
        if (fromLamp) {
            enter("Roomlamp2");
            allBut(-1);
            // The four hangers and the other lamp stay set, so this lamp's button supplies the
            // last condition.
            gm_->lampgrnset = false;
            call("Pushlamp2btnA");
        } else {
            enter("Roomhang4");
            allBut(3);
            call("Pushseteye");
        }
        // An assertion that stops the test: without a first solution the checks below would prove
        // nothing.
        ASSERT_TRUE(gm_->has("Gotallset"));
        // Long enough for the floor's clip to end by itself, so floorAnim found active later could
        // only have been started anew.
        play(2.5);
        object("getchocolate").hide();  // taken, as its pickup would

        // Solving has moved the player away from the hanger, so the way back to it comes before
        // the part can be taken down.
        call("Pushtohang4");
        call("Pushgethangeye4");
        EXPECT_FALSE(gm_->eyeset);
        hold("eye");
        // Now all six conditions hold again, just as at the first solution; the one difference is
        // that Gotallset is already set.
        call("Pushseteye");
        EXPECT_TRUE(gm_->eyeset);
        EXPECT_TRUE(shown("hangeye4"));
        EXPECT_FALSE(active("getchocolate"));
        EXPECT_FALSE(active("floorAnim"));
        EXPECT_TRUE(shown("Roomhang4"));
    }
}

}  // namespace
