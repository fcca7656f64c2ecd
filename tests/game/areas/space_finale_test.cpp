// The finale's rules, handler by handler: space in its stages, the moon and its door, the sunny
// cut with the knife and the pink piece, the happy lock's places and its six presses, the
// curtain's six pulls and its opening, the final view and the cards; what a start-up makes of
// a cut sunny and an open curtain; and the ships, the satellite and the balloon, which move
// where a player sees them and never take a tap from a control. Sounds and the player's paths
// are in tests/scripts/space_finale/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;
using GM = game::GameManager;
using Lines = std::vector<std::string>;

const std::vector<std::string> kSpaceKeys = {"Gotsunny",    "GotHpink",   "GotsetHred", "GotsetHblu",
                                             "GotsetHpink", "GotsetHcon", "GotsetallH", "Gothappylock"};
const std::vector<const char*> kPlacedKeys = {"GotsetHred", "GotsetHblu", "GotsetHpink", "GotsetHcon"};

class SpaceFinaleTest : public gametest::AreaTest {
protected:
    Lines lines() {
        Lines out;
        for (const engine::LogLine& l : log_.lines()) out.push_back(l.text);
        return out;
    }
    // At the second party wall with the lock's panel open, the four pieces on it, the knife and
    // the cake piece in the bar, and the given keys.
    void atHappyLock(const std::vector<const char*>& keys) {
        newGame();
        for (const char* k : keys) gm_->setKey(k);
        enter("Roompt2");
        for (const char* o : {"H1", "H2", "H3", "H4", "mH1", "mH2", "mH3", "mH4", "piece_item", "knife_item"})
            object(o).show();
        for (const char* o : {"setH1", "setH2", "setH3", "setH4"}) object(o).hide();
        call("Pushhappylock");
        frame();
        log_.clear();
    }
    bool playing(const char* object, const char* clip) { return animation(object).isPlaying(clip); }
};

const Rule kRules[] = {
    // Space and the moon.
    {"Pushtospace2", "at the first stage", "Roomspace", {}, {}, {}, nullptr, nullptr, {"space2"}, {"space1"}, nullptr},
    {"Pushtospace3", "at the second stage", "Roomspace", {}, {"space2"}, {"space1"}, nullptr, nullptr, {"space3"},
     {"space2"}, nullptr},
    {"Pushtomoon", "from the third stage, the door left open", "Roomspace", {}, {"space3", "moondoor2"},
     {"space1", "moondoor1"}, nullptr, nullptr, {"Roommoon", "moondoor1", "space1", "space3"},
     {"Roomspace", "moondoor2", "Roombrick", "Roomsunny"}, nullptr},
    {"Pushtomoon", "back from the brick wall", "Roombrick", {}, {"moondoor2"}, {"moondoor1"}, nullptr, nullptr,
     {"Roommoon", "moondoor1", "space1"}, {"Roombrick", "moondoor2", "Roomsunny", "Roomspace"}, nullptr},
    {"Pushtomoon", "back from the sunny", "Roomsunny", {}, {}, {}, nullptr, nullptr, {"Roommoon", "moondoor1"},
     {"Roomsunny", "moondoor2"}, nullptr},
    {"Pushmoondoor1", "shut", "Roommoon", {}, {}, {}, nullptr, nullptr, {"moondoor2"}, {"moondoor1"}, nullptr},

    // The sunny and the pink piece.
    {"Pushcutsunny", "with the knife held", "Roomsunny", {}, {}, {}, "knife", nullptr, {"knife_item", "getpinkbtn"},
     {"cutsunny"}, "Gotsunny"},
    {"Pushcutsunny", "with an empty hand", "Roomsunny", {}, {}, {}, nullptr, nullptr, {"cutsunny"}, {}, nullptr},
    {"Pushcutsunny", "with the knife in the bar, not selected", "Roomsunny", {}, {"knife_item"}, {}, nullptr, nullptr,
     {"cutsunny", "knife_item"}, {}, nullptr},
    {"Pushcutsunny", "with another item held", "Roomsunny", {}, {}, {}, "piece", nullptr, {"cutsunny", "piece_item"},
     {}, nullptr},
    {"Pushgetpinkbtn", "in the cut sunny", "Roomsunny", {"Gotsunny"}, {}, {"cutsunny"}, nullptr, nullptr,
     {"HpinkBig", "Hpink_item"}, {"getpinkbtn"}, "GotHpink"},

    // The happy lock's panel and places: each takes its own piece only.
    {"Pushhappylock", "on the second party wall", "Roompt2", {}, {}, {}, nullptr, nullptr, {"happylockBig"}, {}, nullptr},
    {"Pushhappylockclose", "open", "Roompt2", {}, {"happylockBig"}, {}, nullptr, nullptr, {}, {"happylockBig"}, nullptr},
    {"PushsetH1", "with the red piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hred", nullptr, {"H1", "mH1"},
     {"setH1", "Hred_item"}, "GotsetHred"},
    {"PushsetH2", "with the blue piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hblu", nullptr, {"H2", "mH2"},
     {"setH2", "Hblu_item"}, "GotsetHblu"},
    {"PushsetH3", "with the pink piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hpink", nullptr, {"H3", "mH3"},
     {"setH3", "Hpink_item"}, "GotsetHpink"},
    {"PushsetH4", "with the confetti piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hcon", nullptr, {"H4", "mH4"},
     {"setH4", "Hcon_item"}, "GotsetHcon"},
    {"PushsetH1", "with the blue piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hblu", nullptr,
     {"setH1", "Hblu_item"}, {"H1", "mH1"}, nullptr},
    {"PushsetH3", "with the red piece held", "Roompt2", {}, {"happylockBig"}, {}, "Hred", nullptr,
     {"setH3", "Hred_item"}, {"H3", "mH3"}, nullptr},
    {"PushsetH4", "with the pink piece in the bar, not selected", "Roompt2", {}, {"happylockBig", "Hcon_item"}, {},
     nullptr, nullptr, {"setH4", "Hcon_item"}, {"H4", "mH4"}, nullptr},
    {"PushsetH2", "with an empty hand", "Roompt2", {}, {"happylockBig"}, {}, nullptr, nullptr, {"setH2"}, {"H2"},
     nullptr},
    // Every tap on a place tests the four places, also when it places nothing.
    {"PushsetH2", "with an empty hand, all four placed", "Roompt2",
     {"GotsetHred", "GotsetHblu", "GotsetHpink", "GotsetHcon"}, {"happylockBig"}, {}, nullptr, nullptr, {}, {},
     "GotsetallH"},
    {"PushsetH1", "with an empty hand, three placed", "Roompt2", {"GotsetHblu", "GotsetHpink", "GotsetHcon"},
     {"happylockBig"}, {}, nullptr, nullptr, {}, {}, nullptr},

    // The final view and the cards.
    {"Pushtocongrats", "through the open curtain", "Roomcurt", {}, {"tocongrats"}, {}, nullptr, nullptr,
     {"Roomcongrats", "daisymask"}, {"Roomcurt"}, nullptr},
    {"Pushpostcard", "inside the open moon door", "Roommoon", {}, {"moondoor2"}, {"moondoor1"}, nullptr, nullptr,
     {"postcardBig"}, {}, nullptr},
    {"Pushpostcardclose", "read", "Roommoon", {}, {"postcardBig"}, {}, nullptr, nullptr, {}, {"postcardBig"}, nullptr},
    {"Pushlastcard", "on the final view", "Roomcongrats", {}, {}, {}, nullptr, nullptr, {"lastcardBig"}, {}, nullptr},
    {"Pushlastcardclose", "read", "Roomcongrats", {}, {"lastcardBig"}, {}, nullptr, nullptr, {}, {"lastcardBig"},
     nullptr},
};

TEST_F(SpaceFinaleTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kSpaceKeys);
}

// The pieces can go on in any order; the fourth placement sets "GotsetallH", not before.
TEST_F(SpaceFinaleTest, TheFourthPieceInAnyOrderCompletesTheLock) {
    struct Placement {
        const char* handler;
        const char* item;
    };
    const Placement red{"PushsetH1", "Hred"}, blue{"PushsetH2", "Hblu"}, pink{"PushsetH3", "Hpink"},
        confetti{"PushsetH4", "Hcon"};
    const std::vector<Placement> orders[] = {
        {red, blue, pink, confetti}, {confetti, pink, blue, red}, {pink, red, confetti, blue}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string("first ") + order.front().item);
        newGame();
        enter("Roompt2");
        call("Pushhappylock");
        for (std::size_t i = 0; i < order.size(); ++i) {
            hold(order[i].item);
            call(order[i].handler);
            EXPECT_EQ(gm_->has("GotsetallH"), i == 3) << "after " << order[i].item;
        }
    }
}

// --- the happy lock's six presses: H3 H1 H4 H2 H4 H1 ---

struct Presses {
    const char* name;
    std::vector<const char*> keys;
    std::vector<const char*> presses;
    Lines lines;
    bool opens;
};

const std::vector<const char*> kBothKeys = {"Gotpiece", "GotsetHred", "GotsetHblu", "GotsetHpink", "GotsetHcon",
                                            "GotsetallH"};
const std::vector<const char*> kRightOrder = {"PushH3", "PushH1", "PushH4", "PushH2", "PushH4", "PushH1"};

const Presses kHappyPresses[] = {
    {"the right order with both keys", kBothKeys, kRightOrder,
     {"step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "step6 true"}, true},
    // Without the cake piece only the first piece's restart line comes.
    {"the right order without the cake piece",
     {"GotsetHred", "GotsetHblu", "GotsetHpink", "GotsetHcon", "GotsetallH"},
     kRightOrder,
     {"ha1 true others false", "all false", "all false", "all false", "all false", "all false"},
     false},
    // Three pieces placed: the lock is not complete.
    {"the right order with three pieces", {"Gotpiece", "GotsetHred", "GotsetHblu", "GotsetHpink"}, kRightOrder,
     {"ha1 true others false", "all false", "all false", "all false", "all false", "all false"}, false},
    // A wrong press of the first piece leaves one step done: the order goes on from step 2.
    {"a stray first piece in the middle",
     kBothKeys,
     {"PushH3", "PushH1", "PushH4", "PushH3", "PushH1", "PushH4", "PushH2", "PushH4", "PushH1"},
     {"step1 true", "step2 true", "step3 true", "ha1 true others false", "step2 true", "step3 true", "step4 true",
      "step5 true", "step6 true"},
     true},
    // Any other wrong press loses the order.
    {"a wrong press of another piece",
     kBothKeys,
     {"PushH3", "PushH1", "PushH4", "PushH2", "PushH2", "PushH1"},
     {"step1 true", "step2 true", "step3 true", "step4 true", "all false", "all false"},
     false},
};

TEST_F(SpaceFinaleTest, TheHappyLockOpensOnlyOnItsOrderWithBothKeys) {
    for (const Presses& p : kHappyPresses) {
        SCOPED_TRACE(p.name);
        atHappyLock(p.keys);
        for (const char* press : p.presses) call(press);
        EXPECT_EQ(lines(), p.lines);
        EXPECT_EQ(gm_->has("Gothappylock"), p.opens);
        for (const char* o : {"unlock15", "happydoor2", "tocurtain"}) EXPECT_EQ(active(o), p.opens) << o;
        for (const char* o : {"happylock", "happydoor1", "mH1", "mH2", "mH3", "mH4", "tohappyart", "piece_item",
                              "knife_item"})
            EXPECT_EQ(active(o), !p.opens) << o;
        EXPECT_TRUE(active("happylockBig")) << "the panel stays open";
    }
}

TEST_F(SpaceFinaleTest, TheHappyLockUsesUpTheKnifeAndThePieceEvenWithTheKnifeSelected) {
    atHappyLock(kBothKeys);
    hold("knife");
    for (const char* press : kRightOrder) call(press);
    frame();
    EXPECT_FALSE(shown("knife_item"));
    EXPECT_FALSE(shown("piece_item"));
    EXPECT_TRUE(gm_->has("Gothappylock"));
}

// --- the curtain's six pulls: yellow orange purple purple orange purple ---

const std::vector<const char*> kRightPulls = {"PushtasselYEL", "PushtasselOR",  "PushtasselPUR",
                                              "PushtasselPUR", "PushtasselOR", "PushtasselPUR"};

TEST_F(SpaceFinaleTest, TheTasselsOpenTheCurtainOnlyInTheirOrder) {
    const Presses pulls[] = {
        {"the right order", {}, kRightPulls,
         {"step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "step6 true"}, true},
        {"a stray yellow in the middle",
         {},
         {"PushtasselYEL", "PushtasselOR", "PushtasselYEL", "PushtasselOR", "PushtasselPUR", "PushtasselPUR",
          "PushtasselOR", "PushtasselPUR"},
         {"step1 true", "step2 true", "cu1 true others false", "step2 true", "step3 true", "step4 true", "step5 true",
          "step6 true"},
         true},
        // Five pulls right, then a wrong one that is not the first tassel: all six flags go.
        {"a wrong pull after five",
         {},
         {"PushtasselYEL", "PushtasselOR", "PushtasselPUR", "PushtasselPUR", "PushtasselOR", "PushtasselOR"},
         {"step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "all false"},
         false},
        {"starting on the wrong tassel", {}, {"PushtasselOR", "PushtasselPUR"}, {"all false", "all false"}, false},
    };
    for (const Presses& p : pulls) {
        SCOPED_TRACE(p.name);
        newGame();
        enter("Roomcurt");
        log_.clear();
        for (const char* pull : p.presses) call(pull);
        EXPECT_EQ(lines(), p.lines);
        EXPECT_EQ(active("tocongrats"), p.opens);
        EXPECT_EQ(playing("curtAnim", "curtAnim"), p.opens);
        EXPECT_EQ(playing("tasselsAnim", "tasselsAnim"), p.opens);
        if (p.lines.back() == "all false") {
            for (bool GM::*flag : {&GM::cu1, &GM::cu2, &GM::cu3, &GM::cu4, &GM::cu5, &GM::cu6}) EXPECT_FALSE(gm_->*flag);
        }
    }
}

TEST_F(SpaceFinaleTest, EachTasselPlaysItsOwnClip) {
    const std::pair<const char*, const char*> tassels[] = {
        {"PushtasselOR", "tasselOR"}, {"PushtasselYEL", "tasselYEL"}, {"PushtasselPUR", "tasselPUR"}};
    const char* clips[] = {"tassetlOR", "tasselYEL", "tasselPUR"};
    enter("Roomcurt");
    for (int i = 0; i < 3; ++i) {
        call(tassels[i].first);
        EXPECT_TRUE(playing(tassels[i].second, clips[i])) << tassels[i].second;
    }
}

// The curtain's back is away for exactly the first second of the opening.
TEST_F(SpaceFinaleTest, TheCurtainsBackIsAwayForOneSecond) {
    enter("Roomcurt");
    for (const char* pull : kRightPulls) call(pull);
    EXPECT_FALSE(active("curtback"));
    play(0.95);
    EXPECT_FALSE(active("curtback"));
    play(0.1);
    EXPECT_TRUE(active("curtback"));
    EXPECT_TRUE(shown("tocongrats"));
}

// --- what a start-up puts right ---

TEST_F(SpaceFinaleTest, TheStartUpClearsThePressAndPullFlags) {
    for (bool GM::*flag : {&GM::ha1, &GM::ha2, &GM::ha3, &GM::ha4, &GM::ha5, &GM::ha6, &GM::cu1, &GM::cu2, &GM::cu3,
                           &GM::cu4, &GM::cu5, &GM::cu6})
        gm_->*flag = true;
    restart();
    for (bool GM::*flag : {&GM::ha1, &GM::ha2, &GM::ha3, &GM::ha4, &GM::ha5, &GM::ha6, &GM::cu1, &GM::cu2, &GM::cu3,
                           &GM::cu4, &GM::cu5, &GM::cu6})
        EXPECT_FALSE(gm_->*flag);
}

// The sunny cut a moment before the app ended lies open over the pink piece after the start;
// an uncut sunny stays whole.
TEST_F(SpaceFinaleTest, ACutSunnyIsOpenAfterAStart) {
    enter("Roomsunny");
    hold("knife");
    call("Pushcutsunny");
    play(0.2);
    restart();
    EXPECT_FALSE(active("cutsunny"));
    EXPECT_FLOAT_EQ(object("sunnyAnim").get<engine::Image>()->color.a, 0.0f) << "the whole sunny is gone";
    EXPECT_TRUE(shown("sunnyAnim_left"));
    EXPECT_TRUE(shown("sunnyAnim_right"));
    EXPECT_TRUE(shown("getpinkbtn"));
    const float cutLeft = object("sunnyAnim_left").localPosition().x;
    const float cutRight = object("sunnyAnim_right").localPosition().x;

    // As far apart as a cut that played to its end.
    newGame();
    enter("Roomsunny");
    EXPECT_TRUE(active("cutsunny"));
    EXPECT_FLOAT_EQ(object("sunnyAnim").get<engine::Image>()->color.a, 1.0f);
    EXPECT_FALSE(active("sunnyAnim_left"));
    hold("knife");
    call("Pushcutsunny");
    play(2.0);
    EXPECT_FLOAT_EQ(object("sunnyAnim_left").localPosition().x, cutLeft);
    EXPECT_FLOAT_EQ(object("sunnyAnim_right").localPosition().x, cutRight);
}

// A curtain opened a moment before the app ended stands open with its back and its doorway;
// a curtain never opened stays shut.
TEST_F(SpaceFinaleTest, AnOpenedCurtainIsOpenAfterAStart) {
    enter("Roomcurt");
    const float shutLeft = object("curtAnim_left").localPosition().x;
    const float shutRight = object("curtAnim_right").localPosition().x;
    for (const char* pull : kRightPulls) call(pull);
    play(0.3);
    restart();
    EXPECT_TRUE(shown("curtback"));
    EXPECT_TRUE(shown("tocongrats"));
    // Drawn open: each half stands well aside, as far as at the end of a whole opening.
    const float openLeft = object("curtAnim_left").localPosition().x;
    const float openRight = object("curtAnim_right").localPosition().x;
    EXPECT_LT(openLeft, shutLeft - 100);
    EXPECT_GT(openRight, shutRight + 100);
    EXPECT_FALSE(gm_->cu6);

    newGame();
    enter("Roomcurt");
    for (const char* pull : kRightPulls) call(pull);
    play(2.0);
    EXPECT_FLOAT_EQ(object("curtAnim_left").localPosition().x, openLeft);
    EXPECT_FLOAT_EQ(object("curtAnim_right").localPosition().x, openRight);

    newGame();
    enter("Roomcurt");
    EXPECT_FALSE(active("tocongrats"));
    EXPECT_FLOAT_EQ(object("curtAnim_left").localPosition().x, shutLeft);
}

// --- the things that drift ---

// Tilting the device (the arrow keys on a desktop) steers each stage's ship sideways at a pace
// a player sees; a ship steered over a control never takes its tap.
TEST_F(SpaceFinaleTest, TheShipsSteerVisiblyAndNeverTakeAControlsTap) {
    enter("Roomspace");
    device_.accel = {0.5f, 0, 0};
    float from = object("space1ship").position().x;
    play(1.0);
    EXPECT_NEAR(object("space1ship").position().x - from, 80, 8) << "half a tilt, a second";
    play(10);
    EXPECT_FLOAT_EQ(object("space1ship").position().x, 320) << "held at the edge of the view";
    device_.accel = {};

    struct Over {
        const char *ship, *control, *after;
    } overs[] = {{"space1ship", "space1fly", "space2"},
                 {"space2ship", "space2fly", "space3"},
                 {"space3ship", "space3moon", "Roommoon"}};
    for (const Over& o : overs) {
        SCOPED_TRACE(o.ship);
        object(o.ship).setPosition(object(o.control).position());
        frame();
        tap(o.control);
        EXPECT_TRUE(shown(o.after));
    }
}

// The satellite turns across the moon's sky with the gyroscope, stays in its box, and lets the
// door under it take its tap.
TEST_F(SpaceFinaleTest, TheSatelliteTurnsWithTheGyroscopeAndNeverTakesTheDoorsTap) {
    enter("Roommoon");
    device_.rotationRate = {0, 1.0f, 0};
    float from = object("moonsat").position().x;
    play(1.0);
    EXPECT_GT(object("moonsat").position().x - from, 10);
    play(30);
    EXPECT_FLOAT_EQ(object("moonsat").position().x, 160) << "held in the sky's box";
    device_.rotationRate = {};
    object("moonsat").setPosition({0, 600});
    frame();
    EXPECT_FLOAT_EQ(object("moonsat").position().y, 320) << "held in the sky's box";
    object("moonsat").setPosition(object("moondoor1").position());
    tap("moondoor1");
    EXPECT_TRUE(active("moondoor2"));
}

// The balloon on the final view follows the finger, inside its box, and lies under the card
// and the way to the title, which keep their taps wherever it is dragged.
TEST_F(SpaceFinaleTest, TheBalloonFollowsTheFingerInsideItsBoxAndLeavesTheCardItsTap) {
    enter("Roomcongrats");
    engine::SceneObject& balloon = object("Roomcongrats_balloon");
    engine::Vec2 from = balloon.position();
    engine().pointerDown(from, from);
    engine().pointerMove({100, 200}, {100, 200});
    frame();
    EXPECT_EQ(balloon.position(), (engine::Vec2{100, 200}));
    engine().pointerMove({600, 700}, {600, 700});
    frame();
    EXPECT_EQ(balloon.position(), (engine::Vec2{160, 320})) << "held in its box";
    engine().pointerUp({600, 700}, {600, 700});
    frame();

    balloon.setPosition(object("lastcard").position());
    tap("lastcard");
    EXPECT_TRUE(active("lastcardBig"));
}

}  // namespace
