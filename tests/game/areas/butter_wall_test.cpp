// The butter wall's chain, handler by handler: the yellow item spread, the crack's three taps
// and the key, the pink box opened and its slots turned, the daisy view's figures and their
// three tricks, the dollar, the car key and the trunk; and what a start-up makes of what the
// box shows, of the covers shown only for a few seconds, and of clips the app's end cut short.
// The player's paths are in tests/scripts/butter_wall/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

class ButterWallTest : public gametest::AreaTest {
protected:
    bool playing(const char* object, const char* clip) { return animation(object).isPlaying(clip); }
    // The box opened once, its inside on screen.
    void openBox() {
        gm_->setKey("Gotpinkbox");
        enter("Roompinkbox");
        call("Pushopenbox");
        frame();
    }
    // The box opened and one slot turned to a figure, then left for the daisy view.
    void chooseInBox(int slot, int figure) {
        openBox();
        turnTo(slot, figure);
        object("Roompinkbox").hide();
    }
    // Taps a slot's tap targets from its first figure until the wanted one shows.
    void turnTo(int slot, int figure) {
        for (int i = 0; i < figure; ++i) call(std::string("Pushpb") + char('0' + slot) + char('a' + i));
        frame();
    }
};

const std::vector<std::string> kAreaKeys = {"Gotyellow", "Gotkey",    "Gotpinkbox", "Gotdrunk",
                                            "Gotpopped", "Gotdollar", "Gotcarkey",  "Gottrunk"};

const Rule kRules[] = {
    // The butter wall.
    {"Pushgetyellow", "on the lunch table", "Roomlunchtable", {}, {}, {}, nullptr, nullptr, {"yellowBig", "yellow_item"},
     {"getyellow"}, "Gotyellow"},
    {"Pushsetyellow", "with the yellow item held", "Roombutterwall", {"Gotyellow"}, {}, {}, "yellow", nullptr,
     {"buttered", "tocrack"}, {"yellow_item", "setyellow", "but0", "butterback", "butterwallmini"}, nullptr},
    {"Pushsetyellow", "with an empty hand", "Roombutterwall", {}, {}, {}, nullptr, nullptr,
     {"setyellow", "but0", "butterback", "butterwallmini"}, {"buttered", "tocrack"}, nullptr},
    {"Pushsetyellow", "with the yellow item in the bar, not selected", "Roombutterwall", {"Gotyellow"},
     {"yellow_item"}, {}, nullptr, nullptr, {"yellow_item", "setyellow", "but0"}, {"buttered", "tocrack"}, nullptr},

    // The crack, tap by tap.
    {"Pushtapcrack1", "whole", "Roomcrack", {}, {}, {}, nullptr, nullptr, {"cr3", "cr2", "tapcrack2", "tapcrack3"},
     {"tapcrack1", "cr1"}, nullptr},
    {"Pushtapcrack2", "tapped once", "Roomcrack", {}, {"cr2"}, {"tapcrack1"}, nullptr, nullptr,
     {"cr3", "cr2", "cr1", "tapcrack3"}, {"tapcrack1", "tapcrack2"}, nullptr},
    {"Pushtapcrack3", "tapped twice", "Roomcrack", {}, {"cr2", "cr1"}, {"tapcrack1", "tapcrack2"}, nullptr, nullptr,
     {"getkey"}, {"cr3", "cr2", "cr1", "tapcrack3"}, nullptr},
    {"Pushgetkey", "in the broken crack", "Roomcrack", {}, {}, {"cr3", "tapcrack1", "tapcrack2", "tapcrack3"}, nullptr,
     nullptr, {"keyBig", "key_item"}, {"getkey"}, "Gotkey"},

    // The pink box.
    {"Pushopenbox", "with the key held", "Roompinkbox", {"Gotkey"}, {}, {}, "key", nullptr, {"pinklids", "boxinside"},
     {"key_item", "openbox", "pinklid1"}, "Gotpinkbox"},
    {"Pushopenbox", "with the key in the bar, not selected", "Roompinkbox", {"Gotkey"}, {"key_item"}, {}, nullptr,
     nullptr, {"openbox", "pinklid1", "key_item"}, {"pinklids", "boxinside"}, nullptr},
    {"Pushopenbox", "with an empty hand before it was opened", "Roompinkbox", {}, {}, {}, nullptr, nullptr,
     {"openbox", "pinklid1"}, {"pinklids", "boxinside"}, nullptr},
    {"Pushopenbox", "with an empty hand once opened", "Roompinkbox", {"Gotpinkbox"}, {}, {}, nullptr, nullptr,
     {"pinklids", "boxinside"}, {"openbox", "pinklid1"}, nullptr},

    // The drink: from either figure while the other is chosen too and the wine is held.
    {"Pushpinkmanf", "beside the bunny with the wine", "Roomdaisy", {}, {"pinkmanf", "bunnyf"}, {"bluemanf", "alienf"},
     "wine", &GameManager::bunnyon, {"drinkcover", "drinkcard"}, {"wine_item"}, "Gotdrunk"},
    {"Pushbunnyf", "beside the pink man with the wine", "Roomdaisy", {}, {"pinkmanf", "bunnyf"}, {"bluemanf", "alienf"},
     "wine", &GameManager::pinkmanon, {"drinkcover", "drinkcard"}, {"wine_item"}, "Gotdrunk"},
    {"Pushpinkmanf", "with the wine, the bunny not chosen", "Roomdaisy", {}, {"pinkmanf"}, {"bluemanf"}, "wine", nullptr,
     {"wine_item"}, {"drinkcover", "drinkcard"}, nullptr},
    {"Pushbunnyf", "with the wine, the pink man not chosen", "Roomdaisy", {}, {"bunnyf"}, {"alienf"}, "wine", nullptr,
     {"wine_item"}, {"drinkcover", "drinkcard"}, nullptr},
    {"Pushpinkmanf", "beside the bunny with an empty hand", "Roomdaisy", {}, {"pinkmanf", "bunnyf"},
     {"bluemanf", "alienf"}, nullptr, &GameManager::bunnyon, {}, {"drinkcover", "drinkcard"}, nullptr},

    // The bird pops a balloon chosen in the box, once.
    {"Pushbirdy", "with the balloon chosen", "Roomdaisy", {}, {"birdhousef", "balloonf"}, {"lampf", "mailboxf"}, nullptr,
     &GameManager::balloonon, {"balloonf"}, {}, "Gotpopped"},
    {"Pushbirdy", "with the mailbox chosen", "Roomdaisy", {}, {"birdhousef"}, {"lampf"}, nullptr, nullptr, {"mailboxf"},
     {"getcarkey"}, nullptr},
    {"Pushbirdy", "once popped", "Roomdaisy", {"Gotpopped"}, {"birdhousef", "balloonf"}, {"lampf", "mailboxf"}, nullptr,
     &GameManager::balloonon, {"balloonf_balloon"}, {}, nullptr},

    // What the figures bring, and the trunk.
    {"Pushgetdollar", "brought by the squirrel", "Roomdaisy", {}, {"squirrelf", "dollar", "getdollar"}, {"lampf"},
     nullptr, nullptr, {"dollar_item", "dollarBig"}, {"getdollar", "dollar"}, "Gotdollar"},
    {"Pushgetcarkey", "dropped by the balloon", "Roomdaisy", {"Gotpopped"}, {"balloonf", "carkey", "getcarkey"},
     {"mailboxf"}, nullptr, nullptr, {"carkey_item", "carkeyBig"}, {"getcarkey", "carkey"}, "Gotcarkey"},
    {"Pushsettrunkkey", "with the car key held", "Roomtrunk", {"Gotcarkey"}, {}, {}, "carkey", nullptr, {"trunkAnim"},
     {"carkey_item", "settrunkkey"}, "Gottrunk"},
    {"Pushsettrunkkey", "with an empty hand", "Roomtrunk", {}, {}, {}, nullptr, nullptr, {"settrunkkey"}, {}, nullptr},
    {"Pushsettrunkkey", "with the car key in the bar, not selected", "Roomtrunk", {"Gotcarkey"}, {"carkey_item"}, {},
     nullptr, nullptr, {"settrunkkey", "carkey_item"}, {}, nullptr},
};

TEST_F(ButterWallTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// --- the box's slots ---

// One turn of a slot: the tap target tapped, the figure it leaves and the one it brings, in the
// box and in the daisy view, and the figure flags after it.
struct Turn {
    const char* handler;
    const char* from;
    const char* to;
    const char* toTarget;
    bool pinkman, bunny, mailbox, balloon;
};
// From a new game every slot shows its first figure: only the mailbox flag is up.
const Turn kTurns[] = {
    {"Pushpb1a", "blueman", "ivoryman", "pb1b", false, false, true, false},
    {"Pushpb1b", "ivoryman", "pinkman", "pb1c", true, false, true, false},
    {"Pushpb1c", "pinkman", "yellowman", "pb1d", false, false, true, false},
    {"Pushpb1d", "yellowman", "blueman", "pb1a", false, false, true, false},
    {"Pushpb2a", "alien", "bunny", "pb2b", false, true, true, false},
    {"Pushpb2b", "bunny", "catman", "pb2c", false, false, true, false},
    {"Pushpb2c", "catman", "bear", "pb2d", false, false, true, false},
    {"Pushpb2d", "bear", "alien", "pb2a", false, false, true, false},
    {"Pushpb3a", "lamp", "tire", "pb3b", false, false, true, false},
    {"Pushpb3b", "tire", "birdhouse", "pb3c", false, false, true, false},
    {"Pushpb3c", "birdhouse", "squirrel", "pb3d", false, false, true, false},
    {"Pushpb3d", "squirrel", "lamp", "pb3a", false, false, true, false},
    {"Pushpb4a", "mailbox", "clock", "pb4b", false, false, false, false},
    {"Pushpb4b", "clock", "balloon", "pb4c", false, false, false, true},
    {"Pushpb4c", "balloon", "flag", "pb4d", false, false, false, false},
    {"Pushpb4d", "flag", "mailbox", "pb4a", false, false, true, false},
};

TEST_F(ButterWallTest, EachSlotTurnsThroughItsFourFiguresAndBackInTheBoxAndTheDaisyBed) {
    openBox();
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.handler);
        std::string fromTwin = std::string(t.from) + "f", toTwin = std::string(t.to) + "f";
        ASSERT_TRUE(active(t.from));
        call(t.handler);
        EXPECT_FALSE(active(t.from));
        EXPECT_FALSE(active(fromTwin.c_str()));
        EXPECT_FALSE(active(t.handler + 4));  // the tap target is named after its handler
        EXPECT_TRUE(active(t.to));
        EXPECT_TRUE(active(toTwin.c_str()));
        EXPECT_TRUE(active(t.toTarget));
        EXPECT_EQ(gm_->pinkmanon, t.pinkman);
        EXPECT_EQ(gm_->bunnyon, t.bunny);
        EXPECT_EQ(gm_->mailboxon, t.mailbox);
        EXPECT_EQ(gm_->balloonon, t.balloon);
    }
}

// The box's figures are saved; after a start the daisy bed shows the same ones and the flags
// follow them, so that a combination chosen before still works.
TEST_F(ButterWallTest, AfterAStartTheDaisyBedAndTheFlagsFollowTheBox) {
    struct Chosen {
        const char* when;
        int figures[4];
        std::vector<const char*> standing, away;
        bool pinkman, bunny, mailbox, balloon;
    } cases[] = {
        {"first figures", {0, 0, 0, 0}, {"bluemanf", "alienf", "lampf", "mailboxf"}, {"pinkmanf", "bunnyf", "balloonf"},
         false, false, true, false},
        {"pink man, bunny, squirrel, balloon", {2, 1, 3, 2}, {"pinkmanf", "bunnyf", "squirrelf", "balloonf"},
         {"bluemanf", "alienf", "lampf", "mailboxf"}, true, true, false, true},
        {"yellow man, bear, birdhouse, flag", {3, 3, 2, 3}, {"yellowmanf", "bearf", "birdhousef", "flagf"},
         {"pinkmanf", "bunnyf", "mailboxf", "balloonf"}, false, false, false, false},
    };
    for (const Chosen& c : cases) {
        SCOPED_TRACE(c.when);
        newGame();
        openBox();
        for (int slot = 0; slot < 4; ++slot) turnTo(slot + 1, c.figures[slot]);
        restart();
        for (const char* f : c.standing) EXPECT_TRUE(active(f)) << f;
        for (const char* f : c.away) EXPECT_FALSE(active(f)) << f;
        EXPECT_EQ(gm_->pinkmanon, c.pinkman);
        EXPECT_EQ(gm_->bunnyon, c.bunny);
        EXPECT_EQ(gm_->mailboxon, c.mailbox);
        EXPECT_EQ(gm_->balloonon, c.balloon);
    }
}

// --- the daisy view's clips ---

TEST_F(ButterWallTest, EachFigurePlaysItsOwnClip) {
    struct Clip {
        const char* handler;
        const char* figure;
        const char* clip;
        std::vector<const char*> keys;
        bool GameManager::*flag;
        bool value;
    } cases[] = {
        {"Pushbluemanf", "bluemanf", "bluemanAnim", {}, nullptr, false},
        {"Pushivorymanf", "ivorymanf", "ivorymanAnim", {}, nullptr, false},
        {"Pushyellowmanf", "yellowmanf", "yellowmanAnim", {}, nullptr, false},
        {"Pushalienf", "alienf", "alienAnim", {}, nullptr, false},
        {"Pushcatmanf", "catmanf", "catAnim", {}, nullptr, false},
        {"Pushbearf", "bearf", "bearAnim", {}, nullptr, false},
        {"Pushpinkmanf", "pinkmanf", "pinkmanAnim", {}, nullptr, false},
        {"Pushbunnyf", "bunnyf", "bunnyAnim", {}, nullptr, false},
        // The squirrel: the dollar from the mailbox until it is taken, then its own hop.
        {"Pushsquirrelf", "squirrelf", "sqAnim2", {}, &GameManager::mailboxon, true},
        {"Pushsquirrelf", "squirrelf", "sqAnim", {}, &GameManager::mailboxon, false},
        {"Pushsquirrelf", "squirrelf", "sqAnim", {}, &GameManager::dollaron, true},
        {"Pushsquirrelf", "squirrelf", "sqAnim3", {"Gotdollar"}, &GameManager::mailboxon, true},
        {"Pushsquirrelf", "squirrelf", "sqAnim3", {"Gotdollar"}, &GameManager::mailboxon, false},
        // The bird flies whatever slot 4 shows; the balloon bursts only the first time.
        {"Pushbirdy", "birdhousef", "birdhouseAnim", {}, nullptr, false},
        {"Pushbirdy", "balloonf", "balloonAnim", {}, &GameManager::balloonon, true},
    };
    for (const Clip& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + c.clip);
        newGame();
        for (const char* k : c.keys) gm_->setKey(k);
        enter("Roomdaisy");
        if (c.flag) gm_->*c.flag = c.value;
        call(c.handler);
        EXPECT_TRUE(playing(c.figure, c.clip));
    }
}

TEST_F(ButterWallTest, ThePoppedBalloonBurstsOnceAndDropsTheCarKey) {
    enter("Roomdaisy");
    gm_->balloonon = true;
    object("balloonf").show();
    call("Pushbirdy");
    play(1.5);
    EXPECT_FALSE(active("balloonf_balloon"));
    EXPECT_TRUE(shown("getcarkey"));
    call("Pushbirdy");
    EXPECT_FALSE(playing("balloonf", "balloonAnim"));
    EXPECT_TRUE(playing("birdhousef", "birdhouseAnim"));
    EXPECT_TRUE(shown("getcarkey"));
}

// --- what a start-up puts right ---

// The covers shown for a few seconds come back as the seconds would have left them.
TEST_F(ButterWallTest, ACoverShownForAFewSecondsIsGoneAfterAStartInThem) {
    enter("Roombutterwall");
    hold("yellow");
    call("Pushsetyellow");
    play(1.0);
    EXPECT_FALSE(active("butterback"));
    restart();
    EXPECT_TRUE(shown("butterback"));
    EXPECT_TRUE(active("buttered"));
    EXPECT_FALSE(active("butterAnim_knife"));

    newGame();
    openBox();
    turnTo(1, 2);
    turnTo(2, 1);
    enter("Roomdaisy");
    object("Roompinkbox").hide();
    hold("wine");
    call("Pushpinkmanf");
    play(1.0);
    EXPECT_TRUE(shown("drinkcover"));
    restart();
    EXPECT_FALSE(active("drinkcover"));
    EXPECT_TRUE(shown("drinkcard"));
    EXPECT_TRUE(gm_->has("Gotdrunk"));
}

TEST_F(ButterWallTest, TheCoversGoAfterTheirSeconds) {
    enter("Roombutterwall");
    hold("yellow");
    call("Pushsetyellow");
    play(2.9);
    EXPECT_FALSE(active("butterback"));
    play(0.2);
    EXPECT_TRUE(active("butterback"));

    newGame();
    enter("Roomdaisy");
    object("pinkmanf").show();
    object("bunnyf").show();
    gm_->bunnyon = true;
    hold("wine");
    call("Pushpinkmanf");
    play(3.9);
    EXPECT_TRUE(active("drinkcover"));
    play(0.2);
    EXPECT_FALSE(active("drinkcover"));
    EXPECT_TRUE(active("drinkcard"));
}

// A clip cut short by the app's end that brings a pickup or opens something for good: after the
// start its end state is there, from the keys.
TEST_F(ButterWallTest, AfterAStartTheEndOfEachCutClipIsThere) {
    // The balloon popped a moment ago: burst, the car key lying there.
    chooseInBox(4, 2);
    enter("Roomdaisy");
    call("Pushbirdy");
    play(0.3);
    restart();
    EXPECT_FALSE(active("balloonf_balloon"));
    EXPECT_TRUE(shown("getcarkey"));
    EXPECT_TRUE(shown("carkey"));
    call("Pushgetcarkey");
    frame();
    restart();
    EXPECT_FALSE(active("getcarkey"));
    EXPECT_FALSE(active("carkey"));

    // The trunk opened a moment ago: the lid is up.
    newGame();
    gm_->setKey("Gotcarkey");
    enter("Roomtrunk");
    hold("carkey");
    call("Pushsettrunkkey");
    play(0.3);
    restart();
    expectAt("trunkAnim", 0, 230);
    EXPECT_FALSE(active("settrunkkey"));

    // The squirrel had brought the dollar out: it still lies there until taken.
    newGame();
    chooseInBox(3, 3);
    enter("Roomdaisy");
    call("Pushsquirrelf");
    play(1.3);
    ASSERT_TRUE(shown("getdollar"));
    restart();
    EXPECT_TRUE(shown("getdollar"));
    EXPECT_TRUE(shown("dollar"));

    // Half way down the trunk: back on its branch, and a tap fetches the dollar again.
    newGame();
    chooseInBox(3, 3);
    enter("Roomdaisy");
    call("Pushsquirrelf");
    play(0.6);
    restart();
    EXPECT_TRUE(active("sq1"));
    EXPECT_FALSE(active("sq3"));
    expectAt("sq1", -256, 245);
    EXPECT_FALSE(active("getdollar"));
    call("Pushsquirrelf");
    EXPECT_TRUE(playing("squirrelf", "sqAnim2"));
}

}  // namespace
