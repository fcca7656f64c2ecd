#pragma once
// Scene objects: a name, an own active flag, a parent, ordered children (draw order is
// tree order, later on top), a local position and a size in canvas units, and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Component;
class Scene;

// Where something was declared in the scene data, for error messages. The file's name is
// kept once by the scene (Scene::sourceFile), not by each of its thousands of objects.
struct SourceLocation {
    std::string_view file;
    int line = 0;
    std::string str() const { return std::string(file) + ":" + std::to_string(line); }
};

class SceneObject {
public:
    SceneObject(Scene* scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    Scene* scene() const { return scene_; }

    // Active state. "Shown" means active in the hierarchy: it and every parent are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return childView_; }
    SceneObject* addChild(std::unique_ptr<SceneObject> child);
    // Room for n more children or components, when the loader knows how many are coming.
    void reserve(std::size_t children, std::size_t components);
    SceneObject* child(std::string_view name) const;
    // Hides the object at once and removes it (with its children) at the end of the frame,
    // so that a walk over the tree in progress never sees it vanish.
    void destroy();
    bool destroyed() const { return destroyed_; }
    // "a/b/c" relative to this object; "" is this object.
    SceneObject* findPath(std::string_view path) const;
    std::string path() const;

    Vec2 localPosition() const { return localPos_; }
    void setLocalPosition(Vec2 p) {
        localPos_ = p;
        moved();
    }
    Vec2 position() const;  // world (canvas) position: the sum of local positions up the tree
    void setPosition(Vec2 world);
    void translate(Vec2 delta) {
        localPos_ = localPos_ + delta;
        moved();
    }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Rect worldRect() const { return {position(), size_}; }

    // Components, in the order they were attached.
    Component* addComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Scene-data facts the loader records.
    SourceLocation where;
    bool autosave = false;          // the auto-save covers its active state
    bool autosavePosition = false;  // ... and its local position
    bool blockout = false;          // drawn with placeholder shapes until its art arrives
    bool view = false;              // a full-screen view of a place (Room...), for QA tools
    bool ending = false;            // the view the game ends on: it needs no way out
    bool wayBackLater = false;      // an unfinished view whose way out comes with its area

private:
    void propagateActive(bool nowActive);
    // Tells the scene when something the auto-save covers may have changed.
    void moved() {
        if (autosavePosition) touched();
    }
    void touched();
    friend class Scene;

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool autosaveQueued_ = false;  // in the scene's list of auto-save changes
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<SceneObject*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 localPos_;
    Vec2 size_{100, 100};
};

}  // namespace engine
