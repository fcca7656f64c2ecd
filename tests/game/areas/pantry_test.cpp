// The pantry's rules, handler by handler: what each tap shows, hides and records under each
// of its conditions, the butter lid's two places, and the kitchen's way back shutting the
// pantry door. The button locks' orders and the player's paths are in tests/scripts/pantry/.
#include <string>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;

// Adds nothing to AreaTest. It exists to give the pantry's tests a suite name of their own, and
// shared members such as gm_ come from the base.
class PantryTest : public gametest::AreaTest {};

// A row reads: handler, wording for the case, room, keys set beforehand, objects shown and hidden
// beforehand, item held, a field left null throughout, then what must be showing, what must be
// hidden, and the key recorded or null. A door or cabinet is a closed set and an open set of
// objects that swap. A row that starts from the open state therefore names both, the open set as
// shown and the closed set as hidden. Locked things get two rows: Pushpanknob with no key must
// leave pandoor1 and panknob showing, and with Gotpanlock it must show pandoor2 and topantry
// instead.
const Rule kRules[] = {
    {"Pushtomason", "from the pantry", "Roompantry", {}, {}, {}, nullptr, nullptr, {"Roommason"}, {"Roompantry"},
     "Gotmason"},
    {"Pushpanknob", "before the pantry lock", "Roompantrydoor", {}, {}, {}, nullptr, nullptr, {"pandoor1", "panknob"},
     {"pandoor2", "topantry"}, nullptr},
    {"Pushpanknob", "with the pantry lock open", "Roompantrydoor", {"Gotpanlock"}, {}, {}, nullptr, nullptr,
     {"pandoor2", "topantry"}, {"pandoor1", "panknob"}, nullptr},
    {"Pushpandoor2", "on the open door", "Roompantrydoor", {}, {"pandoor2", "topantry"}, {"pandoor1", "panknob"},
     nullptr, nullptr, {"pandoor1", "panknob"}, {"pandoor2", "topantry"}, nullptr},
    {"Pushpancabiknob", "on cabinet 1", "Roompantry", {}, {}, {}, nullptr, nullptr, {"pancabiopen1"},
     {"cabi1", "cabi1knob"}, nullptr},
    {"Pushpancabiopen1", "on the open cabinet 1", "Roompantry", {}, {"pancabiopen1"}, {"cabi1", "cabi1knob"}, nullptr,
     nullptr, {"cabi1", "cabi1knob"}, {"pancabiopen1"}, nullptr},
    {"Pushgetbac", "in the open cabinet 1", "Roompantry", {}, {"pancabiopen1"}, {"cabi1", "cabi1knob"}, nullptr,
     nullptr, {"bacBig", "bac_item"}, {"getbac"}, "Gotbac"},
    {"Pushsetvac", "holding the vacuum", "Roomkitart", {}, {}, {}, "bac", nullptr, {"kitartmini2"},
     {"bac_item", "kitartmini1", "setvac"}, "Gotclean"},
    {"Pushsetvac", "holding nothing", "Roomkitart", {}, {}, {}, nullptr, nullptr, {"kitartmini1", "setvac"},
     {"kitartmini2"}, nullptr},
    {"Pushsetvac", "with the vacuum in the bar but the fish held", "Roomkitart", {}, {"bac_item"}, {}, "fish", nullptr,
     {"kitartmini1", "setvac", "bac_item"}, {"kitartmini2"}, nullptr},
    {"Pushpancabilock", "on cabinet 2's lock", "Roompantry", {}, {}, {}, nullptr, nullptr, {"pancabilockBig"}, {},
     nullptr},
    {"Pushpancabilockclose", "on its panel", "Roompantry", {}, {"pancabilockBig"}, {}, nullptr, nullptr, {},
     {"pancabilockBig"}, nullptr},
    {"Pushpancabiknob2", "before cabinet 2's lock", "Roompantry", {}, {}, {}, nullptr, nullptr, {"cabi2", "cabi2knob"},
     {"pancabiopen2"}, nullptr},
    {"Pushpancabiknob2", "with cabinet 2's lock open", "Roompantry", {"Gotpancabilock"}, {}, {}, nullptr, nullptr,
     {"pancabiopen2"}, {"cabi2", "cabi2knob"}, nullptr},
    {"Pushpancabiopen2", "on the open cabinet 2", "Roompantry", {}, {"pancabiopen2"}, {"cabi2", "cabi2knob"}, nullptr,
     nullptr, {"cabi2", "cabi2knob"}, {"pancabiopen2"}, nullptr},
    {"Pushgethand", "in the open cabinet 2", "Roompantry", {}, {"pancabiopen2"}, {"cabi2", "cabi2knob"}, nullptr,
     nullptr, {"handBig", "hand_item"}, {"gethand"}, "Gothand"},
    {"Pushcutlock", "on the cut door's lock", "Roompantry", {}, {}, {}, nullptr, nullptr, {"cutlockBig"}, {}, nullptr},
    {"Pushcutlockclose", "on its panel", "Roompantry", {}, {"cutlockBig"}, {}, nullptr, nullptr, {}, {"cutlockBig"},
     nullptr},
    {"Pushopencutdoor", "before the cut door's lock", "Roompantry", {}, {}, {}, nullptr, nullptr,
     {"cutdoor1", "opencutdoor"}, {"cutdoor2"}, nullptr},
    {"Pushopencutdoor", "with the cut door's lock open", "Roompantry", {"Gotcutlock"}, {}, {}, nullptr, nullptr,
     {"cutdoor2"}, {"cutdoor1", "opencutdoor"}, nullptr},
    {"Pushcutdoor2", "on the open cut door", "Roompantry", {}, {"cutdoor2"}, {"cutdoor1", "opencutdoor"}, nullptr,
     nullptr, {"cutdoor1", "opencutdoor"}, {"cutdoor2"}, nullptr},
    {"Pushgeteye", "behind the open cut door", "Roompantry", {}, {"cutdoor2"}, {"cutdoor1", "opencutdoor"}, nullptr,
     nullptr, {"eyeBig", "eye_item"}, {"geteye"}, "Goteye"},
    {"Pushopenliddoor", "before the lid lock", "Roompantry", {}, {}, {}, nullptr, nullptr, {"liddoor1", "openliddoor"},
     {"liddoor2"}, nullptr},
    {"Pushopenliddoor", "with the lid lock open", "Roompantry", {"Gotlidlock"}, {}, {}, nullptr, nullptr, {"liddoor2"},
     {"liddoor1", "openliddoor"}, nullptr},
    {"Pushliddoor2", "on the open lid door", "Roompantry", {}, {"liddoor2"}, {"liddoor1", "openliddoor"}, nullptr,
     nullptr, {"liddoor1", "openliddoor"}, {"liddoor2"}, nullptr},
    {"Pushgetlips", "behind the open lid door", "Roompantry", {}, {"liddoor2"}, {"liddoor1", "openliddoor"}, nullptr,
     nullptr, {"lipsBig", "lips_item"}, {"getlips"}, "Gotlips"},
    {"Pushcocktail1", "on the closed card", "Roompantry", {}, {}, {}, nullptr, nullptr,
     {"cocktail2", "openlid", "closecocktail"}, {"cocktail1", "lidpage"}, nullptr},
    {"Pushclosecocktail", "with the flap showing", "Roompantry", {}, {"cocktail2", "openlid", "closecocktail"},
     {"cocktail1"}, nullptr, nullptr, {"cocktail1"}, {"cocktail2", "closecocktail", "openlid", "lidpage"}, nullptr},
    {"Pushclosecocktail", "with the page under the flap showing", "Roompantry", {},
     {"cocktail2", "lidpage", "closecocktail"}, {"cocktail1"}, nullptr, nullptr, {"cocktail1"},
     {"cocktail2", "closecocktail", "openlid", "lidpage"}, nullptr},
    {"Pushopenlid", "on the flap", "Roompantry", {}, {"cocktail2", "openlid", "closecocktail"}, {"cocktail1"}, nullptr,
     nullptr, {"lidpage", "cocktail2"}, {"openlid"}, nullptr},
    {"Pushlidpage", "on the page", "Roompantry", {}, {"cocktail2", "lidpage", "closecocktail"}, {"cocktail1"}, nullptr,
     nullptr, {"openlid", "cocktail2"}, {"lidpage"}, nullptr},
    {"Pushkitpaper1", "on the roll", "Roompantry", {}, {}, {}, nullptr, nullptr, {"kitpaper2"}, {"kitpaper1"}, nullptr},
    {"Pushkitpaper2", "on the paper pulled off", "Roompantry", {}, {"kitpaper2"}, {"kitpaper1"}, nullptr, nullptr,
     {"kitpaper1"}, {"kitpaper2"}, nullptr},
};

// Runs the whole table as one test, so a new rule needs only a new row. The wording in a row's
// second field tells apart rows that share a handler, such as the three for Pushsetvac: vacuum
// held, nothing held, and fish held while the vacuum lies in the bar.
TEST_F(PantryTest, EachHandlerDoesWhatItsConditionSays) {
    // The keys listed are the six that rows record, plus three lock keys that rows start from. A
    // row that records a new key needs that key added here too.
    for (const Rule& r : kRules)
        check(r, {"Gotmason", "Gotbac", "Gotclean", "Gotpancabilock", "Gothand", "Gotcutlock", "Goteye", "Gotlidlock",
                  "Gotlips"});
}

// With its flag clear the lid lifts to (-70.4, -87) and the flag is set; with it set the lid
// goes back down to (-70.4, -153.7) and the flag clears.
TEST_F(PantryTest, TheButterLidLiftsAndGoesBackDown) {
    enter("Roompantry");
    // Four taps make two full round trips, so each direction is tried twice. The second lift
    // starts from where the first lowering ended, which would show up a lid that crept a little
    // with each move.
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        call("Pushbutterlid");
        // Odd taps lift and even taps lower: tap 1 gives 1 % 2 == 1, so y must be -87, and tap 2
        // gives 0, so y must be -153.7. This holds only because the test begins with the flag
        // clear.
        bool lifted = tap % 2 == 1;
        // The lid moves straight up and down, so x must be the same after every tap. The
        // comparison allows for float rounding, since -70.4 has no exact float value.
        EXPECT_FLOAT_EQ(object("butterlid").localPosition().x, -70.4f);
        EXPECT_FLOAT_EQ(object("butterlid").localPosition().y, lifted ? -87.f : -153.7f);
        // The flag has to agree with the position after each tap, because it decides which way the
        // next tap moves the lid.
        EXPECT_EQ(gm_->butterset, lifted);
    }
}

// The pickups never come back once taken, and the items they gave are in the bar after a
// restart (the hand, the eye and the lips by their keys).
TEST_F(PantryTest, ThePickupsStayTakenAcrossARestart) {
    enter("Roompantry");
    // Each closed front is hidden and its open one shown by hand, as the table's rows do it. The
    // test sets no lock key this way, so what is found after the restart comes from the pickups
    // and not from a solved lock.
    object("cabi1").hide();
    object("pancabiopen1").show();
    object("cabi2").hide();
    object("pancabiopen2").show();
    object("cutdoor1").hide();
    object("cutdoor2").show();
    object("liddoor1").hide();
    object("liddoor2").show();
    // The four handlers run in one session with a single restart after them, so this also shows
    // that recording one pickup does not undo another.
    for (const char* h : {"Pushgetbac", "Pushgethand", "Pushgeteye", "Pushgetlips"}) call(h);
    call("Pushitemclose");
    frame();
    restart();
    // Both loops put the object's name in the failure message, because one source line checks four
    // objects. The lists match by position: getbac is the pickup that gives bac_item, and so on to
    // getlips and lips_item.
    for (const char* o : {"getbac", "gethand", "geteye", "getlips"}) EXPECT_FALSE(active(o)) << o;
    for (const char* o : {"bac_item", "hand_item", "eye_item", "lips_item"}) EXPECT_TRUE(active(o)) << o;
}

}  // namespace
