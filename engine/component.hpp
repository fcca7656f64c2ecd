#pragma once
// Components and their life cycle.
//
// Call order, per scene and per frame (see Engine::frame):
//   1. start-up: every component that is enabled and on screen and has not started yet gets
//      start(), in tree order (parents before children, components in attach order);
//      a component on a hidden object starts in the first frame it is shown.
//   2. input: taps, presses, releases and drags queued by the front end are delivered.
//   3. fixed steps: as many fixedUpdate() calls as whole 0.02 s steps have elapsed.
//   4. update(): every started, enabled, on-screen component, in tree order.
//   5. timed routines whose wait is over are resumed; tweens and animations advance.
//   6. end of frame: the ad callbacks queued by the SDK's worker are run, a requested scene
//      switch is applied, and the auto-save writes if anything it covers changed.
// onEnable() runs when a started-or-not component becomes enabled and on screen after the
// scene has been loaded (also once right after loading, before start()); onDisable() when
// it stops being so. A component list is walked over a snapshot, so showing, hiding or
// switching scenes from inside a call is safe.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Scene;
class SceneObject;
struct TypeInfo;

class Component {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    const TypeInfo& type() const { return *type_; }
    bool hasType() const { return type_ != nullptr; }
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object on screen.
    bool isActiveAndEnabled() const;

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

    // Engine internals: whether start() ran, and delivering onEnable/onDisable when the
    // component's on-screen state differs from what it was last told.
    bool started() const { return started_; }
    void markStarted() { started_ = true; }
    void syncEnabledState(bool objectShown);

private:
    friend class SceneObject;
    friend class Scene;
    friend class Registry;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable delivered and not yet matched by onDisable
    std::uint8_t kinds_ = 0;        // the scene's lists it is in, and its place in tree order
    std::uint32_t order_ = 0;
};

}  // namespace engine
