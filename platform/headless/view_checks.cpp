/*
 * Judges the screen in two ways: how many outer views show, and whether the player can get away
 * from them. Both start from outerViewsOnScreen() and answer with "" or with a sentence that names
 * what was found. wayOutProblem() tries its reasons in turn and stops at the first that holds: an
 * ending view, a reachable control that leads on, then something drawn over a view's own way on
 * that has a reachable control itself. No state is kept between calls.
 */
#include "platform/headless/view_checks.hpp"

#include <string_view>

#include "engine/components.hpp"
#include "platform/headless/reachable_controls.hpp"
#include "platform/headless/scene_queries.hpp"

namespace platform::harness {
namespace {

// The elevator's button panels are views of their own, drawn over the car's view.
constexpr std::string_view kPanelView = "Roomelepanel";
constexpr std::string_view kCarView = "Roomelevator";

// The order of the arguments matters: panel first, car second. Names are matched by prefix, and as
// the two prefixes part after "Roomele", no name can match both.
bool isPanelOverCar(const engine::SceneObject& a, const engine::SceneObject& b) {
    return a.name().starts_with(kPanelView) && b.name().starts_with(kCarView);
}

std::string names(const std::vector<const engine::SceneObject*>& objects) {
    std::string out;
    for (const engine::SceneObject* o : objects) out += (out.empty() ? "" : ", ") + o->name();
    return out;
}

// The biggest thing drawn at `covering` that does not hold `view`: the panel over it.
const engine::SceneObject& panelOf(const engine::SceneObject& covering, const engine::SceneObject& view) {
    // Climbs until the next parent would also hold the view, so it stops just below their nearest
    // common ancestor. With root > panel > box > button and the view elsewhere under root, a hit
    // on the button climbs past the box and ends at the panel.
    const engine::SceneObject* panel = &covering;
    while (panel->parent() && !isWithin(view, *panel->parent())) panel = panel->parent();
    return *panel;
}

bool coveredByAPanelWithAControl(engine::Engine& engine, const engine::SceneObject& view,
                                 const std::vector<ReachableControl>& reachable) {
    bool covered = false;
    view.scene()->forEachObject([&](engine::SceneObject& o) {
        // The walk cannot be broken off from inside the callback, so once an answer is found the
        // remaining objects are passed over here.
        if (covered || !isWithin(o, view) || !o.activeInHierarchy()) return;
        for (engine::Clickable* c : o.getAll<engine::Clickable>()) {
            if (!leadsToAnotherView(*c) || !c->isActiveAndEnabled()) continue;
            engine::HitResult hit = engine.hitTest(o.worldRect().centre);
            // A tap that hits nothing, or something inside the view, does not show that anything
            // outside covers this way on.
            if (!hit.target || isWithin(*hit.target, view)) continue;
            const engine::SceneObject& panel = panelOf(*hit.target, view);
            for (const ReachableControl& r : reachable)
                if (isWithin(r.control->object(), panel)) covered = true;
        }
    });
    return covered;
}

}  // namespace

namespace {

// Depth first, skipping hidden subtrees and not looking inside a view.
void collectViews(const engine::SceneObject& parent, std::vector<const engine::SceneObject*>& out) {
    // Testing activeSelf() is enough, because the descent never enters a hidden parent. A view
    // inside another view is not collected, so a room with a view nested in it counts once.
    for (const engine::SceneObject* o : parent.children()) {
        if (!o->activeSelf()) continue;
        if (o->view)
            out.push_back(o);
        else
            collectViews(*o, out);
    }
}

}  // namespace

std::vector<const engine::SceneObject*> outerViewsOnScreen(const engine::Scene& scene) {
    std::vector<const engine::SceneObject*> views;
    collectViews(scene.root(), views);
    return views;
}

// Hidden views count too, as activity is not tested; this asks about the scene, not about the
// screen.
bool hasViews(const engine::Scene& scene) {
    bool any = false;
    scene.forEachObject([&](engine::SceneObject& o) { any = any || o.view; });
    return any;
}

std::string viewCountProblem(const engine::Scene& scene) {
    std::vector<const engine::SceneObject*> views = outerViewsOnScreen(scene);
    if (views.size() == 1) return "";
    // Draw order may put either of the two first, so the pair is tried both ways round.
    if (views.size() == 2 && (isPanelOverCar(*views[0], *views[1]) || isPanelOverCar(*views[1], *views[0]))) return "";
    if (views.empty()) return "no view is on screen";
    return std::to_string(views.size()) + " views are on screen: " + names(views);
}

std::string wayOutProblem(engine::Engine& engine) {
    // The view the game ends on is left only by the menu, as the scene check allows.
    for (const engine::SceneObject* v : outerViewsOnScreen(*engine.scene()))
        if (v->ending) return "";
    // Gathered once and used three times: for the direct way out, for the controls of a covering
    // panel, and for the names in the message.
    std::vector<ReachableControl> reachable = reachableControls(engine);
    for (const ReachableControl& r : reachable)
        if (leadsToAnotherView(*r.control)) return "";
    std::vector<const engine::SceneObject*> views = outerViewsOnScreen(*engine.scene());
    for (const engine::SceneObject* v : views)
        if (coveredByAPanelWithAControl(engine, *v, reachable)) return "";
    // The message lists the controls a tap does reach, so that a reader can tell a screen with no
    // controls from one whose controls all stay in the view.
    std::string within = views.empty() ? "on screen" : "in view " + names(views);
    std::string what;
    for (const ReachableControl& r : reachable) what += (what.empty() ? "" : ", ") + r.control->object().name();
    return "nothing " + within + " leads on: no control a tap reaches goes to another view, and nothing drawn over it "
           "takes the tap instead (reachable: " + (what.empty() ? "none" : what) + ")";
}

}  // namespace platform::harness
