#pragma once
// A loaded scene: its object tree, its routines, tweens and name index.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/tween.hpp"

namespace engine {

class Engine;
class Component;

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
    // Every object in tree order (parents before children), the root left out.
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;
    std::vector<Component*> componentsInOrder() const;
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
    std::multimap<std::string, SceneObject*, std::less<>> byName_;
    std::vector<SceneObject*> doomed_;
    void unindex(SceneObject& obj);
    RoutineScheduler routines_;
    TweenSet tweens_;
    bool live_ = false;
};

// Calls onEnable/onDisable for the components under obj whose on-screen state now differs
// from what they were last told.
void syncEnabled(SceneObject& obj);

}  // namespace engine
