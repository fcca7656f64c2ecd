/*
 * Finds the controls that a tap would really press, by walking the active objects and asking the
 * engine what lies at each control's centre. The overlay is searched before the scene, and both
 * add to the same list.
 */
#include "platform/headless/reachable_controls.hpp"

#include <string_view>

namespace platform::harness {
namespace {

bool reacts(const engine::Clickable& c) {
    if (!c.isActiveAndEnabled() || !c.interactable) return false;
    auto* button = dynamic_cast<const engine::Button*>(&c);
    // A button without a handler is left out; a clickable of another type needs only to be enabled
    // and interactable.
    return !button || !button->onClick.empty();
}

// Depth first, skipping hidden subtrees: only a few hundred of the house's objects are on
// screen at a time.
void collect(engine::Engine& engine, const engine::SceneObject& parent, std::vector<ReachableControl>& out) {
    for (const engine::SceneObject* o : parent.children()) {
        if (!o->activeSelf()) continue;
        for (engine::Clickable* c : o->getAll<engine::Clickable>()) {
            if (!reacts(*c)) continue;
            engine::Vec2 centre = o->worldRect().centre;
            // A control covered at its centre by another is skipped, even if its edges are free,
            // because the tap would go to the one on top.
            if (engine.hitTest(centre).clickable == c) out.push_back({c, centre});
        }
        collect(engine, *o, out);
    }
}

}  // namespace

std::vector<ReachableControl> reachableControls(engine::Engine& engine) {
    std::vector<ReachableControl> out;
    collect(engine, engine.overlay().root(), out);
    if (engine.scene()) collect(engine, engine.scene()->root(), out);
    return out;
}

bool leadsToAnotherView(const engine::Clickable& control) {
    auto* button = dynamic_cast<const engine::Button*>(&control);
    if (!button) return false;
    // One matching handler is enough, and only those in the persistent() list are looked at.
    for (const engine::HandlerRef& ref : button->onClick.persistent()) {
        std::string_view h = ref.handler;
        if (h.starts_with("Pushto") || h.starts_with("PushBackto")) return true;
    }
    return false;
}

}  // namespace platform::harness
