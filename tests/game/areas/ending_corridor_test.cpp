// The threads that meet before the party, handler by handler: the wine, the spice jar and its
// lock's key, the vending machine before and after the dollar, the bowl and its whisk, the
// recipe, the record and the way into the ending corridor with the secret hints, the corridor's
// door and desk, the birthday item, the party room's ways in and the card with the girl's arm;
// and what a start-up makes of clips cut short in the bowl and of the birthday item found.
// The player's paths are in tests/scripts/ending_corridor/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;

using EndingCorridorTest = gametest::AreaTest;

const std::vector<std::string> kAreaKeys = {"Gotwine",     "Gotspice",     "Gotsetmoney",   "Gotvm",       "Gotkindness",
                                            "Gotsetkind",  "Gotsetspice",  "Gotsetsmile",   "Gotrecord",   "Gotsetrecord",
                                            "Gotplayrecord", "Gotbirthday", "Gotfridgepass"};

const Rule kRules[] = {
    {"Pushgetwine", "on the bowl's shelf", "Roombowl", {}, {}, {}, nullptr, nullptr, {"wine_item", "wineBig"},
     {"getwine"}, "Gotwine"},

    // The spice jar opens only once its lock is open, and opens empty once the spice is taken.
    {"Pushspicelid1", "before its lock is open", "Roomcart", {}, {}, {}, nullptr, nullptr, {"spicelid1"},
     {"spicelid2", "getspice"}, nullptr},
    {"Pushspicelid1", "with its lock open", "Roomcart", {"Gotspicelock"}, {}, {}, nullptr, nullptr,
     {"spicelid2", "getspice"}, {"spicelid1"}, nullptr},
    {"Pushspicelid1", "with its lock open, the spice taken", "Roomcart", {"Gotspicelock", "Gotspice"}, {}, {},
     nullptr, nullptr, {"spicelid2"}, {"spicelid1", "getspice"}, nullptr},
    {"Pushgetspice", "in the open jar", "Roomcart", {"Gotspicelock"}, {"spicelid2", "getspice"}, {"spicelid1"},
     nullptr, nullptr, {"spiceBig", "spice_item", "spicelid2"}, {"getspice"}, "Gotspice"},

    // The vending machine takes the dollar only from the hand, and drops the kindness once paid.
    {"Pushsetmoney", "with the dollar held", "Roomvm", {"Gotdollar"}, {}, {}, "dollar", nullptr,
     {"pressvm", "vmbtn2", "vmAnim"}, {"dollar_item", "setmoney", "vmbtn1"}, "Gotsetmoney"},
    {"Pushsetmoney", "with an empty hand", "Roomvm", {}, {}, {}, nullptr, nullptr, {"setmoney", "vmbtn1"},
     {"pressvm", "vmbtn2", "vmAnim"}, nullptr},
    {"Pushsetmoney", "with the dollar in the bar, not selected", "Roomvm", {"Gotdollar"}, {"dollar_item"}, {},
     nullptr, nullptr, {"setmoney", "vmbtn1", "dollar_item"}, {"pressvm", "vmbtn2"}, nullptr},
    {"Pushsetmoney", "with the smile held", "Roomvm", {"Gotsmile"}, {}, {}, "smile", nullptr,
     {"setmoney", "vmbtn1", "smile_item"}, {"pressvm", "vmbtn2"}, nullptr},
    {"Pushpressvm", "once paid", "Roomvm", {"Gotsetmoney"}, {"pressvm", "vmbtn2", "vmAnim"}, {"setmoney", "vmbtn1"},
     nullptr, nullptr, {"getkindness", "kindness", "vmbtn1"}, {"pressvm", "vmbtn2"}, "Gotvm"},
    {"Pushgetkindness", "dropped in the tray", "Roomvm", {"Gotvm"}, {"getkindness", "kindness"}, {}, nullptr, nullptr,
     {"kindnessBig", "kindness_item"}, {"getkindness", "kindness"}, "Gotkindness"},

    // The bowl: each ingredient from the hand, nothing else; the tap target goes with the third.
    {"Pushaddbowl", "with the kindness held", "Roombowl", {"Gotkindness"}, {}, {}, "kindness", nullptr, {"addbowl"},
     {"kindness_item"}, "Gotsetkind"},
    {"Pushaddbowl", "with the spice held", "Roombowl", {"Gotspice"}, {}, {}, "spice", nullptr, {"addbowl"},
     {"spice_item"}, "Gotsetspice"},
    {"Pushaddbowl", "with the smile held", "Roombowl", {"Gotsmile"}, {}, {}, "smile", nullptr, {"addbowl"},
     {"smile_item"}, "Gotsetsmile"},
    {"Pushaddbowl", "with the wine held", "Roombowl", {"Gotwine"}, {}, {}, "wine", nullptr, {"addbowl", "wine_item"},
     {}, nullptr},
    {"Pushaddbowl", "with an empty hand", "Roombowl", {}, {}, {}, nullptr, nullptr, {"addbowl"}, {}, nullptr},
    {"Pushaddbowl", "with the kindness in the bar, not selected", "Roombowl", {"Gotkindness"}, {"kindness_item"}, {},
     nullptr, nullptr, {"addbowl", "kindness_item"}, {}, nullptr},
    {"Pushaddbowl", "with the kindness last", "Roombowl", {"Gotsetspice", "Gotsetsmile"}, {}, {}, "kindness", nullptr,
     {}, {"addbowl", "kindness_item"}, "Gotsetkind"},
    {"Pushaddbowl", "with the spice last", "Roombowl", {"Gotsetkind", "Gotsetsmile"}, {}, {}, "spice", nullptr, {},
     {"addbowl", "spice_item"}, "Gotsetspice"},
    {"Pushaddbowl", "with the smile last", "Roombowl", {"Gotsetkind", "Gotsetspice"}, {}, {}, "smile", nullptr, {},
     {"addbowl", "smile_item"}, "Gotsetsmile"},

    // The whisk works only on a full bowl.
    {"Pushwhisk2", "with all three in", "Roombowl", {"Gotsetkind", "Gotsetspice", "Gotsetsmile"}, {}, {}, nullptr,
     nullptr, {"bowlAnim", "rec6", "getrecord"}, {"kindnessAnim", "spiceAnim", "smileAnim"}, nullptr},
    {"Pushwhisk2", "without the kindness", "Roombowl", {"Gotsetspice", "Gotsetsmile"}, {}, {}, nullptr, nullptr,
     {"kindnessAnim", "spiceAnim", "smileAnim"}, {"bowlAnim"}, nullptr},
    {"Pushwhisk2", "without the spice", "Roombowl", {"Gotsetkind", "Gotsetsmile"}, {}, {}, nullptr, nullptr,
     {"kindnessAnim", "spiceAnim", "smileAnim"}, {"bowlAnim"}, nullptr},
    {"Pushwhisk2", "without the smile", "Roombowl", {"Gotsetkind", "Gotsetspice"}, {}, {}, nullptr, nullptr,
     {"kindnessAnim", "spiceAnim", "smileAnim"}, {"bowlAnim"}, nullptr},
    {"Pushrecipe", "beside the bowl", "Roombowl", {}, {}, {}, nullptr, nullptr, {"simplyBig"}, {}, nullptr},
    {"Pushrecipeclose", "read", "Roombowl", {}, {"simplyBig"}, {}, nullptr, nullptr, {}, {"simplyBig"}, nullptr},
    {"Pushgetrecord", "in the finished bowl", "Roombowl", {}, {"bowlAnim"}, {"addbowl"}, nullptr, nullptr,
     {"recordBig", "record_item"}, {"getrecord", "rec6"}, "Gotrecord"},

    // The record player takes the pink record only from the hand; played, it opens the way on.
    {"Pushblkrec", "with the record held", "Roomrecord", {"Gotrecord"}, {}, {}, "record", nullptr,
     {"pinkrec", "simpAnim", "moverec", "toending", "pinkmini", "blkmini", "pinkmic"},
     {"record_item", "blackrec", "startrec"}, "Gotsetrecord"},
    {"Pushblkrec", "with an empty hand", "Roomrecord", {}, {}, {}, nullptr, nullptr, {"blackrec", "startrec"},
     {"pinkrec", "toending", "pinkmini"}, nullptr},
    {"Pushblkrec", "with the record in the bar, not selected", "Roomrecord", {"Gotrecord"}, {"record_item"}, {},
     nullptr, nullptr, {"blackrec", "startrec", "record_item"}, {"pinkrec", "toending"}, nullptr},
    {"Pushtoending", "with the pink record on, the hints opened by a video", "Roomrecord", {"Gotsetrecord"},
     {"toending", "pinkrec"}, {"hinttop", "blackrec"}, nullptr, nullptr,
     {"minilastdoor", "miclastdoor", "hinttop", "secretpanel", "hintp2"}, {"toending", "hintp1"}, "Gotplayrecord"},

    // The corridor and the desk.
    {"Pushlastdoor", "shut", "Roomlast", {"Gotplayrecord"}, {}, {}, nullptr, nullptr, {"lastdoor"}, {}, nullptr},
    {"Pushtodesk", "through the open door", "Roomlast", {"Gotplayrecord"}, {"lastdoor"}, {}, nullptr, nullptr,
     {"Roomlast2"}, {"Roomlast"}, nullptr},
    {"Pushgetbirthday", "on the desk", "Roomlast2", {"Gotplayrecord"}, {}, {}, nullptr, nullptr,
     {"birthdayBig", "birthday_item", "fridge2"}, {"getbirthday", "tate", "fridge1"}, "Gotbirthday"},
    {"Pushbday1", "its first side up", "Roomlast2", {}, {}, {}, nullptr, nullptr, {"bday2"}, {"bday1"}, nullptr},
    {"Pushbday2", "its second side up", "Roomlast2", {}, {"bday2"}, {"bday1"}, nullptr, nullptr, {"bday1"}, {"bday2"},
     nullptr},

    // The party room: out of the car, and back from the cake holder and the walls beside it.
    {"Pushtoparty", "from the car", "Roomelevator4", {"Gotsetparty"}, {}, {}, nullptr, nullptr, {"Roomparty"},
     {"Roomelevator4", "Roomcakeholder", "Roompt1", "Roompt3"}, nullptr},
    {"Pushtoparty", "from the first wall with its happy picture up", "Roompt1", {"Gotsetparty"}, {"hb1"}, {}, nullptr,
     nullptr, {"Roomparty"}, {"Roompt1", "hb1", "Roomelevator4", "Roomcakeholder", "Roompt3"}, nullptr},
    {"Pushtoparty", "from the cake holder", "Roomcakeholder", {"Gotsetparty"}, {}, {}, nullptr, nullptr,
     {"Roomparty"}, {"Roomcakeholder", "Roompt1", "Roompt3"}, nullptr},
    {"Pushtoparty", "from the third wall", "Roompt3", {"Gotsetparty"}, {}, {}, nullptr, nullptr, {"Roomparty"},
     {"Roompt3", "Roompt1", "Roomcakeholder"}, nullptr},

    // The card, read large and turned, and the girl's arm, which counts whichever side is up.
    {"Pushseecard", "on the table", "Roomcakeholder", {}, {}, {}, nullptr, nullptr, {"cardBig", "card1"}, {"card2"},
     nullptr},
    {"Pushseecardclose", "read", "Roomcakeholder", {}, {"cardBig"}, {}, nullptr, nullptr, {}, {"cardBig"}, nullptr},
    {"Pushcard1", "its front up", "Roomcakeholder", {}, {"cardBig"}, {}, nullptr, nullptr, {"card2"}, {"card1"},
     nullptr},
    {"Pushcard2", "its inside up", "Roomcakeholder", {}, {"cardBig", "card2"}, {"card1"}, nullptr, nullptr, {"card1"},
     {"card2"}, nullptr},
    {"Pushmovearm", "with the card never turned", "Roomcakeholder", {}, {"cardgirl", "armmask", "movearm"}, {},
     nullptr, nullptr, {"dollcover", "cardgirl", "card1"}, {"movearm", "card2"}, "Gotfridgepass"},
    {"Pushmovearm", "with the card's inside up", "Roomcakeholder", {}, {"cardgirl", "armmask", "movearm", "card2"},
     {"card1"}, nullptr, nullptr, {"dollcover", "card2"}, {"movearm"}, "Gotfridgepass"},
};

TEST_F(EndingCorridorTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// The ingredient's own clip plays with each, and only the kindness sets the whisk going.
TEST_F(EndingCorridorTest, EachIngredientPoursItselfInAndOnlyTheKindnessStirs) {
    struct Pour {
        const char* item;
        const char* carrier;
        bool stirs;
    } pours[] = {{"kindness", "kindnessAnim", true}, {"spice", "spiceAnim", false}, {"smile", "smileAnim", false}};
    for (const Pour& p : pours) {
        SCOPED_TRACE(p.item);
        newGame();
        enter("Roombowl");
        hold(p.item);
        call("Pushaddbowl");
        EXPECT_TRUE(animation(p.carrier).isPlaying(p.carrier));
        EXPECT_EQ(animation("whiskAnim").isPlaying("whiskAnim"), p.stirs);
    }
}

// Whisking again replays both clips and changes nothing else.
TEST_F(EndingCorridorTest, WhiskingTwiceReplaysTheClipsAndNothingMore) {
    for (const char* k : {"Gotsetkind", "Gotsetspice", "Gotsetsmile"}) gm_->setKey(k);
    enter("Roombowl");
    call("Pushwhisk2");
    play(2.0);
    EXPECT_FALSE(animation("whiskAnim").isPlaying("whiskAnim2"));
    call("Pushwhisk2");
    EXPECT_TRUE(animation("whiskAnim").isPlaying("whiskAnim2"));
    EXPECT_TRUE(animation("bowlAnim").isPlaying("bowlAnim"));
    EXPECT_TRUE(active("bowlAnim"));
    EXPECT_TRUE(active("getrecord"));
    EXPECT_FALSE(active("kindnessAnim"));
}

// --- what a start-up puts right ---

// What the bowl holds is drawn as the clips leave it, also when the app ended while it poured.
TEST_F(EndingCorridorTest, AfterAStartTheBowlShowsWhatWentIn) {
    enter("Roombowl");
    hold("kindness");
    call("Pushaddbowl");
    frame();
    restart();
    EXPECT_TRUE(active("addbowl"));
    EXPECT_FLOAT_EQ(object("kindnessAnim").get<engine::Image>()->color.a, 1.f);
    EXPECT_FLOAT_EQ(object("spiceAnim").get<engine::Image>()->color.a, 0.f);

    // All three in and whisked a moment ago: the finished bowl stands drawn, the record in it.
    newGame();
    for (const char* k : {"Gotsetkind", "Gotsetspice", "Gotsetsmile"}) gm_->setKey(k);
    enter("Roombowl");
    call("Pushwhisk2");
    play(0.2);
    restart();
    EXPECT_FALSE(active("addbowl"));
    EXPECT_TRUE(shown("bowlAnim"));
    EXPECT_FLOAT_EQ(object("bowlAnim").get<engine::Image>()->color.a, 1.f);
    EXPECT_TRUE(shown("getrecord"));
}

// Every start shows the party fridge's picture as "Gotbirthday" says: before it the plain one.
TEST_F(EndingCorridorTest, TheFridgesPictureFollowsTheBirthdayItemFromEveryStart) {
    restart();
    EXPECT_TRUE(active("fridge1"));
    EXPECT_FALSE(active("fridge2"));
    restartWith({"Gotopening", "Gotbirthday"});
    EXPECT_FALSE(active("fridge1"));
    EXPECT_TRUE(active("fridge2"));
}

// The girl leaves with the doll, her lifted arm too; put back, she stands with it down again
// and the arm can be moved once more.
TEST_F(EndingCorridorTest, TheLiftedArmGoesWithTheDollAndComesBackDown) {
    gm_->setKey("Gotdoll");
    enter("Roomdollhouse");
    hold("doll");
    call("Pushsetpinkdoll");
    call("Pushmovearm");
    EXPECT_TRUE(active("dollcover"));
    call("Pushgetpinkdoll");
    EXPECT_FALSE(active("dollcover"));
    EXPECT_FALSE(active("movearm"));
    hold("doll");
    call("Pushsetpinkdoll");
    EXPECT_TRUE(active("movearm"));
    EXPECT_FALSE(active("dollcover"));
    call("Pushmovearm");
    EXPECT_TRUE(active("dollcover"));
    EXPECT_TRUE(gm_->has("Gotfridgepass"));
}

// Once the second set is there, the tabs switch between the sets; each keeps its page.
TEST_F(EndingCorridorTest, TheFirstSetStaysOneTabAwayFromTheSecond) {
    call("Pushtohint2");
    gm_->setKey("Gotsetrecord");
    enter("Roomrecord");
    object("toending").show();
    call("Pushtoending");
    EXPECT_FALSE(active("hintp1"));
    call("Pushtofirsthints");
    EXPECT_TRUE(active("hintp1"));
    EXPECT_FALSE(active("hintp2"));
    EXPECT_TRUE(active("hint2"));
    EXPECT_FALSE(active("hint1"));
    call("Pushtosecrethints");
    EXPECT_FALSE(active("hintp1"));
    EXPECT_TRUE(active("hintp2"));
    EXPECT_TRUE(active("secretpanel"));
    // The first set read, the app ends: the start brings the second set back.
    call("Pushtofirsthints");
    frame();
    restart();
    EXPECT_FALSE(active("hintp1"));
    EXPECT_TRUE(active("hintp2"));
}

}  // namespace
