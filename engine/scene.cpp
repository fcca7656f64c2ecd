#include "engine/scene.hpp"

#include <algorithm>

#include "engine/component.hpp"

namespace engine {

Scene::Scene(Engine* engine, std::string name)
    : engine_(engine), name_(std::move(name)), root_(std::make_unique<SceneObject>(this, "")) {}

Scene::~Scene() {
    // Routines may hold pointers into the tree; they end before the objects do.
    routines_.clear();
    tweens_.clear();
    root_.reset();
}

namespace {

void walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    fn(o);
    // A snapshot: fn may add children while we walk.
    std::vector<SceneObject*> kids = o.children();
    for (SceneObject* c : kids) walk(*c, fn);
}

}  // namespace

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::vector<SceneObject*> top = root_->children();
    for (SceneObject* c : top) walk(*c, fn);
}

SceneObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return root_->findPath(nameOrPath);
    auto [lo, hi] = byName_.equal_range(nameOrPath);
    if (lo == hi) return nullptr;
    if (std::next(lo) == hi) return lo->second;
    // Several of that name: the first in tree order.
    SceneObject* first = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!first && o.name() == nameOrPath) first = &o;
    });
    return first;
}

std::vector<SceneObject*> Scene::findAll(std::string_view name) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.name() == name) out.push_back(&o);
    });
    return out;
}

std::vector<Component*> Scene::componentsInOrder() const {
    std::vector<Component*> out;
    forEachObject([&](SceneObject& o) {
        for (auto& c : o.components()) out.push_back(c.get());
    });
    return out;
}

void Scene::setLive() {
    live_ = true;
    syncEnabled(*root_);
}

void Scene::activeChanged(SceneObject& obj) {
    if (live_) syncEnabled(obj);
}

void Scene::indexObject(SceneObject& obj) {
    byName_.emplace(obj.name(), &obj);
    for (SceneObject* c : obj.children()) indexObject(*c);
}

void Scene::unindex(SceneObject& obj) {
    auto [lo, hi] = byName_.equal_range(obj.name());
    for (auto it = lo; it != hi; ++it)
        if (it->second == &obj) {
            byName_.erase(it);
            break;
        }
    for (SceneObject* c : obj.children()) unindex(*c);
}

void Scene::destroyLater(SceneObject& obj) { doomed_.push_back(&obj); }

bool Scene::removeDestroyed() {
    if (doomed_.empty()) return false;
    std::vector<SceneObject*> doomed;
    doomed.swap(doomed_);
    for (SceneObject* o : doomed) {
        SceneObject* parent = o->parent_;
        if (!parent) continue;
        unindex(*o);
        auto& view = parent->childView_;
        view.erase(std::remove(view.begin(), view.end(), o), view.end());
        auto& owned = parent->children_;
        owned.erase(std::remove_if(owned.begin(), owned.end(), [o](auto& p) { return p.get() == o; }), owned.end());
    }
    return true;
}

namespace {

void syncTree(SceneObject& obj) {
    std::vector<Component*> comps;
    for (auto& c : obj.components()) comps.push_back(c.get());
    // Asked again for each component: an onEnable may hide the object it sits on.
    for (Component* c : comps) c->syncEnabledState(obj.activeInHierarchy());
    std::vector<SceneObject*> kids = obj.children();
    for (SceneObject* k : kids) syncTree(*k);
}

}  // namespace

void syncEnabled(SceneObject& obj) { syncTree(obj); }

}  // namespace engine
