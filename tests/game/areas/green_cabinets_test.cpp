// The green cabinets', the doll house's and the tattoo's rules, handler by handler: each knob
// before its lock, after it and after its item was taken; the doll set on every place and
// taken back, with what each place brings up; the tattoo put on the figure. Sounds and the
// player's paths are in tests/scripts/bedroom/.
#include <string>
#include <vector>

#include "tests/game/areas/area_test.hpp"

namespace {

using gametest::Rule;

class GreenCabinetsTest : public gametest::AreaTest {};

const std::vector<std::string> kAreaKeys = {"Gottat", "Gotlunch", "Gotsnake", "Gotdoll", "Gotchew"};

const Rule kRules[] = {
    // The first cabinet.
    {"Pushgreenknob1", "before its lock", "Roomgreencabi", {}, {}, {}, nullptr, nullptr, {"green1", "greenknob1"},
     {"green2", "gettat"}, nullptr},
    {"Pushgreenknob1", "before its lock, with the second lock open", "Roomgreencabi", {"Gotgreenlock2"}, {}, {}, nullptr,
     nullptr, {"green1", "greenknob1"}, {"green2", "gettat"}, nullptr},
    {"Pushgreenknob1", "with its lock open", "Roomgreencabi", {"Gotgreenlock1"}, {}, {}, nullptr, nullptr,
     {"green2", "gettat"}, {"green1", "greenknob1"}, nullptr},
    {"Pushgreenknob1", "after the tattoo was taken", "Roomgreencabi", {"Gotgreenlock1", "Gottat"}, {}, {}, nullptr,
     nullptr, {"green2"}, {"green1", "greenknob1", "gettat"}, nullptr},
    {"Pushgettat", "in the open cabinet", "Roomgreencabi", {"Gotgreenlock1"}, {"green2", "gettat"},
     {"green1", "greenknob1"}, nullptr, nullptr, {"tatBig", "tat_item", "green2"}, {"gettat"}, "Gottat"},
    // The second cabinet.
    {"Pushgreenknob2", "before its lock", "Roomgreencabi", {"Gotsnake"}, {}, {}, nullptr, nullptr,
     {"green3", "greenknob2"}, {"green4", "getlunch"}, nullptr},
    {"Pushgreenknob2", "before its lock, with the first lock open", "Roomgreencabi", {"Gotgreenlock1"}, {}, {}, nullptr,
     nullptr, {"green3", "greenknob2"}, {"green4", "getlunch"}, nullptr},
    {"Pushgreenknob2", "with its lock open", "Roomgreencabi", {"Gotgreenlock2"}, {}, {}, nullptr, nullptr,
     {"green4", "getlunch"}, {"green3", "greenknob2"}, nullptr},
    {"Pushgreenknob2", "after the lunch was taken", "Roomgreencabi", {"Gotgreenlock2", "Gotlunch"}, {}, {}, nullptr,
     nullptr, {"green4"}, {"green3", "greenknob2", "getlunch"}, nullptr},
    {"Pushgetlunch", "in the open cabinet", "Roomgreencabi", {"Gotgreenlock2"}, {"green4", "getlunch"},
     {"green3", "greenknob2"}, nullptr, nullptr, {"lunchBig", "lunch_item", "green4"}, {"getlunch"}, "Gotlunch"},

    // The doll on each place, and what each brings up elsewhere.
    {"Pushsetstripedoll", "holding the doll", "Roomdollhouse", {"Gotdoll"}, {}, {}, "doll", nullptr,
     {"getstripedoll", "stripedoll", "stripedollmini", "lastframe2"}, {"doll_item", "setstripedoll", "movearm", "tatAnim"},
     nullptr},
    {"Pushsetpinkdoll", "holding the doll", "Roomdollhouse", {"Gotdoll"}, {}, {}, "doll", nullptr,
     {"getpinkdoll", "pinkdoll", "pinkdollmini", "cardgirl", "armmask", "movearm"},
     {"doll_item", "setpinkdoll", "lastframe2", "tatAnim"}, nullptr},
    {"Pushsetbluedoll", "holding the doll", "Roomdollhouse", {"Gotdoll"}, {}, {}, "doll", nullptr,
     {"getbluedoll", "bluedoll", "bluedollmini", "tatAnim", "tatgalmini"},
     {"doll_item", "setbluedoll", "movearm", "lastframe2"}, nullptr},
    {"Pushsetgreendoll", "holding the doll", "Roomdollhouse", {"Gotdoll"}, {}, {}, "doll", nullptr,
     {"getgreendoll", "greendoll", "greendollmini"}, {"doll_item", "setgreendoll", "movearm", "tatAnim", "lastframe2"},
     nullptr},
    // Without the doll held nothing moves.
    {"Pushsetbluedoll", "holding nothing", "Roomdollhouse", {"Gotdoll"}, {"doll_item"}, {}, nullptr, nullptr,
     {"setbluedoll", "doll_item"}, {"bluedoll", "getbluedoll", "tatAnim"}, nullptr},
    {"Pushsetpinkdoll", "with the doll in the bar but the tattoo held", "Roomdollhouse", {"Gotdoll"}, {"doll_item"}, {},
     "tat", nullptr, {"setpinkdoll", "doll_item", "tat_item"}, {"pinkdoll", "getpinkdoll", "movearm"}, nullptr},
    // Taken back, the doll leaves its place as it was and the things it brought up go.
    {"Pushgetstripedoll", "standing on the striped place", "Roomdollhouse", {"Gotdoll"},
     {"getstripedoll", "stripedoll", "stripedollmini", "lastframe2"}, {"setstripedoll", "doll_item"}, nullptr, nullptr,
     {"doll_item", "setstripedoll"}, {"getstripedoll", "stripedoll", "stripedollmini", "lastframe2"}, nullptr},
    {"Pushgetpinkdoll", "standing on the pink place", "Roomdollhouse", {"Gotdoll"},
     {"getpinkdoll", "pinkdoll", "pinkdollmini", "cardgirl", "armmask", "movearm"}, {"setpinkdoll", "doll_item"}, nullptr,
     nullptr, {"doll_item", "setpinkdoll"}, {"getpinkdoll", "pinkdoll", "pinkdollmini", "cardgirl", "armmask", "movearm"},
     nullptr},
    {"Pushgetbluedoll", "standing on the blue place", "Roomdollhouse", {"Gotdoll"},
     {"getbluedoll", "bluedoll", "bluedollmini", "tatAnim", "tatgalmini"}, {"setbluedoll", "doll_item"}, nullptr, nullptr,
     {"doll_item", "setbluedoll"}, {"getbluedoll", "bluedoll", "bluedollmini", "tatAnim", "tatgalmini"}, nullptr},
    {"Pushgetgreendoll", "standing on the green place", "Roomdollhouse", {"Gotdoll"},
     {"getgreendoll", "greendoll", "greendollmini"}, {"setgreendoll", "doll_item"}, nullptr, nullptr,
     {"doll_item", "setgreendoll"}, {"getgreendoll", "greendoll", "greendollmini"}, nullptr},
    // The blue place again after the tattoo: the figure comes back tattooed, the key stays.
    {"Pushsetbluedoll", "holding the doll after the tattoo", "Roomdollhouse", {"Gotdoll", "Gotsnake"}, {"tatgal2"},
     {"doll1"}, "doll", nullptr, {"tatAnim", "tatgalmini", "tatgal2"}, {"doll_item", "doll1"}, nullptr},

    // The tattoo on the figure.
    {"Pushsettattoo", "holding the tattoo", "Roomtatart", {"Gottat"}, {"tatAnim"}, {}, "tat", nullptr, {"tatgal2"},
     {"tat_item", "doll1"}, "Gotsnake"},
    {"Pushsettattoo", "holding nothing", "Roomtatart", {"Gottat"}, {"tatAnim", "tat_item"}, {}, nullptr, nullptr,
     {"doll1", "tat_item"}, {"tatgal2"}, nullptr},
    {"Pushsettattoo", "with the tattoo in the bar but the lunch held", "Roomtatart", {"Gottat"}, {"tatAnim", "tat_item"},
     {}, "lunch", nullptr, {"doll1", "tat_item"}, {"tatgal2"}, nullptr},
};

TEST_F(GreenCabinetsTest, EachHandlerDoesWhatItsConditionSays) {
    for (const Rule& r : kRules) check(r, kAreaKeys);
}

// The clip inks the snake in on the figure; leaving the figure's place hides the figure but
// keeps the key.
TEST_F(GreenCabinetsTest, TheTattooPlaysItsClipAndOutlastsTheFigure) {
    gm_->setKey("Gottat");
    enter("Roomtatart");
    object("tatAnim").show();
    hold("tat");
    call("Pushsettattoo");
    EXPECT_TRUE(animation("tatAnim").isPlaying("tatAnim"));
    play(1.1);
    EXPECT_FLOAT_EQ(object("tatgal2").get<engine::Image>()->color.a, 1.0f);
    call("Pushgetbluedoll");
    EXPECT_FALSE(active("tatAnim"));
    EXPECT_TRUE(gm_->has("Gotsnake"));
    EXPECT_TRUE(active("tatgal2")) << "the figure keeps the snake for when it comes back";
}

}  // namespace
