/*
 * Prints a text picture of the game as it stands, reading state without changing it. The outermost
 * visible views come first, each with its tree; the rest of the scene follows with views left out,
 * so an object is not printed twice. The overlay is walked whole, because the view search covers
 * the scene alone.
 */
#include "platform/headless/dump.hpp"

#include <cstdio>

#include "engine/components.hpp"
#include "engine/save_store.hpp"

namespace platform::harness {
namespace {

// Prints the children of parent, not parent itself, two spaces deeper per level. A hidden child,
// or a view under skipViews, is dropped with its whole subtree.
void printTree(std::ostream& out, const engine::SceneObject& parent, int depth, bool skipViews) {
    for (const engine::SceneObject* c : parent.children()) {
        if (!c->activeInHierarchy() || (skipViews && c->view)) continue;
        out << std::string(2 * depth, ' ') << c->name() << (c->view ? "  [view]" : "") << "\n";
        printTree(out, *c, depth + 1, skipViews);
    }
}

// Views on screen that do not lie in another view, in draw order.
std::vector<const engine::SceneObject*> outerViews(const engine::Scene& scene) {
    std::vector<const engine::SceneObject*> views;
    scene.forEachObject([&](engine::SceneObject& o) {
        if (!o.view || !o.activeInHierarchy()) return;
        // A nested view is left out here because printTree shows it inside its outer view, marked
        // [view].
        for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
            if (p->view) return;
        views.push_back(&o);
    });
    return views;
}

// Direct children are enough: nothing below a hidden or skipped child would be printed either.
bool anythingOnScreen(const engine::SceneObject& parent, bool skipViews) {
    for (const engine::SceneObject* c : parent.children())
        if (c->activeInHierarchy() && !(skipViews && c->view)) return true;
    return false;
}

void printSection(std::ostream& out, const char* title, const engine::SceneObject& root, bool skipViews) {
    if (!anythingOnScreen(root, skipViews)) return;
    out << title << "\n";
    printTree(out, root, 1, skipViews);
}

template <class T>
std::string joined(const std::vector<T>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out;
}

}  // namespace

std::vector<std::string> heldItems(const engine::Scene& scene) {
    std::vector<std::string> held;
    constexpr std::string_view kToggle = "toggle";
    for (const engine::Toggle* t : scene.findComponents<engine::Toggle>()) {
        const std::string& name = t->object().name();
        // An object named just "toggle" is passed over, as its item name would be empty.
        // "keytoggle" gives "key", whose slot is then "key_item".
        if (!t->isOn() || !name.ends_with(kToggle) || name.size() == kToggle.size()) continue;
        std::string item = name.substr(0, name.size() - kToggle.size());
        const engine::SceneObject* slot = scene.find(item + "_item");
        if (slot && slot->activeInHierarchy()) held.push_back(item);
    }
    return held;
}

void dump(std::ostream& out, HeadlessSession& session, const std::string& where) {
    engine::Engine& e = session.engine();
    // Needs a loaded scene: the pointer is dereferenced unchecked.
    const engine::Scene& scene = *e.scene();
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", e.time());
    out << "-- dump at " << where << ": scene " << scene.name() << ", " << time << " s of game time\n";
    for (const engine::SceneObject* v : outerViews(scene)) {
        out << "view " << v->path() << "\n";
        printTree(out, *v, 1, false);
    }
    printSection(out, "elsewhere on screen", scene.root(), true);
    printSection(out, "over the scene", e.overlay().root(), false);
    out << "keys: " << joined(session.save().keys()) << "\n";
    out << "held item: " << joined(heldItems(scene)) << "\n";
    out << "music: " << (session.audio().music().empty() ? "silence" : session.audio().music()) << "\n";
}

}  // namespace platform::harness
