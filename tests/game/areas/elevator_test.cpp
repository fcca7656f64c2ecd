// The elevator's rules, handler by handler: the chocolate, the call order and the arriving car,
// the panels and their pink doors, every ride with its shake and its second, the lunch and
// birthday items laid on the buttons, the way into the bedroom, the ride that cannot be doubled,
// and what a start-up makes of a ride, a call or a door that the app's end cut short. Sounds and
// the player's paths are in tests/scripts/elevator/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;
using GM = game::GameManager;

// These go to check() with each rule. Three of them are also the last entry of some rule;
// "Gotelevator" is not, because it comes with the fourth call press, which has its own test below.
const std::vector<std::string> kElevatorKeys = {"Gotchocolate", "Gotelevator", "Gotsetlunch", "Gotsetparty"};

// Each floor as the elevator's table gives it.
struct Floor {
    // car is the room the player rides in and panel the view with its buttons. clip plays on mask
    // when opener is tapped and moves the halves left and right apart. shake and back are the two
    // views a ride turns on and off at the floor it leaves. The pink doors are numbered straight
    // through the floors, so floor f has 2f-1 and 2f: floor 3 has pinkdoor5 and pinkdoor6.
    const char *car, *panel, *mask, *clip, *opener, *left, *right, *shake, *back;
};
// Indexed by floor number: 1 living, 2 bed, 3 lunch, 4 party. Entry 0 is a filler whose pointers
// are all null, so loops over the floors must start at 1.
const Floor kFloors[] = {
    {},
    {"Roomelevator", "Roomelepanel1", "pinkmask", "pinkAnim1", "openpink1", "pinkdoor1", "pinkdoor2", "shakeAnim1", "eleback1"},
    {"Roomelevator2", "Roomelepanel2", "pinkmask2", "pinkAnim2", "openpink2", "pinkdoor3", "pinkdoor4", "shakeAnim2", "eleback2"},
    {"Roomelevator3", "Roomelepanel3", "pinkmask3", "pinkAnim3", "openpink3", "pinkdoor5", "pinkdoor6", "shakeAnim3", "eleback3"},
    {"Roomelevator4", "Roomelepanel4", "pinkmask4", "pinkAnim4", "openpink4", "pinkdoor7", "pinkdoor8", "shakeAnim4", "eleback4"},
};

// The counts and checks here go over all four floors, so a car, panel or shake left on at a floor
// the test does not ride to fails as well.
class ElevatorTest : public gametest::AreaTest {
protected:
    // Standing at a floor's panel after arriving there: its car under it, the panel on top.
    void atPanel(int floor) {
        // The panel is shown directly, not through Pushtoelepanel, so the reset of the pink doors
        // that the handler does is not part of this setup. Keys that a ride depends on are set by
        // the test itself.
        enter(kFloors[floor].car);
        object(kFloors[floor].panel).show();
        frame();
    }
    // How many car views and panel views are on screen.
    int carsShown() {
        // shown() adds 1 or 0 per floor. A sum of 2 would mean that two rides had each put a car
        // on screen.
        int n = 0;
        for (int f = 1; f <= 4; ++f) n += shown(kFloors[f].car);
        return n;
    }
    int panelsShown() {
        int n = 0;
        for (int f = 1; f <= 4; ++f) n += shown(kFloors[f].panel);
        return n;
    }
    // The state at rest: one car, the panel of the same floor, no shake anywhere and every way
    // back on. After a ride from 1 to 2 this also proves that eleback1, which the ride turned off,
    // has returned.
    void expectStandingAt(int floor) {
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(active(kFloors[f].car), f == floor) << kFloors[f].car;
            EXPECT_EQ(active(kFloors[f].panel), f == floor) << kFloors[f].panel;
            EXPECT_FALSE(active(kFloors[f].shake)) << kFloors[f].shake;
            EXPECT_TRUE(active(kFloors[f].back)) << kFloors[f].back;
        }
    }
    // The tolerance of 0.01 absorbs float rounding at a clip's end and lets 0.48 stand for
    // 0.480011. Only x and y are compared.
    void expectAt(const char* name, float x, float y) {
        EXPECT_NEAR(object(name).localPosition().x, x, 0.01) << name;
        EXPECT_NEAR(object(name).localPosition().y, y, 0.01) << name;
    }
};

const Rule kRules[] = {
    {"Pushgetchocolate", "on the solved first wall", "Room1", {"Gotallset"}, {"getchocolate"}, {}, nullptr, nullptr,
     {"chocolateBig", "chocolate_item"}, {"getchocolate"}, "Gotchocolate"},
    {"Pushchocolate1", "in its zoom panel", "Room1", {"Gotchocolate"}, {"chocolateBig", "chocolate_item"}, {}, nullptr,
     nullptr, {"chocolate2"}, {"chocolate1"}, nullptr},
    {"Pushswitchele", "with the car arrived", "Roomelewall", {"Gotelevator"}, {"elevatorAnim"}, {}, nullptr, nullptr,
     {"elevatorAnim2"}, {"elevatorAnim"}, nullptr},
    {"Pushtoelepanel1", "from the living floor's car", "Roomelevator", {"Gotelevator"}, {}, {"openpink1"}, nullptr,
     nullptr, {"Roomelepanel1", "openpink1"}, {"Roomelevator"}, nullptr},
    {"Pushtoelepanel2", "from the bed floor's car", "Roomelevator2", {"Gotelevator"}, {}, {"openpink2"}, nullptr,
     nullptr, {"Roomelepanel2", "openpink2"}, {"Roomelevator2"}, nullptr},
    {"Pushtoelepanel3", "from the lunch floor's car", "Roomelevator3", {"Gotelevator"}, {}, {"openpink3"}, nullptr,
     nullptr, {"Roomelepanel3", "openpink3"}, {"Roomelevator3"}, nullptr},
    {"Pushtoelepanel4", "from the party floor's car", "Roomelevator4", {"Gotelevator"}, {}, {"openpink4"}, nullptr,
     nullptr, {"Roomelepanel4", "openpink4"}, {"Roomelevator4"}, nullptr},
    {"Pushopenpink1", "on the living floor's panel", "Roomelepanel1", {}, {"openpink1"}, {}, nullptr, nullptr, {},
     {"openpink1"}, nullptr},
    {"Pushopenpink2", "on the bed floor's panel", "Roomelepanel2", {}, {"openpink2"}, {}, nullptr, nullptr, {},
     {"openpink2"}, nullptr},
    {"Pushopenpink3", "on the lunch floor's panel", "Roomelepanel3", {}, {"openpink3"}, {}, nullptr, nullptr, {},
     {"openpink3"}, nullptr},
    {"Pushopenpink4", "on the party floor's panel", "Roomelepanel4", {}, {"openpink4"}, {}, nullptr, nullptr, {},
     {"openpink4"}, nullptr},
    // The lunch laid on either place.
    {"Pushsetlunch1", "holding the lunch", "Roomelepanel1", {}, {}, {}, "lunch", nullptr,
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"},
     {"lunch_item", "setlunch1", "setlunch2"}, "Gotsetlunch"},
    {"Pushsetlunch2", "holding the lunch", "Roomelepanel2", {}, {}, {}, "lunch", nullptr,
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"},
     {"lunch_item", "setlunch1", "setlunch2"}, "Gotsetlunch"},
    {"Pushsetlunch1", "holding nothing", "Roomelepanel1", {}, {}, {}, nullptr, nullptr, {"setlunch1", "setlunch2"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1"}, nullptr},
    {"Pushsetlunch2", "with the lunch in the bar but the chocolate held", "Roomelepanel2", {}, {"lunch_item"}, {},
     "chocolate", nullptr, {"setlunch1", "setlunch2", "lunch_item"}, {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch2"},
     nullptr},
    // The birthday laid on any lunch button; without it the first two ride (below), the third
    // does nothing.
    {"Pushlunchtimebtn", "holding the birthday item", "Roomelepanel1", {"Gotsetlunch"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"}, {}, "birthday", nullptr,
     {"partybtn1", "partybtn2", "partybtn3", "micparty1", "micparty2", "micparty3", "Roomelepanel1"},
     {"birthday_item", "lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3", "shakeAnim1",
      "Roomelevator3"},
     "Gotsetparty"},
    {"Pushlunchtimebtn2", "holding the birthday item", "Roomelepanel2", {"Gotsetlunch"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"}, {}, "birthday", nullptr,
     {"partybtn1", "partybtn2", "partybtn3", "micparty1", "micparty2", "micparty3", "Roomelepanel2"},
     {"birthday_item", "lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3", "shakeAnim2",
      "Roomelevator3"},
     "Gotsetparty"},
    {"Pushlunchtimebtn3", "holding the birthday item", "Roomelepanel3", {"Gotsetlunch"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"}, {}, "birthday", nullptr,
     {"partybtn1", "partybtn2", "partybtn3", "micparty1", "micparty2", "micparty3"},
     {"birthday_item", "lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "miclunch1", "miclunch2", "miclunch3"}, "Gotsetparty"},
    {"Pushlunchtimebtn3", "holding nothing", "Roomelepanel3", {"Gotsetlunch"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3"}, {}, nullptr, nullptr,
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "Roomelepanel3", "eleback3"},
     {"partybtn1", "partybtn2", "partybtn3", "shakeAnim3"}, nullptr},
    {"Pushlunchtimebtn3", "with the birthday item in the bar but the lunch held", "Roomelepanel3", {"Gotsetlunch"},
     {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3", "birthday_item"}, {}, "lunch", nullptr,
     {"lunchtimebtn3", "birthday_item"}, {"partybtn1", "partybtn2", "partybtn3"}, nullptr},
    // Into the bedroom: its drawer and pink box shut again.
    {"Pushtobed", "from the bed floor's car", "Roomelevator2", {"Gotelevator"},
     {"Roompinkbox", "Roomdrawer", "Roombutter", "Roombell", "drawer2", "closedrawer", "getdoll", "getgum", "pinklids",
      "boxinside"},
     {"drawer1", "opendrawer", "openbox", "pinklid1"}, nullptr, nullptr,
     {"Roombed", "drawer1", "opendrawer", "openbox", "pinklid1"},
     {"Roomelevator2", "Roompinkbox", "Roomdrawer", "Roombutter", "Roombell", "drawer2", "closedrawer", "getdoll", "getgum",
      "pinklids", "boxinside"},
     nullptr},
};

// In a row, the last two view lists are the outcome, on and then off, followed by the key gained
// or null. Pushsetlunch1 appears twice: with the lunch held it turns the three lunch buttons on
// and gains "Gotsetlunch", with nothing held both places stay and no key comes.
TEST_F(ElevatorTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kElevatorKeys);
}

// --- the call ---

// One press of a call button with k presses of the order (3 dots, 1, 4, 2) matched: the presses
// matched after it and the line it logs.
struct CallPress {
    const char* when;
    bool chocolate;
    // How many of the flags elestep1 to elestep4 are on before the press, counted from the first.
    // The rows use 0 to 3, and after is counted the same way.
    int matched;
    const char* handler;
    int after;
    const char* line;
};
// A wrong press drops the count to 0, except 3 dots, which opens the order and so leaves 1: with
// three matched, PushE3 goes from 3 to 1. Without the chocolate only 3 dots count, so 1 dot in
// second place gives 0 there and 2 with it. No row completes the order, which is why the loop
// below can expect no car from any of them.
const CallPress kCallPresses[] = {
    {"3 dots before the chocolate", false, 0, "PushE3", 1, "step1 true others false"},
    {"1 dot second, before the chocolate", false, 1, "PushE1", 0, "all false"},
    {"3 dots mid-order, before the chocolate", false, 2, "PushE3", 1, "step1 true others false"},
    {"4 dots first, before the chocolate", false, 0, "PushE4", 0, "all false"},
    {"3 dots first", true, 0, "PushE3", 1, "step1 true"},
    {"1 dot second", true, 1, "PushE1", 2, "step2 true"},
    {"4 dots third", true, 2, "PushE4", 3, "step3 true"},
    {"2 dots third", true, 2, "PushE2", 0, "all false"},
    {"3 dots in mid-order", true, 3, "PushE3", 1, "step1 true others false"},
    {"1 dot first", true, 0, "PushE1", 0, "all false"},
    {"2 dots first", true, 0, "PushE2", 0, "all false"},
};

TEST_F(ElevatorTest, EachCallPressCountsAsTheOrderSays) {
    // Pointers to members let the four separate flags be set and read by index.
    bool GM::*steps[] = {&GM::elestep1, &GM::elestep2, &GM::elestep3, &GM::elestep4};
    for (const CallPress& p : kCallPresses) {
        SCOPED_TRACE(p.when);
        newGame();
        if (p.chocolate) gm_->setKey("Gotchocolate");
        enter("Roomelewall");
        // Matched 2 turns on elestep1 and elestep2 and turns off the other two, so each row starts
        // from an unbroken run of steps.
        for (int i = 0; i < 4; ++i) gm_->*steps[i] = i < p.matched;
        // Cleared after the setup, so that the line looked for below can only come from this
        // press.
        log_.clear();
        call(p.handler);
        // All four flags are compared, not just the one that changed: for 3 to 1, elestep2 and
        // elestep3 must have gone off again.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gm_->*steps[i], i < p.after) << "elestep" << i + 1;
        EXPECT_TRUE(log_.contains(p.line)) << p.line;
        EXPECT_FALSE(gm_->has("Gotelevator"));
        EXPECT_FALSE(active("elebtncover"));
    }
}

TEST_F(ElevatorTest, TheFourthPressCallsTheCarAndUsesUpTheChocolate) {
    gm_->setKey("Gotchocolate");
    object("chocolate_item").show();
    enter("Roomelewall");
    // Setting three flags by hand leaves only the last press, 2 dots, to the handler under test.
    gm_->elestep1 = gm_->elestep2 = gm_->elestep3 = true;
    log_.clear();
    call("PushE2");
    EXPECT_TRUE(log_.contains("step4 true"));
    EXPECT_TRUE(gm_->elestep4);
    EXPECT_TRUE(gm_->has("Gotelevator"));
    EXPECT_TRUE(active("elebtncover"));
    EXPECT_TRUE(active("elevatormini"));
    // The fourth press takes the chocolate out of the bar; it was shown above so that its going
    // can be seen.
    EXPECT_FALSE(active("chocolate_item"));
    EXPECT_TRUE(animation("elevatorAnim").isPlaying("elevatorAnim"));
}

// Without the chocolate the whole order calls nothing; the first press still counts once the
// chocolate is there.
TEST_F(ElevatorTest, TheOrderCallsOnlyWithTheChocolateAndItsFirstPressCountsFromBefore) {
    enter("Roomelewall");
    // By the press table, 3 dots gives 1 and then 1 dot, lacking the chocolate, drops it to 0, so
    // the last two presses have nothing to build on.
    for (const char* h : {"PushE3", "PushE1", "PushE4", "PushE2"}) call(h);
    EXPECT_FALSE(gm_->has("Gotelevator"));

    call("PushE3");
    // The key arrives between the first and second press. elestep1 is already on, so the three
    // presses that follow complete the order without 3 dots being pressed again.
    gm_->setKey("Gotchocolate");
    for (const char* h : {"PushE1", "PushE4", "PushE2"}) call(h);
    EXPECT_TRUE(gm_->has("Gotelevator"));
}

TEST_F(ElevatorTest, TheCarArrivesBeforeItsDoorsCanBeTappedAndTheDoorOpensOnTheWayIn) {
    gm_->setKey("Gotchocolate");
    enter("Roomelewall");
    for (const char* h : {"PushE3", "PushE1", "PushE4", "PushE2"}) call(h);
    EXPECT_FALSE(shown("elevatorAnim_switch")) << "the arriving car cannot be switched yet";
    // Long enough for the arrival clip to end; only then does the switch come on screen.
    play(1.3);
    EXPECT_TRUE(shown("elevatorAnim_switch"));
    // The tap has the outcome the rule for Pushswitchele lists, elevatorAnim2 in place of
    // elevatorAnim. Switching alone does not open the way in, which still needs Pushopenele.
    tap("elevatorAnim_switch");
    EXPECT_TRUE(active("elevatorAnim2"));
    EXPECT_FALSE(active("elevatorAnim"));
    EXPECT_FALSE(active("Roomelewall_toRoomelevator"));

    call("Pushopenele");
    EXPECT_TRUE(animation("elevatorAnim2").isPlaying("eledoorAnim"));
    play(0.5);
    EXPECT_FALSE(active("Roomelewall_toRoomelevator")) << "the way in waits for the open door";
    // The two waits add up to 1.1 seconds, so the way in must come on somewhere between 0.5 and
    // 1.1 seconds after the tap.
    play(0.6);
    EXPECT_TRUE(active("Roomelewall_toRoomelevator"));
}

// --- the panels ---

TEST_F(ElevatorTest, EnteringAPanelFromItsCarShutsItsPinkDoorsEvenWhileTheyOpen) {
    for (int f = 1; f <= 4; ++f) {
        const Floor& fl = kFloors[f];
        SCOPED_TRACE(fl.panel);
        newGame();
        enter(fl.car);
        // The real handler is called here instead of using atPanel(), since shutting the doors is
        // its work and is what this test is about.
        call(std::string("Pushtoelepanel") + std::to_string(f));
        call(std::string("Pushopenpink") + std::to_string(f));
        EXPECT_TRUE(animation(fl.mask).isPlaying(fl.clip));
        // The halves start at -55.4 and 55.4 and end at -146 and 146, as the start-up test below
        // shows, so a limit of 140 is passed only when they are nearly or fully open.
        play(2.0);
        EXPECT_LT(object(fl.left).localPosition().x, -140.0f) << "open";
        EXPECT_GT(object(fl.right).localPosition().x, 140.0f) << "open";

        // Back to the car and up again: shut, with the opener back.
        object(fl.panel).hide();
        object(fl.car).show();
        call(std::string("Pushtoelepanel") + std::to_string(f));
        expectAt(fl.left, -55.4f, 0.480011f);
        expectAt(fl.right, 55.4f, 0.480011f);
        EXPECT_TRUE(active(fl.opener));

        // Tapped open and left at once: shut again on the next visit, the clip stopped.
        call(std::string("Pushopenpink") + std::to_string(f));
        // At 0.3 seconds the clip is still running when the panel is left.
        play(0.3);
        object(fl.panel).hide();
        object(fl.car).show();
        call(std::string("Pushtoelepanel") + std::to_string(f));
        // A second is given before looking. Had the clip gone on after the doors were set back, it
        // would have moved them away from 55.4 by now.
        play(1.0);
        expectAt(fl.left, -55.4f, 0.480011f);
        expectAt(fl.right, 55.4f, 0.480011f);
    }
}

// --- the rides ---

struct RideCase {
    // One ride: the button's handler, the floors it joins, the keys set beforehand, the clip
    // expected on the starting floor's shake view, and the pink door openers the ride must turn on
    // again.
    const char* handler;
    int from, to;
    std::vector<const char*> keys;
    const char* clip;
    std::vector<const char*> openers;
};
// From floors 1 and 2 the clip follows what lies on the buttons: shakeAnim with nothing,
// shakeAnima with the lunch, shakeparty with the birthday. From floor 3 it is shakeAnima even with
// the birthday laid, except on the way to the party, and from floor 4 it is shakeAnim4. Openers 1
// and 2 return on every ride, 4 when the ride starts or ends there, and 3 likewise, except on the
// ride from 3 to 4.
const RideCase kRides[] = {
    {"Pushbedbtn", 1, 2, {}, "shakeAnim", {"openpink2", "openpink1"}},
    {"Pushbedbtn", 1, 2, {"Gotsetlunch"}, "shakeAnima", {"openpink2", "openpink1"}},
    {"Pushbedbtn", 1, 2, {"Gotsetlunch", "Gotsetparty"}, "shakeparty", {"openpink2", "openpink1"}},
    {"Pushlivingbtn", 2, 1, {}, "shakeAnim", {"openpink2", "openpink1"}},
    {"Pushlivingbtn", 2, 1, {"Gotsetlunch"}, "shakeAnima", {"openpink2", "openpink1"}},
    {"Pushlivingbtn", 2, 1, {"Gotsetlunch", "Gotsetparty"}, "shakeparty", {"openpink2", "openpink1"}},
    {"Pushbedbtn2", 3, 2, {"Gotsetlunch"}, "shakeAnima", {"openpink3", "openpink2", "openpink1"}},
    {"Pushbedbtn2", 3, 2, {"Gotsetlunch", "Gotsetparty"}, "shakeAnima", {"openpink3", "openpink2", "openpink1"}},
    {"Pushlivingbtn2", 3, 1, {"Gotsetlunch"}, "shakeAnima", {"openpink3", "openpink2", "openpink1"}},
    {"Pushlunchtimebtn", 1, 3, {"Gotsetlunch"}, "shakeAnima", {"openpink3", "openpink2", "openpink1"}},
    {"Pushlunchtimebtn2", 2, 3, {"Gotsetlunch"}, "shakeAnima", {"openpink3", "openpink2", "openpink1"}},
    {"Pushpartybtn1", 1, 4, {"Gotsetparty"}, "shakeparty", {"openpink4", "openpink2", "openpink1"}},
    {"Pushpartybtn2", 2, 4, {"Gotsetparty"}, "shakeparty", {"openpink4", "openpink2", "openpink1"}},
    {"Pushpartybtn3", 3, 4, {"Gotsetparty"}, "shakeparty", {"openpink4", "openpink2", "openpink1"}},
    {"Pushlivingbtn4", 4, 1, {"Gotsetparty"}, "shakeAnim4", {"openpink4", "openpink2", "openpink1"}},
    {"Pushbedbtn4", 4, 2, {"Gotsetparty"}, "shakeAnim4", {"openpink4", "openpink2", "openpink1"}},
    {"Pushlunchtimebtn4", 4, 3, {"Gotsetparty"}, "shakeAnim4", {"openpink4", "openpink3", "openpink2", "openpink1"}},
};

TEST_F(ElevatorTest, EachRideMovesTheCarAtOnceAndThePanelAfterOneSecond) {
    for (const RideCase& r : kRides) {
        // Several rows share a handler and differ only in their keys, so the last key is added to
        // tell them apart in a failure.
        SCOPED_TRACE(std::string(r.handler) + (r.keys.empty() ? "" : std::string(" after ") + r.keys.back()));
        newGame();
        for (const char* k : r.keys) gm_->setKey(k);
        const Floor &from = kFloors[r.from], &to = kFloors[r.to];
        atPanel(r.from);
        // Turned off first, so that finding them on afterwards proves the ride did it.
        for (const char* o : r.openers) object(o).hide();

        call(r.handler);
        // The car changes floor inside the call while the panel stays behind. For the next second
        // the two belong to different floors, which is the state a restart has to sort out in the
        // tests below.
        EXPECT_FALSE(active(from.car));
        EXPECT_TRUE(active(to.car));
        EXPECT_TRUE(active(from.shake));
        EXPECT_TRUE(animation(from.shake).isPlaying(r.clip)) << animation(from.shake).playingName();
        for (const char* o : r.openers) EXPECT_TRUE(active(o)) << o;
        EXPECT_FALSE(active(from.back));
        EXPECT_TRUE(active(from.panel));
        EXPECT_FALSE(active(to.panel));

        // 0.9 and then 0.15 more put the looks at 0.9 and 1.05 seconds, one on each side of the
        // ride's second.
        play(0.9);
        EXPECT_TRUE(active(from.panel)) << "the starting panel stays for the ride's second";
        EXPECT_TRUE(active(from.shake));
        play(0.15);
        expectStandingAt(r.to);
    }
}

// A lunch button without the birthday item held rides, even with the item in the bar.
TEST_F(ElevatorTest, ALunchButtonRidesWhenTheBirthdayItemIsNotHeld) {
    gm_->setKey("Gotsetlunch");
    object("lunchtimebtn1").show();
    // Shown in the bar but never passed to hold(). The handler goes by the item in hand, so it
    // rides to floor 3 instead of laying the item.
    object("birthday_item").show();
    atPanel(1);
    call("Pushlunchtimebtn");
    EXPECT_TRUE(active("Roomelevator3"));
    EXPECT_TRUE(active("birthday_item"));
    EXPECT_FALSE(active("partybtn1"));
    EXPECT_FALSE(gm_->has("Gotsetparty"));
}

// Two floor buttons within the ride's second: the second waits for nothing and does nothing;
// after the second a ride goes again.
TEST_F(ElevatorTest, AFloorButtonDuringARideDoesNothing) {
    gm_->setKey("Gotsetlunch");
    for (const char* o : {"lunchtimebtn1", "lunchtimebtn2", "lunchtimebtn3"}) object(o).show();
    atPanel(1);
    call("Pushbedbtn");
    play(0.3);
    // If this press were taken, Roomelevator3 would come on. The count of one car and the check
    // for Roomelevator2 catch both a second car and a changed destination.
    call("Pushlunchtimebtn");
    EXPECT_EQ(carsShown(), 1);
    EXPECT_TRUE(active("Roomelevator2"));
    play(0.3);
    call("Pushbedbtn");
    // The last press came at 0.6 seconds, so a ride wrongly started or queued by it would end at
    // about 1.6. Looking at 2.1 leaves time for such a ride to show itself.
    play(1.5);
    expectStandingAt(2);
    EXPECT_FALSE(gm_->riding);

    // A new ride in the same game shows that riding was really cleared; if it had stayed on, this
    // press would be ignored too.
    call("Pushlivingbtn");
    play(1.1);
    expectStandingAt(1);
}

// --- the start-up ---

TEST_F(ElevatorTest, ARestartDuringARideLeavesTheCarWithItsOwnPanelAndRidesAgain) {
    for (const RideCase& r : kRides) {
        SCOPED_TRACE(r.handler);
        newGame();
        for (const char* k : r.keys) gm_->setKey(k);
        atPanel(r.from);
        call(r.handler);
        // Half-way through the second the car is already at r.to and the panel still at r.from.
        // The start-up must go by the car, so the panel that comes on is the one at r.to.
        play(0.5);
        restart();
        expectStandingAt(r.to);
        EXPECT_FALSE(gm_->riding);
        EXPECT_EQ(carsShown(), 1);
        EXPECT_EQ(panelsShown(), 1);
    }
    // And the car goes on: from the bed floor back down.
    newGame();
    atPanel(1);
    call("Pushbedbtn");
    play(0.5);
    restart();
    // The ride turned the openers of floors 1 and 2 on again, so floor 2's pink doors are shut
    // after the restart. They have to be opened, and given 1.6 seconds to move, before the living
    // button is tapped.
    tap("openpink2");
    play(1.6);
    tap("Roomelepanel2_livingbtn");
    play(1.1);
    expectStandingAt(1);
}

TEST_F(ElevatorTest, ARestartDuringTheCarsArrivalLetsItsDoorsBeTapped) {
    gm_->setKey("Gotchocolate");
    object("chocolate_item").show();
    enter("Roomelewall");
    for (const char* h : {"PushE3", "PushE1", "PushE4", "PushE2"}) call(h);
    // The restart comes while the car is still arriving.
    play(0.4);
    restart();
    EXPECT_TRUE(active("elebtncover"));
    EXPECT_TRUE(active("elevatormini"));
    EXPECT_FALSE(active("chocolate_item"));
    // No time is played after the restart, so the start-up itself must leave the car arrived;
    // otherwise the switch would not be on screen yet.
    EXPECT_TRUE(shown("elevatorAnim_switch"));
    // The call is remembered by its key, not by its steps: all four flags are off after a start,
    // though the car and the button cover are there.
    for (bool GM::*s : {&GM::elestep1, &GM::elestep2, &GM::elestep3, &GM::elestep4}) EXPECT_FALSE(gm_->*s);
}

// A start-up before the call shows neither the cover nor a tappable car.
TEST_F(ElevatorTest, AStartUpBeforeTheCallLeavesTheButtonsUncovered) {
    gm_->setKey("Gotchocolate");
    // A half-entered order does not outlive a start. The flag is off afterwards, so the order has
    // to be pressed again from 3 dots.
    gm_->elestep1 = true;
    restart();
    EXPECT_FALSE(gm_->elestep1);
    EXPECT_FALSE(active("elebtncover"));
    EXPECT_FALSE(active("openpink1"));
    EXPECT_FALSE(active("elevatorAnim_switch"));
}

TEST_F(ElevatorTest, ADoorClipCutShortCanBeTappedAgainAndAnOpenDoorStaysOpen) {
    gm_->setKey("Gotelevator");
    enter("Roomelewall");
    // The switched car is set up by hand, which skips the call and the arrival.
    object("elevatorAnim").hide();
    object("elevatorAnim2").show();
    frame();
    call("Pushopenele");
    play(0.5);
    restart();
    EXPECT_TRUE(active("elevatorAnim2"));
    EXPECT_FALSE(active("Roomelewall_toRoomelevator"));
    // -80 is the left door's shut place. A clip cut at 0.5 seconds is undone rather than finished,
    // so the car can be tapped again and the way in stays off until then.
    expectAt("eledoorL", -80, 0);

    call("Pushopenele");
    play(1.1);
    restart();
    EXPECT_TRUE(active("Roomelewall_toRoomelevator"));
    // This time the clip had run its 1.1 seconds and the way in was on, so the start-up keeps the
    // doors open: the left one stands at -230, 150 further out than when shut.
    expectAt("eledoorL", -230, 0);
    expectAt("eledoorR", 230, 0);
}

TEST_F(ElevatorTest, PinkDoorsStoppedHalfWayFinishOpeningAtTheStart) {
    gm_->setKey("Gotelevator");
    for (int f = 1; f <= 4; ++f) {
        const Floor& fl = kFloors[f];
        SCOPED_TRACE(fl.panel);
        enter(fl.car);
        call(std::string("Pushtoelepanel") + std::to_string(f));
        call(std::string("Pushopenpink") + std::to_string(f));
        // Cut with the halves on their way from 55.4 to 146. Pushopenpink has already turned the
        // opener off, and unlike the car's doors these are carried to their open place by the
        // start-up.
        play(0.5);
        restart();
        EXPECT_TRUE(active(fl.panel));
        expectAt(fl.left, -146, 0.48f);
        expectAt(fl.right, 146, 0.48f);
        // The four floors share one game, so this panel is put away by hand before the next
        // floor's car is entered.
        object(fl.panel).hide();
    }
    // Shut doors keep their opener after a start.
    newGame();
    gm_->setKey("Gotelevator");
    enter("Roomelevator2");
    call("Pushtoelepanel2");
    // Pushopenpink2 was not called, so the opener is still on. That is the case in which a start
    // must leave the halves at 55.4 instead of sending them to 146.
    restart();
    EXPECT_TRUE(active("openpink2"));
    expectAt("pinkdoor3", -55.4f, 0.480011f);
}

}  // namespace
