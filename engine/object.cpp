/*
 * Keeps the object tree and reports changes in it to the scene, if there is one. Parents own their
 * children, while a parallel list of plain pointers in the same order serves lookups. Activity and
 * world position are not cached but worked out by walking up the parents.
 */
#include "engine/object.hpp"

#include "engine/component.hpp"
#include "engine/scene.hpp"

namespace engine {

SceneObject::SceneObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, so that components never outlive the objects they point at.
    children_.clear();
    // Left to the implicit order, the reverse of declaration, components would go before children.
    components_.clear();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == active_) return;
    // Taken before the flag changes: under a hidden parent both readings are false, so the scene's
    // activeChanged is not called, though the auto-save still hears of the change.
    bool wasShown = activeInHierarchy();
    active_ = active;
    if (autosave) touched();
    if (scene_ && wasShown != activeInHierarchy()) scene_->activeChanged(*this);
}

SceneObject* SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    SceneObject* c = child.get();
    c->parent_ = this;
    children_.push_back(std::move(child));
    childView_.push_back(c);
    if (scene_) {
        scene_->indexObject(*c);
        scene_->activeChanged(*c);
    }
    return c;
}

void SceneObject::reserve(std::size_t children, std::size_t components) {
    children_.reserve(children_.size() + children);
    childView_.reserve(childView_.size() + children);
    components_.reserve(components_.size() + components);
}

SceneObject* SceneObject::child(std::string_view name) const {
    // With duplicate names the first child wins.
    for (SceneObject* c : childView_)
        if (c->name_ == name) return c;
    return nullptr;
}

SceneObject* SceneObject::findPath(std::string_view path) const {
    const SceneObject* o = this;
    while (o && !path.empty()) {
        auto slash = path.find('/');
        // For "a/b" this finds a, then b; without a slash the whole rest is the name. A missing
        // child gives null and ends the loop.
        o = o->child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

std::string SceneObject::path() const {
    // Sized first and written once, from the top.
    std::size_t length = name_.size();
    int depth = 0;
    // The topmost object's name is left out, unless it is this object. For bc under a under the
    // root, length is 2 + 2 = 4 and depth 1; bc is written at 2, a at 0, giving "a/bc".
    for (const SceneObject* p = parent_; p && p->parent_; p = p->parent_) length += p->name_.size() + 1, ++depth;
    std::string out(length, '/');
    std::size_t end = length;
    for (const SceneObject* o = this; depth >= 0; o = o->parent_, --depth) {
        end -= o->name_.size();
        out.replace(end, o->name_.size(), o->name_);
        if (end > 0) --end;
    }
    return out;
}

Vec2 SceneObject::position() const {
    Vec2 p;
    for (const SceneObject* o = this; o; o = o->parent_) p = p + o->localPos_;
    return p;
}

void SceneObject::setPosition(Vec2 world) {
    localPos_ = parent_ ? world - parent_->position() : world;
    moved();
}

void SceneObject::touched() {
    if (scene_) scene_->autosaveTouched(*this);
}

Component* SceneObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (scene_) scene_->shapeChanged();
    if (scene_ && scene_->live()) syncEnabled(*this);
    return raw;
}

void SceneObject::destroy() {
    // A repeated call stops here, so the object is handed to destroyLater once.
    if (destroyed_) return;
    setActive(false);
    destroyed_ = true;
    if (scene_) scene_->destroyLater(*this);
}

}  // namespace engine
