// The bedroom's rules, handler by handler: the drawer under its lock and the doll and gum in
// it, the gum chewed, the ketchup shelf, the marshmallows bite by bite, the pillows, the way
// back from the elevator wall's close-ups; and what a start-up makes of a drawer, shelf or
// cabinet saved open, of pillows saved low and of the tattoo. Sounds and the player's paths
// are in tests/scripts/bedroom/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using game::GameManager;
using gametest::Rule;

class BedroomTest : public gametest::AreaTest {
protected:
    void expectAt(const char* name, float x, float y) {
        EXPECT_FLOAT_EQ(object(name).localPosition().x, x) << name;
        EXPECT_FLOAT_EQ(object(name).localPosition().y, y) << name;
    }
    // The drawer as the lock and an opening left it.
    void openDrawer() {
        gm_->setKey("Gotdrawerlock");
        enter("Roomdrawer");
        call("Pushopendrawer");
        frame();
    }
};

const std::vector<std::string> kAreaKeys = {"Gotdoll", "Gotgum", "Gotchew", "Gotketchup",
                                            "Gottat",  "Gotlunch", "Gotsnake"};

const std::vector<const char*> kDrawerOpen = {"drawer2", "closedrawer"};
const std::vector<const char*> kDrawerShut = {"drawer1", "opendrawer"};

const Rule kRules[] = {
    // The drawer.
    {"Pushopendrawer", "before its lock", "Roomdrawer", {}, {}, {}, nullptr, nullptr, {"drawer1", "opendrawer"},
     {"drawer2", "closedrawer", "getdoll", "getgum"}, nullptr},
    {"Pushopendrawer", "with its lock open", "Roomdrawer", {"Gotdrawerlock"}, {}, {}, nullptr, nullptr,
     {"drawer2", "closedrawer", "getdoll", "getgum"}, {"drawer1", "opendrawer"}, nullptr},
    {"Pushopendrawer", "after the doll was taken", "Roomdrawer", {"Gotdrawerlock", "Gotdoll"}, {}, {}, nullptr, nullptr,
     {"drawer2", "closedrawer", "getgum"}, {"drawer1", "opendrawer", "getdoll"}, nullptr},
    {"Pushopendrawer", "after the gum was taken", "Roomdrawer", {"Gotdrawerlock", "Gotgum"}, {}, {}, nullptr, nullptr,
     {"drawer2", "closedrawer", "getdoll"}, {"drawer1", "opendrawer", "getgum"}, nullptr},
    {"Pushopendrawer", "after both were taken", "Roomdrawer", {"Gotdrawerlock", "Gotdoll", "Gotgum"}, {}, {}, nullptr,
     nullptr, {"drawer2", "closedrawer"}, {"drawer1", "opendrawer", "getdoll", "getgum"}, nullptr},
    {"Pushclosedrawer", "with both things inside", "Roomdrawer", {"Gotdrawerlock"},
     {"drawer2", "closedrawer", "getdoll", "getgum"}, {"drawer1", "opendrawer"}, nullptr, nullptr,
     {"drawer1", "opendrawer"}, {"drawer2", "closedrawer", "getdoll", "getgum"}, nullptr},
    {"Pushgetdoll", "in the open drawer", "Roomdrawer", {"Gotdrawerlock"}, {"drawer2", "getdoll"}, {"drawer1"}, nullptr,
     nullptr, {"doll_item", "dollBig", "drawer2"}, {"getdoll"}, "Gotdoll"},
    {"Pushgetgum", "in the open drawer", "Roomdrawer", {"Gotdrawerlock"}, {"drawer2", "getgum"}, {"drawer1"}, nullptr,
     nullptr, {"gum_item", "gumBig", "gum1"}, {"getgum", "gum2"}, "Gotgum"},

    // The gum: unwrapped, then chewed into the chewed gum.
    {"Pushgum1", "in its zoom panel", "Roomdrawer", {"Gotgum"}, {"gum_item", "gumBig"}, {}, nullptr, nullptr,
     {"gum2", "gumBig", "gum_item"}, {"gum1"}, nullptr},
    {"Pushgum2", "unwrapped", "Roomdrawer", {"Gotgum"}, {"gum_item", "gumBig", "gum2"}, {"gum1"}, nullptr, nullptr,
     {"chewBig", "chew_item"}, {"gumBig", "gum_item"}, "Gotchew"},

    // The ketchup shelf.
    {"Pushkelly1", "before the ketchup was taken", "Roomketchup", {}, {}, {}, nullptr, nullptr, {"kelly2", "getketchup"},
     {"kelly1"}, nullptr},
    {"Pushkelly1", "after the ketchup was taken", "Roomketchup", {"Gotketchup"}, {"getketchup"}, {}, nullptr, nullptr,
     {"kelly2"}, {"kelly1", "getketchup"}, nullptr},
    {"Pushkelly2", "open with the ketchup inside", "Roomketchup", {}, {"kelly2", "getketchup"}, {"kelly1"}, nullptr,
     nullptr, {"kelly1"}, {"kelly2", "getketchup"}, nullptr},
    {"Pushgetketchup", "on the open shelf", "Roomketchup", {}, {"kelly2", "getketchup"}, {"kelly1"}, nullptr, nullptr,
     {"ketchupBig", "ketchup_item", "kelly2"}, {"getketchup"}, "Gotketchup"},

    // The marshmallows: their panel, and each bite (the second has one fewer); the last bite
    // takes the small copy on the plate.
    {"Pushmellow", "on the plate", "Roompilup", {}, {}, {}, nullptr, nullptr, {"pillowBig"}, {}, nullptr},
    {"Pushmellowclose", "in the panel", "Roompilup", {}, {"pillowBig"}, {}, nullptr, nullptr, {}, {"pillowBig"}, nullptr},
    {"Pushmellow1", "whole", "Roompilup", {}, {"pillowBig"}, {}, nullptr, nullptr, {"mellow1_2", "plmini1"},
     {"mellow1", "mellow1_3"}, nullptr},
    {"Pushmellow1b", "bitten once", "Roompilup", {}, {"pillowBig", "mellow1_2"}, {"mellow1"}, nullptr, nullptr,
     {"mellow1_3", "plmini1"}, {"mellow1", "mellow1_2"}, nullptr},
    {"Pushmellow1c", "bitten twice", "Roompilup", {}, {"pillowBig", "mellow1_3"}, {"mellow1"}, nullptr, nullptr,
     {"plmini2"}, {"mellow1", "mellow1_2", "mellow1_3", "plmini1"}, nullptr},
    {"Pushmellow2", "whole", "Roompilup", {}, {"pillowBig"}, {}, nullptr, nullptr, {"mellow2_2", "plmini2"},
     {"mellow2"}, nullptr},
    {"Pushmellow2b", "bitten once", "Roompilup", {}, {"pillowBig", "mellow2_2"}, {"mellow2"}, nullptr, nullptr,
     {"plmini1", "plmini3"}, {"mellow2", "mellow2_2", "plmini2"}, nullptr},
    {"Pushmellow3", "whole", "Roompilup", {}, {"pillowBig"}, {}, nullptr, nullptr, {"mellow3_2", "plmini3"},
     {"mellow3", "mellow3_3"}, nullptr},
    {"Pushmellow3b", "bitten once", "Roompilup", {}, {"pillowBig", "mellow3_2"}, {"mellow3"}, nullptr, nullptr,
     {"mellow3_3", "plmini3"}, {"mellow3", "mellow3_2"}, nullptr},
    {"Pushmellow3c", "bitten twice", "Roompilup", {}, {"pillowBig", "mellow3_3"}, {"mellow3"}, nullptr, nullptr,
     {"plmini4"}, {"mellow3", "mellow3_2", "mellow3_3", "plmini3"}, nullptr},
    {"Pushmellow4", "whole", "Roompilup", {}, {"pillowBig"}, {}, nullptr, nullptr, {"mellow4_2", "plmini4"},
     {"mellow4", "mellow4_3"}, nullptr},
    {"Pushmellow4b", "bitten once", "Roompilup", {}, {"pillowBig", "mellow4_2"}, {"mellow4"}, nullptr, nullptr,
     {"mellow4_3", "plmini4"}, {"mellow4", "mellow4_2"}, nullptr},
    {"Pushmellow4c", "bitten twice", "Roompilup", {}, {"pillowBig", "mellow4_3"}, {"mellow4"}, nullptr, nullptr,
     {"plmini3"}, {"mellow4", "mellow4_2", "mellow4_3", "plmini4"}, nullptr},

    // One way back from the elevator wall's four close-ups: the first cabinet shuts with its
    // tattoo inside, the second stays open.
    {"PushBacktobedele", "from the green cabinets, both open", "Roomgreencabi", {"Gotgreenlock1", "Gotgreenlock2"},
     {"green2", "gettat", "green4", "getlunch"}, {"green1", "greenknob1", "green3", "greenknob2"}, nullptr, nullptr,
     {"Roombedele", "green1", "greenknob1", "green4", "getlunch"},
     {"Roomgreencabi", "green2", "gettat", "green3", "greenknob2"}, nullptr},
    {"PushBacktobedele", "from the doll house", "Roomdollhouse", {"Gotgreenlock1"}, {"green2", "gettat"},
     {"green1", "greenknob1"}, nullptr, nullptr, {"Roombedele", "green1", "greenknob1"},
     {"Roomdollhouse", "green2", "gettat"}, nullptr},
    {"PushBacktobedele", "from the ketchup shelf", "Roomketchup", {"Gotgreenlock1"}, {"green2", "gettat"},
     {"green1", "greenknob1"}, nullptr, nullptr, {"Roombedele", "green1", "greenknob1"},
     {"Roomketchup", "green2", "gettat"}, nullptr},
    {"PushBacktobedele", "from the healing corner", "Roomheal", {"Gotgreenlock1"}, {"green2", "gettat"},
     {"green1", "greenknob1"}, nullptr, nullptr, {"Roombedele", "green1", "greenknob1"},
     {"Roomheal", "green2", "gettat"}, nullptr},
};

TEST_F(BedroomTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// Shut and opened again, the drawer never brings back what was taken from it.
TEST_F(BedroomTest, ReopeningTheDrawerNeverBringsBackATakenThing) {
    openDrawer();
    call("Pushgetdoll");
    call("Pushclosedrawer");
    call("Pushopendrawer");
    EXPECT_FALSE(active("getdoll"));
    EXPECT_TRUE(active("getgum"));
    call("Pushgetgum");
    call("Pushclosedrawer");
    call("Pushopendrawer");
    EXPECT_FALSE(active("getdoll"));
    EXPECT_FALSE(active("getgum"));
}

// Each pillow slides down on its first tap and back up on its second.
struct Pillow {
    const char* handler;
    const char* object;
    bool GameManager::*flag;
    engine::Vec2 up, down;
};
const Pillow kPillows[] = {
    {"Pushcherry", "pilcherry", &GameManager::cherryset, {-129, 261.5f}, {-129, -31}},
    {"Pushrose", "pilrose", &GameManager::roseset, {177.5f, 313}, {177.5f, 66}},
};

TEST_F(BedroomTest, EachPillowSlidesBetweenItsTwoPlaces) {
    enter("Roompilup");
    for (const Pillow& p : kPillows) {
        SCOPED_TRACE(p.handler);
        expectAt(p.object, p.up.x, p.up.y);
        EXPECT_FALSE(gm_->*p.flag);
        call(p.handler);
        expectAt(p.object, p.down.x, p.down.y);
        EXPECT_TRUE(gm_->*p.flag);
        call(p.handler);
        expectAt(p.object, p.up.x, p.up.y);
        EXPECT_FALSE(gm_->*p.flag);
    }
}

// A pillow saved low is low after a start, and its flag says so: the first tap lifts it. One
// saved high keeps a clear flag, whatever the flag was before.
TEST_F(BedroomTest, APillowsFlagAfterAStartSaysWhereItLies) {
    enter("Roompilup");
    call("Pushcherry");
    frame();
    gm_->roseset = true;  // not where the rose pillow lies: the start must not keep it
    restart();
    EXPECT_TRUE(gm_->cherryset);
    EXPECT_FALSE(gm_->roseset);
    expectAt("pilcherry", -129, -31);
    expectAt("pilrose", 177.5f, 313);
    call("Pushcherry");
    expectAt("pilcherry", -129, 261.5f);
    call("Pushrose");
    expectAt("pilrose", 177.5f, 66);
}

// --- what a start makes of things saved open ---

// One thing saved open or shut, with or without its item taken: after the start its pickup
// lies in it exactly while the item is still there.
struct SavedOpen {
    const char* when;
    std::vector<const char*> keys;
    std::vector<const char*> shown, hidden;
    const char* pickup;
    bool expected;
};
const SavedOpen kSavedOpen[] = {
    {"drawer open, doll not taken", {"Gotdrawerlock"}, {"drawer2", "closedrawer"}, {"drawer1", "opendrawer", "getdoll"},
     "getdoll", true},
    {"drawer open, doll taken", {"Gotdrawerlock", "Gotdoll"}, {"drawer2", "closedrawer"}, {"drawer1", "opendrawer"},
     "getdoll", false},
    {"drawer shut, doll not taken", {"Gotdrawerlock"}, {}, {}, "getdoll", false},
    {"drawer open, gum not taken", {"Gotdrawerlock"}, {"drawer2", "closedrawer"}, {"drawer1", "opendrawer", "getgum"},
     "getgum", true},
    {"drawer open, gum taken", {"Gotdrawerlock", "Gotgum"}, {"drawer2", "closedrawer", "getgum"}, {"drawer1"}, "getgum",
     false},
    {"first cabinet open, tattoo not taken", {"Gotgreenlock1"}, {"green2"}, {"green1", "greenknob1", "gettat"}, "gettat",
     true},
    {"first cabinet open, tattoo taken", {"Gotgreenlock1", "Gottat"}, {"green2"}, {"green1", "greenknob1"}, "gettat",
     false},
    {"first cabinet shut", {"Gotgreenlock1"}, {"gettat"}, {}, "gettat", false},
    {"second cabinet open, lunch not taken", {"Gotgreenlock2"}, {"green4"}, {"green3", "greenknob2", "getlunch"},
     "getlunch", true},
    {"second cabinet open, lunch taken", {"Gotgreenlock2", "Gotlunch"}, {"green4", "getlunch"}, {"green3", "greenknob2"},
     "getlunch", false},
    {"second cabinet shut", {"Gotgreenlock2"}, {"getlunch"}, {}, "getlunch", false},
    {"ketchup shelf open, ketchup not taken", {}, {"kelly2"}, {"kelly1", "getketchup"}, "getketchup", true},
    {"ketchup shelf open, ketchup taken", {"Gotketchup"}, {"kelly2", "getketchup"}, {"kelly1"}, "getketchup", false},
};

TEST_F(BedroomTest, AfterAStartAPickupLiesInWhatStandsOpenUntilItsItemIsTaken) {
    for (const SavedOpen& s : kSavedOpen) {
        SCOPED_TRACE(s.when);
        newGame();
        for (const char* k : s.keys) gm_->setKey(k);
        for (const char* o : s.shown) object(o).show();
        for (const char* o : s.hidden) object(o).hide();
        frame();
        restart();
        EXPECT_EQ(active(s.pickup), s.expected) << s.pickup;
        for (const char* o : s.shown) {
            if (o != std::string(s.pickup)) {
                EXPECT_TRUE(active(o)) << o << " still open";
            }
        }
    }
}

// Once the tattoo is on, a start shows the figure with the snake, also when the app ended
// while its clip was inking it in.
TEST_F(BedroomTest, TheTattooedFigureComesBackWholeAfterAStart) {
    gm_->setKey("Gotsnake");
    object("doll1").hide();
    object("tatgal2").show();
    object("tatgal2").get<engine::Image>()->color.a = 0.3f;  // as the clip leaves it part way
    frame();
    restart();
    EXPECT_FALSE(active("doll1"));
    EXPECT_TRUE(active("tatgal2"));
    EXPECT_FLOAT_EQ(object("tatgal2").get<engine::Image>()->color.a, 1.0f);
}

}  // namespace
