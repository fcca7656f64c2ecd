// The lunch floor's rules, handler by handler: the step onto the cart wall and what it puts
// back, the ketchup given and the smile taken, the chair's lid under its lock and the bandage
// in it, the trash, the paper, the bandage on the healing corner's figure; the food and the
// cans sliding between their places; and what a start-up makes of things saved moved, of the
// ketchup's clip cut short and of the healed figure. Sounds and the player's paths are in
// tests/scripts/lunch_floor/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

class LunchFloorTest : public gametest::AreaTest {
protected:
    // The ketchup in the bar, selected, at the plate.
    void giveKetchup() {
        gm_->setKey("Gotketchup");
        enter("Roomlunchtable");
        hold("ketchup");
        call("Pushgiveket");
        frame();
    }
};

const std::vector<std::string> kAreaKeys = {"Gotsmile", "Gottrash", "Gotbandage", "Gothealed"};

// What the daisy view's animations and the spice jar leave, which the step onto the cart undoes.
const std::vector<const char*> kLeftByTheDaisyAndTheJar = {"sq3", "sq4", "getdollar", "dollar", "getspice", "spicelid2"};
const std::vector<const char*> kStartOfTheDaisyAndTheJar = {"birdy", "sq1", "spicelid1"};

std::vector<const char*> plus(std::vector<const char*> a, std::initializer_list<const char*> b) {
    a.insert(a.end(), b);
    return a;
}

const Rule kRules[] = {
    // The step onto the cart wall, from each neighbour and close-up.
    {"Pushtocart", "from the arrival wall", "Roomlunchtime", {}, kLeftByTheDaisyAndTheJar, kStartOfTheDaisyAndTheJar,
     nullptr, nullptr, plus(kStartOfTheDaisyAndTheJar, {"Roomcart"}), plus(kLeftByTheDaisyAndTheJar, {"Roomlunchtime"}),
     nullptr},
    {"Pushtocart", "from the elevator wall", "Roomele3", {}, kLeftByTheDaisyAndTheJar, kStartOfTheDaisyAndTheJar, nullptr,
     nullptr, plus(kStartOfTheDaisyAndTheJar, {"Roomcart"}), plus(kLeftByTheDaisyAndTheJar, {"Roomele3"}), nullptr},
    {"Pushtocart", "back from the daisies", "Roomdaisy", {}, kLeftByTheDaisyAndTheJar, kStartOfTheDaisyAndTheJar, nullptr,
     nullptr, plus(kStartOfTheDaisyAndTheJar, {"Roomcart"}), plus(kLeftByTheDaisyAndTheJar, {"Roomdaisy"}), nullptr},
    {"Pushtocart", "back from the car's front", "Roomfront", {}, {}, {}, nullptr, nullptr, {"Roomcart"}, {"Roomfront"},
     nullptr},
    {"Pushtocart", "back from the trunk", "Roomtrunk", {}, {}, {}, nullptr, nullptr, {"Roomcart"}, {"Roomtrunk"},
     nullptr},

    // The ketchup and the smile.
    {"Pushgiveket", "with the ketchup in the bar but not selected", "Roomlunchtable", {"Gotketchup"}, {"ketchup_item"},
     {}, nullptr, nullptr, {"giveket", "ketchup_item"}, {"ket", "dish", "getsmile"}, nullptr},
    {"Pushgiveket", "with another item selected", "Roomlunchtable", {"Gotketchup", "Gottrash"}, {"ketchup_item"}, {},
     "trash", nullptr, {"giveket", "ketchup_item"}, {"ket", "dish", "getsmile"}, nullptr},
    {"Pushgiveket", "with the ketchup selected", "Roomlunchtable", {"Gotketchup"}, {}, {}, "ketchup", nullptr, {"ket"},
     {"giveket", "ketchup_item", "dish", "getsmile"}, nullptr},
    {"Pushgetsmile", "on the dish", "Roomlunchtable", {"Gotketchup"}, {"ket", "dish", "getsmile"}, {"giveket"}, nullptr,
     nullptr, {"smileBig", "smile_item"}, {"getsmile", "ket", "dish"}, "Gotsmile"},

    // The chair.
    {"Pushchairlid1", "before its lock", "Roomchair", {}, {}, {}, nullptr, nullptr, {"chairlid1"},
     {"chairlid2", "closechair", "getbandage"}, nullptr},
    {"Pushchairlid1", "with its lock open", "Roomchair", {"Gotchairlock"}, {}, {}, nullptr, nullptr,
     {"chairlid2", "closechair", "getbandage"}, {"chairlid1"}, nullptr},
    {"Pushchairlid1", "after the bandage was taken", "Roomchair", {"Gotchairlock", "Gotbandage"}, {}, {}, nullptr,
     nullptr, {"chairlid2", "closechair"}, {"chairlid1", "getbandage"}, nullptr},
    {"Pushclosechair", "open with the bandage inside", "Roomchair", {"Gotchairlock"},
     {"chairlid2", "closechair", "getbandage"}, {"chairlid1"}, nullptr, nullptr, {"chairlid1"},
     {"chairlid2", "closechair", "getbandage"}, nullptr},
    {"Pushgetbandage", "in the open chair", "Roomchair", {"Gotchairlock"}, {"chairlid2", "closechair", "getbandage"},
     {"chairlid1"}, nullptr, nullptr, {"bandageBig", "bandage_item", "chairlid2"}, {"getbandage"}, "Gotbandage"},

    // The trash and the paper.
    {"Pushgettrash", "in the bin", "Roomtrash", {}, {}, {}, nullptr, nullptr, {"trashBig", "trash_item"}, {"gettrash"},
     "Gottrash"},
    {"Pushtake1", "its front up", "Roomvending", {}, {}, {}, nullptr, nullptr, {"take2"}, {"take1"}, nullptr},
    {"Pushtake2", "its back up", "Roomvending", {}, {"take2"}, {"take1"}, nullptr, nullptr, {"take1"}, {"take2"},
     nullptr},

    // The bandage on the healing corner's figure.
    {"Pushsetbandage", "with the bandage in the bar but not selected", "Roomheal", {"Gotchairlock", "Gotbandage"},
     {"bandage_item"}, {}, nullptr, nullptr, {"bandage_item", "toheal"}, {"healedmini", "healedfigure"}, nullptr},
    {"Pushsetbandage", "with another item selected", "Roomheal", {"Gotchairlock", "Gotbandage", "Gotketchup"},
     {"bandage_item"}, {}, "ketchup", nullptr, {"bandage_item", "toheal"}, {"healedmini", "healedfigure"}, nullptr},
    {"Pushsetbandage", "with the bandage selected", "Roomheal", {"Gotchairlock", "Gotbandage"}, {}, {}, "bandage",
     nullptr, {"healedmini", "healedfigure"}, {"bandage_item", "toheal"}, "Gothealed"},
};

TEST_F(LunchFloorTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// Each of the eight sliding things: the first tap after a start takes it to its first place
// and sets its flag, the second brings it to its second place (where the scene starts it)
// and clears the flag.
struct Slider {
    const char* handler;
    const char* object;
    const char* view;
    bool GameManager::*flag;
    engine::Vec2 first, second;
};
const Slider kSliders[] = {
    {"Pushburger", "burger", "Roomlunchtable", &GameManager::burgerset, {-44.501f, 230.3f}, {17.49999f, 143.5f}},
    {"Pushpizza", "pizza", "Roomlunchtable", &GameManager::pizzaset, {113.1f, 23.4f}, {117.9988f, -45.49998f}},
    {"Pushmimosa", "mimosa", "Roomlunchtable", &GameManager::mimosaset, {-198.8f, 297.3f}, {-198.8f, 235}},
    {"Pushhotdog", "hotdog", "Roomlunchtable", &GameManager::hotdogset, {-198.8f, 52.8f}, {-198.8f, -12}},
    {"Pushapple", "apple", "Roomlunchtable", &GameManager::appleset, {269, 132.5f}, {269, 91}},
    {"Pushpinkcan1", "pinkcan1", "Roomtrash", &GameManager::canset1, {157, 167}, {24.90028f, 89.99905f}},
    {"Pushpinkcan2", "pinkcan2", "Roomtrash", &GameManager::canset2, {36, 214}, {56.8f, 76.9f}},
    {"Pushpinkcan3", "pinkcan3", "Roomtrash", &GameManager::canset3, {-148, 111}, {16.8f, 124}},
};

TEST_F(LunchFloorTest, EachSlidingThingGoesToItsFirstPlaceThenBack) {
    for (const Slider& s : kSliders) {
        SCOPED_TRACE(s.handler);
        enter(s.view);
        expectAt(s.object, s.second.x, s.second.y);
        EXPECT_FALSE(gm_->*s.flag);
        call(s.handler);
        expectAt(s.object, s.first.x, s.first.y);
        EXPECT_TRUE(gm_->*s.flag);
        call(s.handler);
        expectAt(s.object, s.second.x, s.second.y);
        EXPECT_FALSE(gm_->*s.flag);
        call(s.handler);
        expectAt(s.object, s.first.x, s.first.y);
    }
}

// A thing saved at its first place has its flag set after a start, so that its next tap
// brings it back; one saved at its second place has a clear flag, whatever the flag was.
TEST_F(LunchFloorTest, ASlidingThingsFlagAfterAStartSaysWhereItStands) {
    for (const Slider& s : kSliders) {
        SCOPED_TRACE(s.handler);
        newGame();
        enter(s.view);
        call(s.handler);
        for (const Slider& other : kSliders)
            if (&other != &s) gm_->*other.flag = true;  // not where the others stand
        frame();
        restart();
        expectAt(s.object, s.first.x, s.first.y);
        for (const Slider& other : kSliders) EXPECT_EQ(gm_->*other.flag, &other == &s) << other.object;
        call(s.handler);
        expectAt(s.object, s.second.x, s.second.y);
    }
}

// The clip brings the bottle, the dish and the smile's pickup onto the plate, the pickup last.
TEST_F(LunchFloorTest, TheKetchupsClipEndsWithTheSmileOnTheDish) {
    giveKetchup();
    EXPECT_FALSE(active("getsmile"));
    play(1.3);
    EXPECT_TRUE(shown("ket"));
    EXPECT_TRUE(shown("dish"));
    EXPECT_TRUE(shown("getsmile"));
}

// The app ends during the clip: after the start the smile lies on the dish all the same, and
// is taken; once taken, another start brings nothing back. A ketchup never given leaves the
// plate empty.
TEST_F(LunchFloorTest, AfterAStartTheGivenKetchupsSmileIsOnTheDishUntilTaken) {
    giveKetchup();
    play(0.3);
    restart();
    EXPECT_TRUE(shown("ket"));
    EXPECT_TRUE(shown("dish"));
    EXPECT_TRUE(shown("getsmile"));
    EXPECT_FALSE(active("giveket"));
    call("Pushgetsmile");
    frame();
    restart();
    EXPECT_FALSE(active("getsmile"));
    EXPECT_FALSE(active("ket"));
    EXPECT_FALSE(active("dish"));

    newGame();
    gm_->setKey("Gotketchup");
    frame();
    restart();
    EXPECT_TRUE(active("giveket"));
    EXPECT_FALSE(active("getsmile"));
    EXPECT_FALSE(active("ket"));
}

// Healed, the figure is drawn healed after a start, also when its clip was cut short.
TEST_F(LunchFloorTest, TheHealedFigureComesBackWholeAfterAStart) {
    gm_->setKey("Gotbandage");
    enter("Roomheal");
    hold("bandage");
    call("Pushsetbandage");
    play(0.3);
    EXPECT_LT(object("healedfigure").get<engine::Image>()->color.a, 1.0f);
    restart();
    EXPECT_TRUE(active("healedfigure"));
    EXPECT_FLOAT_EQ(object("healedfigure").get<engine::Image>()->color.a, 1.0f);
    EXPECT_FALSE(active("toheal"));
}

}  // namespace
