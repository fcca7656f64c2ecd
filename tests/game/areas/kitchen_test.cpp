// The kitchen's rules, handler by handler: what each tap shows, hides and records under each
// of its conditions, the oven's five seconds, the six pieces' two places, the covers that keep
// the oven from being shut on an unfried fish, and what a start-up makes of a bake the app's
// end cut short. Sounds and the player's paths are in tests/scripts/kitchen/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

class KitchenTest : public gametest::AreaTest {
protected:
    // The fish taken from the fridge and laid on the pulled-out tray of the open oven.
    void fishOnTheTray() {
        enter("Roomoven");
        call("Pushoven1");
        call("Pushgettray");
        hold("fish");
        call("Pushsetfish");
        frame();
    }

    // A new game's bake, started by the switch after the oven is closed on the fish, or by
    // closing the oven with the switch already on.
    enum class BakeStart { FromTheSwitch, AtTheClose };
    static constexpr BakeStart kBakeStarts[] = {BakeStart::FromTheSwitch, BakeStart::AtTheClose};
    static const char* traceOf(BakeStart start) {
        return start == BakeStart::FromTheSwitch ? "switch after the close" : "switch before the close";
    }
    void startBake(BakeStart start) {
        newGame();
        fishOnTheTray();
        if (start == BakeStart::AtTheClose) call("Pushovensw");
        call("Pushcloseoven");
        if (start == BakeStart::FromTheSwitch) call("Pushovensw");
    }
};

using gametest::Rule;
const auto kOvenFlag = &game::GameManager::ovenison;

const Rule kRules[] = {
    {"Pushfridgeknob", "before the fridge lock", "Roomfridge", {}, {}, {}, nullptr, nullptr,
     {"fridgedoor1", "fridgeknob"}, {"fridgedoor2"}, nullptr},
    {"Pushfridgeknob", "with the fridge lock open", "Roomfridge", {"Gotfridgelock"}, {}, {}, nullptr, nullptr,
     {"fridgedoor2"}, {"fridgedoor1", "fridgeknob"}, nullptr},
    {"Pushfridgedoor2", "on the open door", "Roomfridge", {}, {"fridgedoor2"}, {"fridgedoor1", "fridgeknob"}, nullptr,
     nullptr, {"fridgedoor1", "fridgeknob"}, {"fridgedoor2"}, nullptr},
    {"Pushgetfish", "in the open fridge", "Roomfridge", {}, {"fridgedoor2"}, {"fridgedoor1", "fridgeknob"}, nullptr,
     nullptr, {"fishBig", "fish_item"}, {"getfish"}, "Gotfish"},
    {"Pushoven1", "on the closed oven", "Roomoven", {}, {}, {}, nullptr, nullptr, {"oven2", "gettray"}, {"oven1"}, nullptr},
    {"Pushoven2", "with the fried fish out on the tray", "Roomoven", {"Gotfried"},
     {"oven2", "tray", "fishfingers", "oil"}, {"oven1"}, nullptr, nullptr, {"oven1"},
     {"oven2", "gettray", "tray", "fishfingers", "oil", "setfish"}, nullptr},
    {"Pushoven2", "with the empty tray out", "Roomoven", {}, {"oven2", "tray", "setfish"}, {"oven1"}, nullptr, nullptr,
     {"oven1"}, {"oven2", "gettray", "tray", "setfish"}, nullptr},
    {"Pushoven2", "with the tray still in", "Roomoven", {}, {"oven2", "gettray"}, {"oven1"}, nullptr, nullptr, {"oven1"},
     {"oven2", "gettray", "tray"}, nullptr},
    {"Pushgettray", "before frying", "Roomoven", {}, {"oven2", "gettray"}, {"oven1"}, nullptr, nullptr,
     {"tray", "setfish"}, {"gettray", "oil", "fishfingers"}, nullptr},
    {"Pushgettray", "after frying", "Roomoven", {"Gotfried"}, {"oven2", "gettray"}, {"oven1"}, nullptr, nullptr,
     {"tray", "oil", "fishfingers"}, {"gettray", "setfish"}, nullptr},
    {"Pushsetfish", "holding the fish", "Roomoven", {}, {"oven2", "tray", "setfish"}, {"oven1"}, "fish", nullptr,
     {"fishfingers", "closeoven", "fishlock", "flatfish"}, {"fish_item", "setfish"}, "Gotsetfish"},
    {"Pushsetfish", "holding nothing", "Roomoven", {}, {"oven2", "tray", "setfish"}, {"oven1"}, nullptr, nullptr,
     {"setfish"}, {"fishfingers", "closeoven", "fishlock", "flatfish"}, nullptr},
    {"Pushsetfish", "with the fish in the bar but the eyeliner held", "Roomoven", {},
     {"oven2", "tray", "setfish", "fish_item"}, {"oven1"}, "eyeliner", nullptr, {"setfish", "fish_item"},
     {"fishfingers", "closeoven", "fishlock", "flatfish"}, nullptr},
    {"Pushcloseoven", "with the switch off", "Roomoven", {}, {"oven2", "tray", "fishfingers", "closeoven", "fishlock"},
     {"oven1"}, nullptr, nullptr, {"oven1", "ovenlock", "fishlock", "ovensw"},
     {"fishfingers", "oven2", "gettray", "tray", "closeoven", "switchcover"}, "Gotovenset"},
    {"Pushcloseoven", "with the switch turned on before", "Roomoven", {},
     {"oven2", "tray", "fishfingers", "closeoven", "fishlock", "ovenswon", "ovenlight"}, {"oven1", "ovensw"}, nullptr,
     kOvenFlag, {"oven1", "ovenlock", "switchcover", "ovenswon"},
     {"fishfingers", "oven2", "gettray", "tray", "closeoven", "baking"}, "Gotovenset"},
    {"Pushovensw", "before the oven is shut on the fish", "Roomoven", {}, {}, {}, nullptr, nullptr,
     {"ovenswon", "ovenlight"}, {"ovensw", "baking", "switchcover"}, nullptr},
    {"Pushovensw", "with the oven shut on the fish", "Roomoven", {"Gotovenset"}, {"ovenlock"}, {}, nullptr, nullptr,
     {"ovenswon", "ovenlight", "baking", "switchcover"}, {"ovensw"}, nullptr},
    {"Pushovenswon", "on the switch turned on", "Roomoven", {}, {"ovenswon", "ovenlight"}, {"ovensw"}, nullptr, kOvenFlag,
     {"ovensw"}, {"ovenswon", "ovenlight"}, nullptr},
};

TEST_F(KitchenTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, {"Gotfish", "Gotsetfish", "Gotovenset", "Gotfried"});
}

TEST_F(KitchenTest, TheFridgeHandleShakesUntilTheLockIsOpen) {
    enter("Roomfridge");
    call("Pushfridgeknob");
    EXPECT_TRUE(animation("fridgeknob").isPlaying("knobAnim"));
    play(1.0);
    EXPECT_FLOAT_EQ(object("fridgeknob").localPosition().y, 110) << "the handle shakes on the spot";

    gm_->setKey("Gotfridgelock");
    animation("fridgeknob").rewind("knobAnim");
    call("Pushfridgeknob");
    EXPECT_TRUE(shown("fridgedoor2"));
    EXPECT_TRUE(shown("getfish"));
}

// The switch's flag follows the switch: on, then off again, and the oven shut on the fish waits.
TEST_F(KitchenTest, TheSwitchFlagIsSetOnlyWhileTheSwitchIsOnBeforeTheOvenIsShut) {
    enter("Roomoven");
    call("Pushovensw");
    EXPECT_TRUE(gm_->ovenison);
    call("Pushovenswon");
    EXPECT_FALSE(gm_->ovenison);
    call("Pushovensw");
    EXPECT_TRUE(gm_->ovenison);
    // Once the oven is shut on the fish, the switch bakes and no longer sets the flag.
    gm_->ovenison = false;
    gm_->setKey("Gotovenset");
    object("ovenswon").hide();
    object("ovensw").show();
    call("Pushovensw");
    EXPECT_FALSE(gm_->ovenison);
}

// The bake lasts five seconds however it was started, and leaves the switch off and the oven
// free to open on the fried fish; the switch cover stays.
TEST_F(KitchenTest, TheBakeFriesTheFishFiveSecondsAfterItStarts) {
    for (BakeStart start : kBakeStarts) {
        SCOPED_TRACE(traceOf(start));
        startBake(start);
        EXPECT_EQ(active("baking"), start == BakeStart::FromTheSwitch);
        EXPECT_TRUE(active("switchcover"));

        play(4.9);
        EXPECT_FALSE(gm_->has("Gotfried"));
        EXPECT_TRUE(active("ovenlock"));
        EXPECT_TRUE(active("ovenswon"));
        play(0.2);
        EXPECT_TRUE(gm_->has("Gotfried"));
        for (const char* o : {"ovenlock", "baking", "ovenlight", "ovenswon", "fishlock"}) EXPECT_FALSE(active(o)) << o;
        EXPECT_TRUE(active("ovensw"));
        EXPECT_TRUE(active("switchcover"));
        EXPECT_TRUE(active("flatfish"));

        // Opening it and pulling the tray shows the fried fish with its oil.
        engine().tap(object("oven1").worldRect().centre);
        frame();
        EXPECT_TRUE(shown("oven2"));
        call("Pushgettray");
        EXPECT_TRUE(shown("fishfingers"));
        EXPECT_TRUE(shown("oil"));
        EXPECT_FALSE(active("setfish"));
    }
}

// Tapping the open oven while the unfried fish lies on the tray lands on its cover: the oven
// cannot be shut over the fish that way, only with the close control.
TEST_F(KitchenTest, TheOpenOvenCannotBeShutOverTheUnfriedFish) {
    fishOnTheTray();
    for (const char* where : {"oven2", "fishlock"}) {
        SCOPED_TRACE(where);
        engine().tap(object(where).worldRect().centre + engine::Vec2{150, 100});
        frame();
        EXPECT_TRUE(shown("oven2"));
        EXPECT_TRUE(shown("fishfingers"));
        EXPECT_TRUE(shown("closeoven"));
    }
    // The closed oven with the unfried fish inside does not open either, fried or not yet baked.
    call("Pushcloseoven");
    engine().tap(object("oven1").worldRect().centre);
    frame();
    EXPECT_TRUE(shown("oven1"));
    EXPECT_FALSE(active("oven2"));
}

// The app's end during the bake leaves "Gotovenset" without "Gotfried": the next start shows
// the oven shut with its switch off and uncovered, and turning it on bakes the fish again.
TEST_F(KitchenTest, ABakeCutShortCanBeBakedAgainAfterTheStart) {
    for (BakeStart start : kBakeStarts) {
        SCOPED_TRACE(traceOf(start));
        startBake(start);
        play(2.0);
        restart();
        ASSERT_TRUE(gm_->has("Gotovenset"));
        ASSERT_FALSE(gm_->has("Gotfried"));
        EXPECT_TRUE(active("oven1"));
        EXPECT_TRUE(active("ovenlock"));
        EXPECT_TRUE(active("ovensw"));
        for (const char* o : {"ovenswon", "ovenlight", "baking", "switchcover"}) EXPECT_FALSE(active(o)) << o;
        play(6.0);
        EXPECT_FALSE(gm_->has("Gotfried")) << "the cut-short bake does not go on by itself";

        enter("Roomoven");
        engine().tap(object("ovensw").worldRect().centre);
        frame();
        EXPECT_TRUE(active("ovenswon"));
        EXPECT_TRUE(active("switchcover"));
        play(5.1);
        EXPECT_TRUE(gm_->has("Gotfried"));
        EXPECT_TRUE(active("ovensw"));
    }
}

// After the fish is fried a start-up keeps the switch cover on and the switch off.
TEST_F(KitchenTest, AStartAfterTheBakeKeepsTheCover) {
    fishOnTheTray();
    call("Pushcloseoven");
    call("Pushovensw");
    play(5.1);
    ASSERT_TRUE(gm_->has("Gotfried"));
    restart();
    EXPECT_TRUE(active("switchcover"));
    EXPECT_TRUE(active("ovensw"));
    EXPECT_FALSE(active("ovenswon"));
}

// A switch left on before a restart starts off: its flag is gone, so its picture goes too.
TEST_F(KitchenTest, ASwitchLeftOnStartsOffAgain) {
    enter("Roomoven");
    call("Pushovensw");
    frame();
    restart();
    EXPECT_FALSE(gm_->ovenison);
    EXPECT_TRUE(active("ovensw"));
    EXPECT_FALSE(active("ovenswon"));
    EXPECT_FALSE(active("ovenlight"));
}

// --- the six pieces ---

struct PiecePlaces {
    const char* handler;
    const char* piece;
    bool game::GameManager::*flag;
    engine::Vec2 moved, resting;
};
const PiecePlaces kPieces[] = {
    {"Pushfi1", "fi1", &game::GameManager::fiset1, {-218, 162}, {-185.4985f, 124.4986f}},
    {"Pushfi2", "fi2", &game::GameManager::fiset2, {-139, 174}, {-102, 124.5f}},
    {"Pushfi3", "fi3", &game::GameManager::fiset3, {-10, 187}, {-20, 124.5f}},
    {"Pushfi4", "fi4", &game::GameManager::fiset4, {81, 61}, {49, 127}},
    {"Pushfi5", "fi5", &game::GameManager::fiset5, {79, 190}, {117, 129}},
    {"Pushfi6", "fi6", &game::GameManager::fiset6, {227, 95}, {185, 129.5f}},
};

TEST_F(KitchenTest, OddTapsMoveAPieceAsideAndEvenTapsPutItBack) {
    enter("Roomkitcabi");
    for (const PiecePlaces& p : kPieces) {
        SCOPED_TRACE(p.piece);
        for (int tap = 1; tap <= 4; ++tap) {
            call(p.handler);
            bool odd = tap % 2 == 1;
            engine::Vec2 want = odd ? p.moved : p.resting;
            EXPECT_FLOAT_EQ(object(p.piece).localPosition().x, want.x) << "tap " << tap;
            EXPECT_FLOAT_EQ(object(p.piece).localPosition().y, want.y) << "tap " << tap;
            EXPECT_EQ(gm_->*p.flag, odd);
            for (const PiecePlaces& other : kPieces) {
                if (&other != &p) {
                    EXPECT_FALSE(gm_->*other.flag) << "only its own flag flips";
                }
            }
        }
    }
}

// A piece moved aside before a restart stands at rest again, as its flag does.
TEST_F(KitchenTest, APieceMovedBeforeARestartIsBackAtRestWithItsFlag) {
    enter("Roomkitcabi");
    call("Pushfi3");
    frame();
    restart();
    EXPECT_FALSE(gm_->fiset3);
    EXPECT_FLOAT_EQ(object("fi3").localPosition().y, 124.5f);
    enter("Roomkitcabi");
    call("Pushfi3");
    EXPECT_FLOAT_EQ(object("fi3").localPosition().y, 187) << "the first tap after the start moves it aside";
}

// --- the lights ---

// One press of a switch with k presses of the order (left right right left right right left)
// matched: the presses matched after it and the line it logs ("" for none).
struct LightPress {
    const char* when;
    bool listened;
    int matched;
    const char* handler;
    int after;
    const char* line;
};
const LightPress kLightPresses[] = {
    {"left before the record", false, 0, "PushlightL", 0, ""},
    {"left before the record, mid-order", false, 3, "PushlightL", 3, ""},
    {"right before the record", false, 3, "PushlightR", 0, "all false"},
    {"left first", true, 0, "PushlightL", 1, "step1 true"},
    {"right second", true, 1, "PushlightR", 2, "step2 true"},
    {"left fourth, in the order's middle", true, 3, "PushlightL", 4, "step4 true"},
    {"right sixth", true, 5, "PushlightR", 6, "step6 true"},
    {"left in mid-order", true, 4, "PushlightL", 1, "step1 true all false"},
    {"right first", true, 0, "PushlightR", 0, "all false"},
    {"right after the order", true, 7, "PushlightR", 0, "all false"},
    {"left after the order", true, 7, "PushlightL", 1, "step1 true all false"},
};

TEST_F(KitchenTest, EachLightPressCountsAsTheOrderSays) {
    bool game::GameManager::*steps[] = {&game::GameManager::step1, &game::GameManager::step2, &game::GameManager::step3,
                                        &game::GameManager::step4, &game::GameManager::step5, &game::GameManager::step6,
                                        &game::GameManager::step7};
    enter("Roomkitlight");
    for (const LightPress& p : kLightPresses) {
        SCOPED_TRACE(p.when);
        if (p.listened) gm_->setKey("Gotlisten");
        for (int i = 0; i < 7; ++i) gm_->*steps[i] = i < p.matched;
        log_.clear();
        call(p.handler);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(gm_->*steps[i], i < p.after) << "step" << i + 1;
        std::vector<engine::LogLine> lines = log_.lines();
        if (*p.line)
            EXPECT_TRUE(log_.contains(p.line)) << p.line;
        else
            EXPECT_TRUE(lines.empty()) << lines.front().text;
        bool left = std::string(p.handler) == "PushlightL";
        EXPECT_TRUE(animation(left ? "lightLAnim" : "lightRAnim").isPlaying(left ? "lightLAnim" : "lightRAnim"));
        EXPECT_FALSE(gm_->has("Gotclockwall"));
        EXPECT_TRUE(active("kitlight1"));
    }
}

TEST_F(KitchenTest, TheSeventhPressLightsTheKitchenAndTurnsTheClockWall) {
    gm_->setKey("Gotlisten");
    enter("Roomkitlight");
    gm_->step1 = gm_->step2 = gm_->step3 = gm_->step4 = gm_->step5 = gm_->step6 = true;
    call("PushlightL");
    EXPECT_TRUE(gm_->step7);
    EXPECT_TRUE(gm_->has("Gotclockwall"));
    EXPECT_FALSE(active("kitlight1"));
    EXPECT_TRUE(active("kitlight2"));
    EXPECT_FALSE(active("lightback"));
    EXPECT_TRUE(active("lightcover"));
    EXPECT_TRUE(animation("lightRAnim").isPlaying("lightRAnim2"));
    EXPECT_TRUE(animation("lightLAnim").isPlaying("lightLAnim2"));
    EXPECT_TRUE(animation("circlemask").isPlaying("circlewallAnim"));
    play(1.9);
    EXPECT_FALSE(active("lightback"));
    play(0.2);
    EXPECT_TRUE(active("lightback"));
    EXPECT_TRUE(active("lightcover"));
    EXPECT_TRUE(active("kitlight2"));
}

// --- the way back ---

TEST_F(KitchenTest, TheWayBackShutsThePantryDoorFromEveryCloseUp) {
    for (const char* closeUp : {"Roomkitcabi", "Roomfridge", "Roomoven", "Roomkitart", "Roomkitlight", "Roompantrydoor"}) {
        SCOPED_TRACE(closeUp);
        enter(closeUp);
        object("pandoor1").hide();
        object("panknob").hide();
        object("pandoor2").show();
        object("topantry").show();
        call("PushBacktokitchen");
        EXPECT_TRUE(shown("Roomkitchen"));
        for (const char* v : {"Roomkitcabi", "Roomfridge", "Roomoven", "Roomkitart", "Roomkitlight", "Roompantrydoor"})
            EXPECT_FALSE(active(v)) << v;
        EXPECT_TRUE(active("pandoor1"));
        EXPECT_TRUE(active("panknob"));
        EXPECT_FALSE(active("pandoor2"));
        EXPECT_FALSE(active("topantry"));
        object("Roomkitchen").hide();
    }
}

}  // namespace
