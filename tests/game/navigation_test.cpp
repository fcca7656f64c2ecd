// Every pure navigation handler shows exactly its view and hides exactly the views its
// buttons are tapped in, as the house's map says; nothing else changes.
#include <map>
#include <string>
#include <vector>

#include "tests/game/game_scene_fixture.hpp"

namespace {

// One table of moves drives two checks that come at the handlers from opposite ends. The first
// runs each handler by name on a scene arranged for it and compares every view's own active flag
// before and after. The second never runs a handler: it climbs from each button to the view around
// it and asks whether the move hides that view. A new navigation handler therefore needs a row
// here, and its row must agree with both the handler's effect and the placement of its buttons.
struct Move {
    const char* handler;
    const char* shows;
    // Every view a button for this handler sits in must be listed, and every listed view must end
    // up off. For Pushtoroom1 that is Room2 and Room4, so a button for it placed in Room3 fails
    // the second test until both the handler and this row cover Room3.
    std::vector<const char*> hides;
};

// The house's map of pure moves: handler, the view it opens, the views it leaves.
const Move kMoves[] = {
    {"Pushtoroom1", "Room1", {"Room2", "Room4"}},
    {"PushBacktoroom1", "Room1", {"Roomlamp2", "Roomlamp1", "Roomhang1", "Roomhang2", "Roomhang3", "Roomhang4"}},
    {"Pushtohang1", "Roomhang1", {"Room1"}},
    {"Pushtohang2", "Roomhang2", {"Room1"}},
    {"Pushtohang3", "Roomhang3", {"Room1"}},
    {"Pushtohang4", "Roomhang4", {"Room1"}},
    {"Pushtolamp1", "Roomlamp1", {"Room1"}},
    {"Pushtolamp2", "Roomlamp2", {"Room1"}},
    {"Pushtoroom2", "Room2", {"Room1", "Room3"}},
    {"Pushtoottoman", "Roomottoman", {"Room2"}},
    {"Pushtowallart", "Roomwallart", {"Room2", "Roomgirlup"}},
    {"Pushtocabinet", "Roomcabinet", {"Room2", "Roomrecord", "Roombook"}},
    {"Pushtowindow", "Roomwindow", {"Room2"}},
    {"Pushtogirlup", "Roomgirlup", {"Roomwallart"}},
    {"Pushtobook", "Roombook", {"Roomcabinet"}},
    {"Pushtoroom3", "Room3", {"Room4", "Room2"}},
    {"Pushtofurbag", "Roomfurbag", {"Room3"}},
    {"Pushtoroom4", "Room4", {"Room1", "Room3"}},
    {"PushBacktoroom4", "Room4", {"Roommonday", "Roomrighttable", "Roomlefttable", "Roombathdoor", "Roomkitchen"}},
    {"Pushtobathdoor", "Roombathdoor", {"Room4", "Roombath"}},
    {"Pushtoleft", "Roomlefttable", {"Room4"}},
    {"Pushtoright", "Roomrighttable", {"Room4"}},
    {"Pushtomonday", "Roommonday", {"Room4"}},
    {"Pushtokitchen", "Roomkitchen", {"Room4"}},
    {"Pushtokitcabi", "Roomkitcabi", {"Roomkitchen"}},
    {"Pushtofridge", "Roomfridge", {"Roomkitchen"}},
    {"Pushtooven", "Roomoven", {"Roomkitchen"}},
    {"Pushtokitart", "Roomkitart", {"Roomkitchen"}},
    {"Pushtokitlight", "Roomkitlight", {"Roomkitchen"}},
    {"Pushtopantrydoor", "Roompantrydoor", {"Roomkitchen", "Roompantry"}},
    {"Pushtopantry", "Roompantry", {"Roompantrydoor", "Roommason", "Roombowl"}},
    {"Pushtobath", "Roombath", {"Roombathdoor"}},
    {"PushBacktobathroom", "Roombath", {"Roomhand", "Roomeye", "Roomear", "Roomlips"}},
    {"Pushtoeye", "Roomeye", {"Roombath"}},
    {"Pushtolips", "Roomlips", {"Roombath"}},
    {"Pushtohand", "Roomhand", {"Roombath"}},
    {"Pushtoear", "Roomear", {"Roombath"}},
    {"Pushtoelevator", "Roomelevator", {"Roomelewall", "Roomelepanel1"}},
    {"Pushtoelevator2", "Roomelevator2", {"Roomelepanel2", "Roombed", "Roombedele"}},
    {"Pushtoelevator3", "Roomelevator3", {"Roomlunchtime", "Roomele3", "Roomelepanel3"}},
    {"Pushtoelevator4", "Roomelevator4", {"Roomelepanel4", "Roomparty"}},
    {"Pushtopinkbox", "Roompinkbox", {"Roombed"}},
    {"Pushtodrawer", "Roomdrawer", {"Roombed"}},
    {"Pushtobell", "Roombell", {"Roombed", "Roombedele", "Roomtatart", "Roomperfume", "Roomwide"}},
    {"Pushtobedele", "Roombedele", {"Roombell", "Roombutter"}},
    {"Pushtobutter", "Roombutter", {"Roombed", "Roombedele", "Roompilup", "Roomcrack", "Roombutterwall"}},
    {"Pushtopillow", "Roompilup", {"Roombutter"}},
    {"Pushtobutterwall", "Roombutterwall", {"Roombutter"}},
    {"Pushtogreencabi", "Roomgreencabi", {"Roombedele"}},
    {"Pushtoketchup", "Roomketchup", {"Roombedele"}},
    {"Pushtodollhouse", "Roomdollhouse", {"Roombedele"}},
    {"Pushtoheal", "Roomheal", {"Roombedele"}},
    {"Pushtotatart", "Roomtatart", {"Roombell"}},
    {"Pushtolunchtime", "Roomlunchtime", {"Roomelevator3", "Roomlunchtable", "Roomchair", "Roomvending", "Roomcart"}},
    {"Pushtolunchtable", "Roomlunchtable", {"Roomlunchtime"}},
    {"Pushtochair", "Roomchair", {"Roomlunchtime"}},
    {"Pushtofront", "Roomfront", {"Roomcart"}},
    {"Pushtotrunk", "Roomtrunk", {"Roomcart"}},
    {"Pushtovending", "Roomvending", {"Roomele3", "Roomlunchtime", "Roomtrash", "Roomvm"}},
    {"Pushtovm", "Roomvm", {"Roomvending"}},
    {"Pushtotrashcan", "Roomtrash", {"Roomvending"}},
    {"Pushtoele3", "Roomele3", {"Roomcart", "Roomvending"}},
    {"Pushtoperfume", "Roomperfume", {"Roombell"}},
    {"Pushtoaman", "Roomwide", {"Roombell", "Roomdark"}},
    {"Pushtocabin", "Roomdark", {"Roomwide", "Roomdarkcabin"}},
    {"Pushtopaint", "Roompaint", {"Roomdarkcabin", "Roomsweat", "Roomcandle"}},
    {"Pushtopaint2", "Roompaint2", {"Roomdarkcabin", "Roomsweat2"}},
    {"Pushtocandles", "Roomcandle", {"Roompaint"}},
    {"Pushtosweat", "Roomsweat", {"Roompaint"}},
    {"Pushtosweat2", "Roomsweat2", {"Roompaint2"}},
    {"Pushtocrack", "Roomcrack", {"Roombutter"}},
    {"Pushtodaisy", "Roomdaisy", {"Roomcart"}},
    {"Pushtobowl", "Roombowl", {"Roompantry"}},
    {"Pushtolast", "Roomlast", {"Roomrecord", "Roomlast2"}},
    {"Pushtocard", "Roomcakeholder", {"Roomparty"}},
    {"Pushtopt1", "Roompt1", {"Roomparty", "Roompt2", "Roompt4", "Roompinkgift"}},
    {"Pushtopinkgift", "Roompinkgift", {"Roompt1"}},
    {"Pushtosnack", "Roomsnack", {"Roompt4"}},
    {"Pushtoalien", "Roomalien", {"Roompt3", "Roomspace"}},
    {"Pushtospace", "Roomspace", {"Roomalien"}},
    {"Pushtosunny", "Roomsunny", {"Roommoon"}},
    {"Pushtobrick", "Roombrick", {"Roommoon"}},
    {"Pushtocurt", "Roomcurt", {"Roompt2"}},
};

using NavigationTest = gametest::GameSceneTest;

// Takes a snapshot by name of the objects that have `view` set. The map holds one entry per name,
// so views can only be told apart here while their names differ.
std::map<std::string, bool> viewStates(engine::Scene& s) {
    std::map<std::string, bool> out;
    s.forEachObject([&](engine::SceneObject& o) {
        // activeSelf reads the object's own flag, so a view switched on beneath an inactive parent
        // still counts as on.
        if (o.view) out[o.name()] = o.activeSelf();
    });
    return out;
}

}  // namespace

TEST_F(NavigationTest, EveryMoveShowsItsViewAndHidesTheViewsItIsTappedIn) {
    // All rows run on the same scene, and each starts with whatever the rows before it left on or
    // off.
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.handler);
        // Start from the worst case: every view it must hide is on, the target is off.
        for (const char* v : m.hides) object(v).show();
        // With the target already on, a handler that forgot to show it would still pass.
        object(m.shows).hide();
        // The snapshot has to follow the setup above, or the views switched for the test would
        // look like changes made by the handler.
        auto before = viewStates(scene());
        call(m.handler);
        auto after = viewStates(scene());
        EXPECT_TRUE(object(m.shows).activeSelf());
        for (const char* v : m.hides) EXPECT_FALSE(object(v).activeSelf()) << v;
        // Nothing else moved.
        for (auto& [name, wasOn] : before) {
            // `name` is a std::string, so these comparisons go by text and not by pointer. For
            // Pushtohang1, Roomhang1 and Room1 are listed, and every other view must keep its
            // flag.
            bool listed = name == m.shows;
            for (const char* v : m.hides) listed = listed || name == v;
            if (!listed) {
                EXPECT_EQ(after[name], wasOn) << name;
            }
        }
    }
}

TEST_F(NavigationTest, EveryMoveIsBoundToAButtonInEachViewItLeaves) {
    // A move's buttons sit only in views it leaves: the forward arrow of one view is the back
    // arrow of its close-ups, and a button in a view it does not hide would leave two views on.
    std::map<std::string, std::vector<std::string>> boundIn;
    // A button bound to several handlers is filed under each of them, and two buttons in one view
    // simply list that view twice.
    for (auto* b : scene().findComponents<engine::Button>())
        for (auto& ref : b->onClick.persistent())
            for (engine::SceneObject* o = &b->object(); o; o = o->parent())
                if (o->view) {
                    boundIn[ref.handler].push_back(o->name());
                    // Stopping at the nearest view matters where views nest: a button in a
                    // close-up belongs to the close-up, not to the room around it. A button with
                    // no view above it is not recorded.
                    break;
                }
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.handler);
        // Looking up a handler that has no buttons yields an empty list, and the loop below would
        // then pass without checking anything.
        EXPECT_FALSE(boundIn[m.handler].empty()) << "no button is bound to it";
        for (const std::string& where : boundIn[m.handler]) {
            bool hidden = false;
            // One match is enough, since a button leaves just the view it sits in while the row
            // lists them all.
            for (const char* v : m.hides) hidden = hidden || where == v;
            EXPECT_TRUE(hidden) << "tapped in " << where << ", which it does not hide";
        }
    }
}
