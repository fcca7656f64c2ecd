/*
 * Reaches a component's scene and engine through its owning object, and turns changes of its
 * enabled flag or its object's visibility into paired onEnable and onDisable calls.
 */
#include "engine/component.hpp"

#include "engine/object.hpp"
#include "engine/reflect.hpp"
#include "engine/scene.hpp"

namespace engine {

Scene& Component::scene() const { return *object_->scene(); }
Engine& Component::engine() const { return object_->scene()->engine(); }
std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : std::string_view("?"); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Until the scene is live only the flag is stored.
    if (object_ && object_->scene() && object_->scene()->live()) syncEnabledState(object_->activeInHierarchy());
}

void Component::syncEnabledState(bool objectShown) {
    bool should = enabled_ && objectShown;
    if (should == enabledNotified_) return;
    // Recorded before the callbacks run, so a nested call that finds the same state returns above
    // instead of notifying twice.
    enabledNotified_ = should;
    if (object_ && object_->scene()) object_->scene()->enabledChanged(*this, should);
    if (should)
        onEnable();
    else
        onDisable();
}

}  // namespace engine
