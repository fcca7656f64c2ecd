/*
 * Decides whether a tap would reach what a script names, and explains it when it would not.
 * tapPointOn starts from an object and gives the point to tap; pressTarget starts from a handler
 * name and gives a button bound to it. Both run the engine's hit test at the centre of the
 * object's rectangle, the point the runner then taps, so a covered or hidden control fails the
 * step as it would fail a finger. Neither changes the game.
 */
#include "platform/headless/tap_targets.hpp"

#include <cstdio>
#include <set>

#include "engine/reflect.hpp"
#include "platform/headless/scene_queries.hpp"

namespace platform::harness {
namespace {

std::string at(engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
    return buf;
}

// What stops a clickable from doing anything when tapped; "" when it reacts.
std::string whyInert(const engine::Clickable* c) {
    if (!c) return "nothing there reacts to taps";
    if (!c->interactable) return "its " + std::string(c->typeName()) + " on '" + c->object().name() + "' is not interactable";
    // Only a Button is asked for bindings; another kind of clickable counts as reacting once it is
    // interactable.
    if (auto* b = dynamic_cast<const engine::Button*>(c); b && b->onClick.empty())
        return "the Button on '" + c->object().name() + "' has nothing bound to its click";
    return "";
}

// Why a tap at the centre of `object` lands elsewhere.
std::string whereItLands(const engine::HitResult& hit, const engine::SceneObject& object) {
    // Expects a hit that is already known to miss the object and its children; isWithin also holds
    // for the object itself, so a direct hit would be described wrongly. A target that is an
    // ancestor lies behind the object, and what remains is a cover.
    if (!hit.target) return "nothing takes taps at its centre " + at(object.worldRect().centre);
    if (isWithin(object, *hit.target))
        return "it takes no taps itself: the tap lands on " + describe(*hit.target) + " behind it";
    return "it is covered by " + describe(*hit.target);
}

struct HandlerName {
    std::string type;  // "" when the script left it out
    std::string handler;
};

HandlerName splitHandler(const std::string& written) {
    // "Door.Open" gives the type Door and the handler Open, while "Open" leaves the type empty,
    // which matches any type in the checks that follow.
    auto dot = written.find('.');
    if (dot == std::string::npos) return {"", written};
    return {written.substr(0, dot), written.substr(dot + 1)};
}

// Runs before the buttons are searched, so a misspelt name gets a different message from a real
// handler that no button uses.
void requireRegistered(const HandlerName& name) {
    const auto& registry = engine::Registry::instance();
    if (!name.type.empty()) {
        const engine::TypeInfo* type = registry.find(name.type);
        if (!type) fail("expected a component type " + name.type + " but no such type is registered");
        if (!type->handler(name.handler))
            fail("expected a handler " + name.type + "." + name.handler + " but " + name.type + " has none of that name");
        return;
    }
    for (const engine::TypeInfo* type : registry.all())
        if (type->handler(name.handler)) return;
    fail("expected a handler named " + name.handler + " but no component type has one");
}

struct BoundButton {
    engine::Button* button;
    std::string qualified;  // "Type.Handler" it is bound to
};

std::vector<BoundButton> buttonsBoundTo(const engine::Scene& scene, const HandlerName& name) {
    std::vector<BoundButton> out;
    for (engine::Button* b : scene.findComponents<engine::Button>())
        for (const engine::HandlerRef& ref : b->onClick.persistent())
            if (ref.handler == name.handler && (name.type.empty() || ref.typeName == name.type)) {
                out.push_back({b, ref.qualified()});
                // One match is enough: a button appears once in the list, under the first matching
                // binding.
                break;
            }
    return out;
}

void refuseAmbiguous(const std::vector<BoundButton>& bound, const HandlerName& name) {
    // The set merges equal names, so two buttons bound to Door.Open are no conflict, while
    // Door.Open beside Chest.Open is. A script that wrote the type has already chosen and is never
    // refused here.
    std::set<std::string> types;
    for (const BoundButton& b : bound) types.insert(b.qualified);
    if (!name.type.empty() || types.size() < 2) return;
    std::string list, forms;
    for (const std::string& t : types) {
        list += (list.empty() ? "" : " and ") + t;
        forms += (forms.empty() ? "press " : " or press ") + t;
    }
    fail("expected one handler named " + name.handler + " but buttons are bound to " + list + "; write " + forms);
}

// "" when a tap at the button's centre would press it, else why not.
std::string whyUnreachable(const engine::Engine& engine, const engine::Button& button) {
    const engine::SceneObject& o = button.object();
    // The plain causes are tested before the hit test, so a hidden or disabled button is reported
    // as such and not as covered.
    if (!o.activeInHierarchy()) return describe(o) + ": " + whyHidden(o);
    if (!button.enabled()) return describe(o) + ": its Button is disabled";
    if (!button.interactable) return describe(o) + ": its Button is not interactable";
    engine::HitResult hit = engine.hitTest(o.worldRect().centre);
    // Compares identity: another button at the same spot does not count, even if it is bound to
    // the same handler.
    if (hit.clickable == &button) return "";
    // Must precede whereItLands, which does not expect a target inside the object.
    if (hit.target && isWithin(*hit.target, o)) return describe(o) + ": a control inside it takes the tap";
    return describe(o) + ": " + whereItLands(hit, o);
}

}  // namespace

engine::Vec2 tapPointOn(const engine::Engine& engine, const engine::SceneObject& object) {
    std::string name = "'" + object.name() + "'";
    if (!object.activeInHierarchy()) fail("expected " + name + " on screen but " + whyHidden(object));
    engine::Vec2 centre = object.worldRect().centre;
    engine::HitResult hit = engine.hitTest(centre);
    // A hit on a child also counts, so a label lying on a button does not hide it. Whether
    // anything reacts is asked separately, of hit.clickable.
    if (!hit.target || !isWithin(*hit.target, object))
        fail("expected the tap to reach " + name + " but " + whereItLands(hit, object));
    if (std::string why = whyInert(hit.clickable); !why.empty())
        fail("expected " + name + " to react to a tap but " + why);
    return centre;
}

engine::Button& pressTarget(const engine::Engine& engine, const std::string& written) {
    HandlerName name = splitHandler(written);
    requireRegistered(name);
    // Needs a running scene, as the pointer is not tested. The runner meets this by starting the
    // app before any line and stopping if that fails.
    std::vector<BoundButton> bound = buttonsBoundTo(*engine.scene(), name);
    if (bound.empty())
        fail("expected a button bound to " + written + " but no button in scene " + engine.scene()->name() + " is");
    refuseAmbiguous(bound, name);
    std::string reasons;
    for (const BoundButton& b : bound) {
        std::string why = whyUnreachable(engine, *b.button);
        // The first reachable button wins, so several buttons with one handler are fine, for
        // example one per view with a single view showing. The reasons are used only when all of
        // them fail.
        if (why.empty()) return *b.button;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    // fail never returns, which is why no return follows.
    fail("expected an on-screen button bound to " + written + " that a tap can reach but " + reasons);
}

}  // namespace platform::harness
