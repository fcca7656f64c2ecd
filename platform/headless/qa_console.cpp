/*
 * Changes a running game directly and calls saveNow() after each change, so that the new state is
 * handed on for saving without waiting for a frame.
 */
#include "platform/headless/qa_console.hpp"

#include "engine/save_store.hpp"
#include "platform/headless/scene_queries.hpp"

namespace platform::harness {
namespace {

bool isRoomView(const engine::SceneObject& o) { return o.view && o.name().starts_with("Room"); }

engine::SceneObject& findView(engine::Engine& engine, const std::string& name) {
    engine::SceneObject& o = findObject(engine, name, Duplicates::Refuse);
    if (!o.view) fail("expected a view named '" + name + "' but " + describe(o) + " is not marked as a view");
    return o;
}

}  // namespace

void gotoView(engine::Engine& engine, const std::string& name) {
    engine::SceneObject& target = findView(engine, name);
    // Rooms that contain the target are left alone, so the view is not hidden along with its own
    // parent.
    engine.scene()->forEachObject([&](engine::SceneObject& o) {
        if (isRoomView(o) && !isWithin(target, o)) o.hide();
    });
    // Only views are shown on the way up. A hidden parent that is not a view stays hidden, and the
    // check below then reports why the target cannot be seen.
    for (engine::SceneObject* o = &target; o; o = o->parent())
        if (o->view) o->show();
    if (!target.activeInHierarchy()) fail("expected '" + name + "' on screen after showing it but " + whyHidden(target));
    engine.saveNow();
}

void setKey(engine::Engine& engine, const std::string& key) {
    engine.save().setKey(key);
    engine.saveNow();
}

void giveItem(engine::Engine& engine, const std::string& item) {
    findObject(engine, item + "_item", Duplicates::Refuse).show();
    engine.saveNow();
}

}  // namespace platform::harness
