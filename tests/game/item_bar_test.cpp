// The item bar in the shipped game scene, played with taps on the slots: selecting, zooming
// with the panels each item puts away, closing, the holding rule every use relies on, and the
// pages of a full bar.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "game/exploration/item_bar_pages.hpp"
#include "tests/game/played_scene.hpp"

namespace {

struct Item {
    std::string name;                 // "eyeliner": eyeliner_item, eyelinertoggle, eyelinerBig
    std::vector<std::string> putAway;  // the zoom panels its double tap hides
};

// The bar's items in its order, with the zoom panels each one's double tap puts away.
const Item kItems[] = {
    {"eyeliner", {"eyeBig"}},
    {"fish", {"eyeBig"}},
    {"hand", {"bacBig", "eyeBig", "lipsBig", "earBig", "towelBig"}},
    {"lips", {"eyeBig", "handBig", "bacBig", "earBig", "towelBig"}},
    {"eye", {"fishBig", "handBig", "bacBig", "lipsBig", "eyelinerBig", "earBig", "towelBig"}},
    {"bac", {"handBig", "lipsBig", "eyeBig"}},
    {"towel", {"earBig", "eyeBig", "handBig", "lipsBig"}},
    {"ear", {"eyeBig", "fishBig", "handBig", "bacBig", "lipsBig", "eyelinerBig", "towelBig"}},
    {"chocolate", {}},
    {"ketchup",
     {"dollBig", "chewBig", "gumBig", "tatBig", "lunchBig", "trashBig", "driverBig", "bandageBig", "handleBig",
      "matchBig", "deleteBig", "yellowBig", "keyBig", "carkeyBig", "dollarBig", "wineBig", "spiceBig", "kindnessBig"}},
    {"doll",
     {"chewBig", "gumBig", "tatBig", "lunchBig", "ketchupBig", "smileBig", "bandageBig", "trashBig", "driverBig",
      "handleBig", "matchBig", "deleteBig", "yellowBig", "keyBig", "carkeyBig", "dollarBig", "wineBig", "spiceBig",
      "kindnessBig", "recordBig", "birthdayBig"}},
    {"gum", {"dollBig", "ketchupBig"}},
    {"chew", {"dollBig", "ketchupBig"}},
    {"tat", {"dollBig", "ketchupBig"}},
    {"lunch", {"dollBig", "ketchupBig"}},
    {"smile",
     {"dollBig", "bandageBig", "trashBig", "driverBig", "handleBig", "matchBig", "deleteBig", "yellowBig", "keyBig",
      "carkeyBig", "dollarBig", "wineBig", "spiceBig", "kindnessBig"}},
    {"bandage", {"smileBig", "dollBig", "ketchupBig", "trashBig", "matchBig"}},
    {"trash", {"bandageBig", "smileBig", "dollBig", "ketchupBig", "matchBig"}},
    {"driver", {"smileBig", "dollBig", "ketchupBig", "matchBig"}},
    {"handle", {"smileBig", "dollBig", "ketchupBig", "matchBig"}},
    {"match", {"smileBig", "dollBig", "ketchupBig", "handleBig", "driverBig", "trashBig", "bandageBig"}},
    {"yellow", {"smileBig", "dollBig", "ketchupBig"}},
    {"delete", {"smileBig", "dollBig", "ketchupBig"}},
    {"key", {"smileBig", "dollBig", "ketchupBig"}},
    {"carkey", {"smileBig", "dollBig", "ketchupBig", "dollarBig", "kindnessBig"}},
    {"dollar", {"carkeyBig", "smileBig", "dollBig", "ketchupBig", "wineBig", "spiceBig"}},
    {"spice", {"dollarBig", "smileBig", "dollBig", "ketchupBig", "kindnessBig"}},
    {"wine", {"dollarBig", "smileBig", "dollBig", "ketchupBig", "kindnessBig"}},
    {"kindness", {"spiceBig", "smileBig", "dollBig", "ketchupBig", "wineBig"}},
    {"record", {"dollBig"}},
    {"birthday", {"dollBig"}},
    {"cake", {}},
    {"piece", {"knifeBig", "HconBig", "HbluBig", "HredBig", "HpinkBig"}},
    {"knife", {"HconBig", "HbluBig", "HredBig", "pieceBig", "HpinkBig"}},
    {"Hcon", {"knifeBig", "HbluBig", "HredBig", "pieceBig", "HpinkBig"}},
    {"Hred", {"knifeBig", "HconBig", "HbluBig", "pieceBig", "HpinkBig"}},
    {"Hblu", {"knifeBig", "HconBig", "HredBig", "pieceBig", "HpinkBig"}},
    {"Hpink", {"knifeBig", "HconBig", "HbluBig", "HredBig", "pieceBig"}},
};

class ItemBarTest : public gametest::PlayedSceneTest {
protected:
    engine::SceneObject& slot(const std::string& item) { return object((item + "_item").c_str()); }
    engine::SceneObject& panel(const std::string& item) { return object((item + "Big").c_str()); }
    engine::Toggle& toggle(const std::string& item) {
        return *object((item + "toggle").c_str()).get<engine::Toggle>();
    }
    std::vector<engine::SceneObject*> allPanels() {
        std::vector<engine::SceneObject*> out{&object("letterBig")};
        for (const Item& i : kItems) out.push_back(&panel(i.name));
        return out;
    }
    game::ItemBarPages& pages() { return *object("ItemSlots").get<game::ItemBarPages>(); }
    // Shows these slots, as their pickups would, and lets the bar lay them out.
    void pickUp(std::initializer_list<const char*> items) {
        for (const char* i : items) slot(i).show();
        frame();
    }
};

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TEST_F(ItemBarTest, ATapSelectsTheItemAndOnlyIt) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.name);
        slot(item.name).show();
        frame();
        tap(item.name + "_item");
        tap(item.name + "_item");  // again: it stays selected
        EXPECT_TRUE(toggle(item.name).isOn());
        EXPECT_TRUE(object((item.name + "selected").c_str()).activeInHierarchy()) << "its highlight";
        for (const Item& other : kItems) {
            if (other.name != item.name) {
                EXPECT_FALSE(toggle(other.name).isOn()) << other.name;
            }
        }
        EXPECT_FALSE(object("emptytoggle").get<engine::Toggle>()->isOn());
        slot(item.name).hide();
    }
}

// Every other panel is open when the double tap comes, so that each one the item puts away
// and each one it leaves can be seen.
TEST_F(ItemBarTest, ADoubleTapOpensTheItemsPanelAndPutsAwayItsList) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.name);
        for (engine::SceneObject* p : allPanels()) p->show();
        panel(item.name).hide();
        object("emptytoggle").get<engine::Toggle>()->setIsOn(true);
        slot(item.name).show();
        frame();
        doubleTap(item.name + "_item");
        EXPECT_TRUE(panel(item.name).activeSelf());
        for (engine::SceneObject* p : allPanels()) {
            if (p == &panel(item.name)) continue;
            bool putAway = contains(item.putAway, p->name());
            EXPECT_EQ(p->activeSelf(), !putAway) << p->name();
        }
        EXPECT_TRUE(toggle(item.name).isOn()) << "the first tap of the pair selects";
        slot(item.name).hide();
    }
}

TEST_F(ItemBarTest, TwoTapsTooFarApartOnlySelect) {
    pickUp({"ear"});
    tap("ear_item");
    frame(0.5);
    tap("ear_item");
    EXPECT_FALSE(panel("ear").activeSelf());
    EXPECT_TRUE(toggle("ear").isOn());
}

TEST_F(ItemBarTest, TheCloseButtonPutsAwayEveryItemPanelAndTheLetterOnly) {
    object("cabilockBig").show();
    for (engine::SceneObject* p : allPanels()) p->show();
    object("letterBig").hide();  // so that the last item's panel lies on top
    tap("HpinkBigclose");
    for (engine::SceneObject* p : allPanels()) EXPECT_FALSE(p->activeSelf()) << p->name();
    for (engine::SceneObject* p : allPanels()) p->show();
    call("Pushitemclose");
    for (engine::SceneObject* p : allPanels()) EXPECT_FALSE(p->activeSelf()) << p->name();
    EXPECT_TRUE(object("cabilockBig").activeSelf()) << "a lock's panel has its own close";

    // Each item panel's own close button does the same.
    for (const Item& item : kItems) {
        panel(item.name).show();
        tap(item.name + "Bigclose");
        EXPECT_FALSE(panel(item.name).activeSelf()) << item.name;
    }
}

TEST_F(ItemBarTest, TheCloseHandlerWithNothingOpenChangesNothing) {
    pickUp({"hand"});
    tap("hand_item");
    std::vector<std::pair<engine::SceneObject*, bool>> before;
    scene().forEachObject([&](engine::SceneObject& o) { before.emplace_back(&o, o.activeSelf()); });
    call("Pushitemclose");
    for (auto& [o, active] : before) EXPECT_EQ(o->activeSelf(), active) << o->name();
    EXPECT_TRUE(toggle("hand").isOn());
}

// A used-up item keeps its toggle on after its slot has gone; only the slot on screen with
// the toggle on counts as holding it.
TEST_F(ItemBarTest, HoldingNeedsTheToggleOnAndTheSlotOnScreen) {
    using game::GameManager;
    pickUp({"hand", "lips"});
    engine::SceneObject& hand = slot("hand");
    EXPECT_FALSE(GameManager::holding(&toggle("hand"), &hand)) << "in the bar but not selected";
    tap("hand_item");
    EXPECT_TRUE(GameManager::holding(&toggle("hand"), &hand));
    EXPECT_FALSE(GameManager::holding(&toggle("lips"), &slot("lips")));

    hand.hide();  // used up
    frame();
    EXPECT_TRUE(toggle("hand").isOn());
    EXPECT_FALSE(GameManager::holding(&toggle("hand"), &hand));

    object("ItemBar").hide();  // nor does a slot count whose bar is away
    hand.show();
    EXPECT_FALSE(GameManager::holding(&toggle("hand"), &hand));
}

TEST_F(ItemBarTest, SlotsPackFromTheLeftInTheBarsOrder) {
    pickUp({"towel", "fish", "ear"});
    EXPECT_FLOAT_EQ(slot("fish").localPosition().x, -296);
    EXPECT_FLOAT_EQ(slot("towel").localPosition().x, -198);
    EXPECT_FLOAT_EQ(slot("ear").localPosition().x, -100);
    EXPECT_FALSE(object("itemprev").activeSelf());
    EXPECT_FALSE(object("itemnext").activeSelf());
    EXPECT_EQ(pages().pageCount(), 1);
}

// Seven fit the bar; with more the arrows take its ends and five fit between them. The bar
// shows the page of what came last.
TEST_F(ItemBarTest, AFullBarPagesAndTheOtherPagesSlotsCannotBeTapped) {
    pickUp({"eyeliner", "fish", "hand", "lips", "eye", "bac", "towel", "ear"});
    EXPECT_EQ(pages().pageCount(), 2);
    EXPECT_EQ(pages().page(), 1);
    EXPECT_TRUE(object("itemprev").activeSelf());
    EXPECT_FALSE(object("itemnext").activeSelf());
    engine::Vec2 eyelinerAt = slot("eyeliner").worldRect().centre;
    EXPECT_EQ(engine().hitTest(eyelinerAt).target, nullptr) << "the eyeliner waits on the first page";

    tap("itemprev");
    EXPECT_EQ(pages().page(), 0);
    EXPECT_FALSE(object("itemprev").activeSelf());
    EXPECT_TRUE(object("itemnext").activeSelf());
    float first = slot("eyeliner").worldRect().centre.x;
    EXPECT_GT(first - 50, object("itemprev").worldRect().centre.x + 44) << "clear of the arrow";
    EXPECT_LT(slot("eye").worldRect().centre.x + 50, object("itemnext").worldRect().centre.x - 44);
    EXPECT_EQ(engine().hitTest(slot("bac").worldRect().centre).target, nullptr);
    tap("eyeliner_item");
    EXPECT_TRUE(toggle("eyeliner").isOn());

    tap("itemnext");
    EXPECT_EQ(pages().page(), 1);
    EXPECT_FLOAT_EQ(slot("bac").worldRect().centre.x, first);
    doubleTap("bac_item");
    EXPECT_TRUE(panel("bac").activeSelf());
    EXPECT_TRUE(toggle("bac").isOn());
}

TEST_F(ItemBarTest, APickUpTurnsToThePageThatShowsIt) {
    pickUp({"eyeliner", "fish", "hand", "lips", "eye", "bac", "towel", "ear"});
    slot("fish").hide();  // used up, and found again later
    frame();
    pickUp({"fish"});
    EXPECT_EQ(pages().page(), 0);
    pickUp({"lips"});  // shown again while it is there already: nothing new
    EXPECT_EQ(pages().page(), 0);
    pickUp({"cake"});
    EXPECT_EQ(pages().page(), 1);
    tap("cake_item");
    EXPECT_TRUE(toggle("cake").isOn());
}

TEST_F(ItemBarTest, UsingItemsUpFoldsTheBarBackIntoOnePage) {
    pickUp({"eyeliner", "fish", "hand", "lips", "eye", "bac", "towel", "ear"});
    tap("itemnext");
    slot("towel").hide();
    slot("ear").hide();
    frame();
    EXPECT_EQ(pages().pageCount(), 1);
    EXPECT_EQ(pages().page(), 0);
    EXPECT_FALSE(object("itemprev").activeSelf());
    EXPECT_FALSE(object("itemnext").activeSelf());
    EXPECT_FLOAT_EQ(slot("bac").localPosition().x, -296 + 5 * 98);
    tap("bac_item");
    EXPECT_TRUE(toggle("bac").isOn());
}
