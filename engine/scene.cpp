#include "engine/scene.hpp"

#include <algorithm>

#include "engine/component.hpp"
#include "engine/components.hpp"
#include "engine/reflect.hpp"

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

// Children are only ever appended while a walk runs (removal waits for the end of the
// frame), so the ones there when the walk reached an object are its first n: children fn
// adds are not walked, as with a copy of the list, without making one for every object.
void walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    fn(o);
    const std::vector<SceneObject*>& kids = o.children();
    for (std::size_t i = 0, n = kids.size(); i < n; ++i) walk(*kids[i], fn);
}

}  // namespace

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    const std::vector<SceneObject*>& top = root_->children();
    for (std::size_t i = 0, n = top.size(); i < n; ++i) walk(*top[i], fn);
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

std::vector<SceneObject*> Scene::objectsNamed(std::string_view name) const {
    std::vector<SceneObject*> out;
    auto [lo, hi] = byName_.equal_range(name);
    for (auto it = lo; it != hi; ++it) out.push_back(it->second);
    return out;
}

SceneObject* Scene::soleNamed(std::string_view name) const {
    auto [lo, hi] = byName_.equal_range(name);
    return lo != hi && std::next(lo) == hi ? lo->second : nullptr;
}

std::vector<std::string_view> Scene::names() const {
    std::vector<std::string_view> out;
    for (auto it = byName_.begin(); it != byName_.end(); it = byName_.equal_range(it->first).second) out.push_back(it->first);
    return out;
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

std::uint8_t Scene::kindsOf(const Component& c) {
    std::uint8_t kinds = 0;
    // A component made outside the registry may do anything in a frame.
    if (!c.hasType() || c.type().lifecycle) kinds |= 1u << int(Kind::Behaviour);
    if (dynamic_cast<const Animation*>(&c)) kinds |= 1u << int(Kind::Animation);
    if (dynamic_cast<const AudioSource*>(&c)) kinds |= 1u << int(Kind::AudioSource);
    return kinds;
}

Scene::Lists& Scene::lists() const {
    if (lists_.shape == shape_) return lists_;
    std::vector<Component*> all[kKinds];
    std::uint32_t order = 0;
    // Every component of a registered type is of that very class, so its kinds are worked
    // out once per type rather than by two casts for each of thousands of components.
    std::unordered_map<const TypeInfo*, std::uint8_t> kindsOfType;
    forEachObject([&](SceneObject& o) {
        for (auto& c : o.components()) {
            Component* k = c.get();
            k->order_ = order++;
            if (!k->hasType()) {
                k->kinds_ = kindsOf(*k);
            } else {
                auto [known, first] = kindsOfType.try_emplace(&k->type());
                if (first) known->second = kindsOf(*k);
                k->kinds_ = known->second;
            }
            for (int i = 0; i < kKinds; ++i)
                if (k->kinds_ & (1u << i)) all[i].push_back(k);
        }
    });
    Lists fresh;
    fresh.shape = shape_;
    for (int i = 0; i < kKinds; ++i) {
        for (Component* c : all[i])
            if (c->enabledNotified_) fresh.shown[i].push_back(c);
        fresh.all[i] = std::make_shared<const std::vector<Component*>>(std::move(all[i]));
    }
    lists_ = std::move(fresh);
    return lists_;
}

const std::vector<Component*>& Scene::shown(Kind kind) const {
    Lists& l = lists();
    int i = int(kind);
    if (!l.sorted[i]) {
        std::sort(l.shown[i].begin(), l.shown[i].end(), [](Component* a, Component* b) { return a->order_ < b->order_; });
        l.sorted[i] = true;
    }
    return l.shown[i];
}

// Told by a component when it comes on screen or goes; a list that is out of date with the
// tree's shape is rebuilt whole the next time it is needed.
void Scene::enabledChanged(Component& c, bool on) {
    ++shownChanges_;
    if (lists_.shape != shape_) return;
    for (int i = 0; i < kKinds; ++i) {
        if (!(c.kinds_ & (1u << i))) continue;
        auto& list = lists_.shown[i];
        if (on) {
            list.push_back(&c);
            lists_.sorted[i] = false;
        } else {
            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        }
    }
}

void Scene::visitShown(Kind kind, const std::function<void(Component&)>& fn) {
    std::shared_ptr<const std::vector<Component*>> all = lists().all[int(kind)];
    std::vector<Component*> now = shown(kind);
    std::uint64_t changes = shownChanges_;
    for (Component* c : now) {
        if (c->isActiveAndEnabled()) fn(*c);
        if (shownChanges_ == changes) continue;
        // The call showed or hid something: what follows it is decided as the walk over
        // every component of the kind would decide it.
        auto at = std::find(all->begin(), all->end(), c);
        if (at != all->end())
            for (++at; at != all->end(); ++at)
                if ((*at)->isActiveAndEnabled()) fn(**at);
        return;
    }
}

Component* Scene::firstShown(Kind kind, const std::function<bool(Component&)>& pick) {
    for (Component* c : shown(kind))
        if (c->isActiveAndEnabled() && pick(*c)) return c;
    return nullptr;
}

void Scene::autosaveTouched(SceneObject& obj) {
    if (obj.autosaveQueued_) return;
    obj.autosaveQueued_ = true;
    autosaveTouched_.push_back(&obj);
}

std::vector<SceneObject*> Scene::takeAutosaveChanges() {
    std::vector<SceneObject*> out;
    out.swap(autosaveTouched_);
    for (SceneObject* o : out) o->autosaveQueued_ = false;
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
    ++shape_;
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

std::string_view Scene::sourceFile(std::string_view file) {
    for (auto& f : sourceFiles_)
        if (*f == file) return *f;
    return *sourceFiles_.emplace_back(std::make_unique<const std::string>(file));
}

void Scene::destroyLater(SceneObject& obj) { doomed_.push_back(&obj); }

bool Scene::removeDestroyed() {
    if (doomed_.empty()) return false;
    std::vector<SceneObject*> doomed;
    doomed.swap(doomed_);
    // What is about to go may be waiting for the auto-save; the change of shape makes the
    // auto-save look at the whole scene again.
    takeAutosaveChanges();
    ++shape_;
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

// As in walk(): what a call adds is appended and synced by its own addition, so only the
// first n components and children are visited.
void syncTree(SceneObject& obj) {
    const auto& comps = obj.components();
    // Asked again for each component: an onEnable may hide the object it sits on.
    for (std::size_t i = 0, n = comps.size(); i < n; ++i) comps[i]->syncEnabledState(obj.activeInHierarchy());
    const std::vector<SceneObject*>& kids = obj.children();
    for (std::size_t i = 0, n = kids.size(); i < n; ++i) syncTree(*kids[i]);
}

}  // namespace

void syncEnabled(SceneObject& obj) { syncTree(obj); }

}  // namespace engine
