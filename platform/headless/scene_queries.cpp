/*
 * Resolves the names in a script line against the running engine and words the reason when that
 * cannot be done. A lookup gathers the matches, then insists on a single answer; the failing paths
 * go through fail, which throws StepFailure and so ends the step. Objects are sought in the scene
 * and then in the overlay, components in the scene alone.
 */
#include "platform/headless/scene_queries.hpp"

#include <algorithm>

#include "engine/component.hpp"

namespace platform::harness {
namespace {

std::vector<engine::SceneObject*> candidates(engine::Engine& engine, const std::string& name) {
    // The first place with a match wins, so overlay objects never compete with scene objects of
    // the same name. The scene pointer may be null, the overlay is a reference.
    for (engine::Scene* s : {engine.scene(), &engine.overlay()}) {
        if (!s) continue;
        // A slash makes the name a path, which gives at most one object; a bare name may give
        // several.
        if (name.find('/') != std::string::npos) {
            if (engine::SceneObject* o = s->find(name)) return {o};
        } else if (auto all = s->findAll(name); !all.empty()) {
            return all;
        }
    }
    return {};
}

std::string paths(const std::vector<engine::SceneObject*>& objects) {
    std::string out;
    for (const engine::SceneObject* o : objects) out += (out.empty() ? "" : ", ") + o->path();
    return out;
}

std::string sceneName(const engine::Engine& engine) { return engine.scene() ? engine.scene()->name() : "(none)"; }

}  // namespace

void fail(const std::string& expectedButActual) { throw StepFailure(expectedButActual); }

engine::SceneObject& findObject(engine::Engine& engine, const std::string& name, Duplicates duplicates) {
    std::vector<engine::SceneObject*> found = candidates(engine, name);
    if (found.empty()) fail("expected an object named '" + name + "' but scene " + sceneName(engine) + " has none");
    if (found.size() == 1) return *found.front();
    std::vector<engine::SceneObject*> shown;
    std::copy_if(found.begin(), found.end(), std::back_inserter(shown),
                 [](engine::SceneObject* o) { return o->activeInHierarchy(); });
    if (duplicates == Duplicates::PreferOnScreen) {
        if (shown.size() == 1) return *shown.front();
        // With none on screen, the first match is returned rather than refused, so the caller can
        // still say why it is hidden.
        if (shown.empty()) return *found.front();
        // Narrows the list so that the message counts and names just the on-screen rivals.
        found = shown;
    }
    fail("expected one object named '" + name + "' but there are " + std::to_string(found.size()) + " (" + paths(found) +
         "); name one by its path");
}

engine::Component& findComponent(engine::Engine& engine, std::string_view typeName) {
    std::vector<engine::Component*> found;
    if (engine.scene())
        for (engine::Component* c : engine.scene()->componentsInOrder())
            if (c->typeName() == typeName) found.push_back(c);
    std::string type(typeName);
    if (found.empty()) fail("expected a " + type + " in scene " + sceneName(engine) + " but there is none");
    if (found.size() > 1)
        fail("expected one " + type + " in scene " + sceneName(engine) + " but there are " + std::to_string(found.size()));
    return *found.front();
}

std::string whyHidden(const engine::SceneObject& object) {
    if (!object.activeSelf()) return "it is hidden";
    // Walks upwards from the object, so the nearest hidden parent is the one named.
    for (const engine::SceneObject* p = object.parent(); p; p = p->parent())
        if (!p->activeSelf()) return "its parent '" + p->name() + "' is hidden";
    return "it is on screen";
}

std::string describe(const engine::SceneObject& object) {
    std::string quoted = "'" + object.name() + "'";
    return object.path() == object.name() ? quoted : quoted + " (" + object.path() + ")";
}

// An object counts as being within itself.
bool isWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace platform::harness
