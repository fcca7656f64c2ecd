#pragma once
// A loaded scene: its object tree, its routines, tweens and name index.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/tween.hpp"

namespace engine {

class Engine;
class Component;
class Animation;
class AudioSource;

class Scene {
public:
    Scene(Engine* engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    bool hasEngine() const { return engine_ != nullptr; }
    // The invisible root: every top-level object of the scene is its child.
    SceneObject& root() { return *root_; }
    const SceneObject& root() const { return *root_; }

    // The first object of that name in tree order, or "a/b" from the root; null if none.
    SceneObject* find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> findAll(std::string_view name) const;
    // Every object of that name, in no particular order, from the name index.
    std::vector<SceneObject*> objectsNamed(std::string_view name) const;
    // The one object of that name, or null if there is none or more than one.
    SceneObject* soleNamed(std::string_view name) const;
    // Every name in the scene, once each, in no particular order.
    std::vector<std::string_view> names() const;
    // Every object in tree order (parents before children), the root left out.
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;
    std::vector<Component*> componentsInOrder() const;
    // The components a frame visits, kept from one change of the tree's shape (an object or
    // a component added or removed) to the next, so that a frame does not walk the tree:
    // those whose type has a start, update or fixed update of its own, the animations and the
    // sound sources. Of each, the ones on screen and enabled are kept as they come and go.
    enum class Kind { Behaviour, Animation, AudioSource };
    // Calls fn, in tree order, on every component of the kind that is on screen and enabled
    // when its turn comes: one that a call shows later in the order is visited too, and one
    // that a call hides is not, as in a walk over the whole tree.
    void visitShown(Kind kind, const std::function<void(Component&)>& fn);
    // The first such component in tree order for which pick is true, or null.
    Component* firstShown(Kind kind, const std::function<bool(Component&)>& pick);
    // Bumped whenever the tree changes shape.
    std::uint64_t shape() const { return shape_; }
    void shapeChanged() { ++shape_; }

    // Auto-saved objects whose active state or position changed since the last take.
    void autosaveTouched(SceneObject& obj);
    std::vector<SceneObject*> takeAutosaveChanges();
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        forEachObject([&](SceneObject& o) {
            if (!found) found = o.get<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        forEachObject([&](SceneObject& o) {
            for (T* t : o.getAll<T>()) out.push_back(t);
        });
        return out;
    }

    // Room in the name index for about this many objects, so that it does not grow step by
    // step while a large scene is built.
    void expectObjects(std::size_t count) { byName_.reserve(byName_.size() + count); }
    // A scene file's name, kept for as long as the scene, for its objects' SourceLocation.
    std::string_view sourceFile(std::string_view file);

    RoutineScheduler& routines() { return routines_; }
    TweenSet& tweens() { return tweens_; }

    // Life-cycle calls start once the scene is live (after loading and restoring).
    bool live() const { return live_; }
    void setLive();
    // Called by SceneObject when an object's state on screen changes.
    void activeChanged(SceneObject& obj);
    void indexObject(SceneObject& obj);
    // Objects whose destroy() was called are removed here (the engine calls it at the end of a frame).
    void destroyLater(SceneObject& obj);
    // True when anything was removed.
    bool removeDestroyed();

private:
    Engine* engine_;
    std::string name_;
    std::unique_ptr<SceneObject> root_;
    // Keyed by the objects' own names, which never change, and kept only while they live.
    std::unordered_multimap<std::string_view, SceneObject*> byName_;
    std::vector<std::unique_ptr<const std::string>> sourceFiles_;
    std::vector<SceneObject*> doomed_;
    std::vector<SceneObject*> autosaveTouched_;
    std::uint64_t shape_ = 0;
    static constexpr int kKinds = 3;
    struct Lists {
        std::uint64_t shape = ~std::uint64_t(0);
        std::shared_ptr<const std::vector<Component*>> all[kKinds];
        std::vector<Component*> shown[kKinds];
        bool sorted[kKinds] = {true, true, true};
    };
    mutable Lists lists_;
    std::uint64_t shownChanges_ = 0;
    Lists& lists() const;
    static std::uint8_t kindsOf(const Component& c);
    const std::vector<Component*>& shown(Kind kind) const;
    friend class Component;
    void enabledChanged(Component& c, bool on);
    void unindex(SceneObject& obj);
    RoutineScheduler routines_;
    TweenSet tweens_;
    bool live_ = false;
};

// Calls onEnable/onDisable for the components under obj whose on-screen state now differs
// from what they were last told.
void syncEnabled(SceneObject& obj);

}  // namespace engine
