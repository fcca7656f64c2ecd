#include "engine/engine.hpp"

#include <algorithm>

#include "engine/components.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"

namespace engine {

// --- main-thread queue ---

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    // What these post again runs at the next drain, so a callback that waits for game time
    // can re-post itself without spinning.
    for (auto& fn : batch) fn();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

// --- scenes ---

Engine::Engine(Services services, SceneFactory factory)
    : services_(services), factory_(std::move(factory)), overlay_(std::make_unique<Scene>(this, "Overlay")) {
    overlay_->setLive();
}

Engine::~Engine() {
    unloadScene();
    overlay_.reset();
}

void Engine::requestScene(std::string name) { pending_ = std::move(name); }

bool Engine::loadSceneNow(const std::string& name) {
    std::unique_ptr<Scene> next = factory_ ? factory_(*this, name) : nullptr;
    if (!next) return false;
    unloadScene();
    scene_ = std::move(next);
    restoreAutosave(*scene_);
    scene_->setLive();
    return true;
}

void Engine::unloadScene() {
    forgetPointer();
    autosavePaths_.clear();
    autosaveShape_ = ~std::uint64_t(0);
    scene_.reset();
}

void Engine::applySceneSwitch() {
    if (pending_.empty()) return;
    std::string name = std::move(pending_);
    pending_.clear();
    // What the last frame of the old scene changed is kept before it goes.
    captureAutosave();
    if (!loadSceneNow(name)) logError("scene " + name + " could not start; staying on " + (scene_ ? scene_->name() : "none"));
}

// --- auto-save ---

// What the save holds for the scene's auto-saved objects is put back, and in the same walk
// the scene is taken as the auto-save tracks it from then on: each object's path is worked
// out once for both.
void Engine::restoreAutosave(Scene& s) {
    if (services_.save) takeWholeScene(s, true);
}

// The whole scene is looked at once after it loads and after its tree changes shape; in
// between, only the objects whose state changed are handed to the store.
void Engine::captureAutosave() {
    if (!services_.save) return;
    if (scene_ && autosaveShape_ != scene_->shape()) {
        takeWholeScene(*scene_, false);
    } else if (scene_) {
        for (SceneObject* o : scene_->takeAutosaveChanges()) {
            auto path = autosavePaths_.find(o);
            if (path == autosavePaths_.end()) continue;  // not saved, or another object of the same path is
            ObjectState st{o->activeSelf(), std::nullopt};
            if (o->autosavePosition) st.position = o->localPosition();
            services_.save->setObjectState(scene_->name(), path->second, st);
        }
    }
    if (services_.save->dirty()) services_.save->commit();
}

// The auto-saved objects are taken in the order of their paths, the order the store keeps
// them in: the saved states are then read and the new ones written in one pass each, without
// a search per object.
void Engine::takeWholeScene(Scene& s, bool restore) {
    struct AtPath {
        std::string path;
        SceneObject* object;
    };
    std::vector<AtPath> objects;
    s.forEachObject([&](SceneObject& o) {
        if (o.autosave) objects.push_back({o.path(), &o});
    });
    // Of several objects at one path, the first in tree order is the one saved.
    std::stable_sort(objects.begin(), objects.end(), [](const AtPath& a, const AtPath& b) { return a.path < b.path; });
    const ObjectStates* saved = restore ? services_.save->objectStates(s.name()) : nullptr;
    ObjectStates::const_iterator next;
    if (saved) next = saved->begin();
    ObjectStates states;
    autosavePaths_.clear();
    autosavePaths_.reserve(objects.size());
    for (AtPath& at : objects) {
        SceneObject& o = *at.object;
        if (saved) {
            while (next != saved->end() && next->first < at.path) ++next;
            if (next != saved->end() && next->first == at.path) {
                o.setActive(next->second.active);
                if (o.autosavePosition && next->second.position) o.setLocalPosition(*next->second.position);
            }
        }
        if (!states.empty() && std::prev(states.end())->first == at.path) continue;
        ObjectState st{o.activeSelf(), std::nullopt};
        if (o.autosavePosition) st.position = o.localPosition();
        auto it = states.emplace_hint(states.end(), std::move(at.path), st);
        autosavePaths_.emplace(&o, it->first);
    }
    s.takeAutosaveChanges();
    autosaveShape_ = s.shape();
    if (!states.empty()) services_.save->updateObjectStates(s.name(), std::move(states));
}

void Engine::saveNow(bool wait) {
    captureAutosave();
    if (services_.save && wait) services_.save->flush();
}

void Engine::onPause() { saveNow(true); }

// --- the frame ---

void Engine::runLifecycle(Scene& s, void (*call)(Component&)) { s.visitShown(Scene::Kind::Behaviour, call); }

void Engine::frame(double dt) {
    dt_ = static_cast<float>(dt);
    time_ += dt;
    detail::routineNow() = time_;
    Scene* scenes[] = {scene_.get(), overlay_.get()};

    for (Scene* s : scenes)
        if (s)
            runLifecycle(*s, [](Component& c) {
                if (c.started()) return;
                c.markStarted();
                c.start();
            });
    deliverInput();

    fixedAccumulator_ += dt;
    while (fixedAccumulator_ >= kFixedStep - 1e-9) {
        fixedAccumulator_ -= kFixedStep;
        for (Scene* s : scenes)
            if (s) runLifecycle(*s, [](Component& c) {
                    if (c.started()) c.fixedUpdate();
                });
    }
    for (Scene* s : scenes)
        if (s) runLifecycle(*s, [](Component& c) {
                if (c.started()) c.update();
            });

    if (scene_) {
        scene_->routines().resumeDue(time_);
        scene_->tweens().advance(time_);
    }
    for (Scene* s : scenes)
        if (s) s->visitShown(Scene::Kind::Animation, [this](Component& c) { static_cast<Animation&>(c).advance(dt_); });
    updateMusic();

    mainQueue_.drain();
    bool removed = overlay_->removeDestroyed();
    if (scene_) removed = scene_->removeDestroyed() || removed;
    if (removed) forgetPointer();
    applySceneSwitch();
    captureAutosave();
    ++frames_;
}

void Engine::updateMusic() {
    if (!services_.audio) return;
    AudioSource* music = nullptr;
    if (scene_)
        music = static_cast<AudioSource*>(scene_->firstShown(Scene::Kind::AudioSource, [](Component& c) {
            auto& a = static_cast<AudioSource&>(c);
            return a.loop && !a.mute && !a.clip.empty();
        }));
    services_.audio->setMusic(music ? music->clip : AudioClip{}, music ? music->volume : 0.f);
}

void Engine::startRoutine(Routine r) {
    if (!scene_) return;
    detail::routineNow() = time_;
    scene_->routines().start(std::move(r), time_);
}

void Engine::tweenSlider(Slider& slider, float target, double duration) {
    if (scene_) scene_->tweens().to(slider, target, duration, time_);
}

void Engine::recordSound(const std::string& clipName) { sounds_.push_back(clipName); }

std::vector<std::string> Engine::takeSounds() {
    std::vector<std::string> out;
    out.swap(sounds_);
    return out;
}

// --- input ---

void Engine::pointerDown(Vec2 canvas, Vec2 screen) { input_.push_back({PointerEvent::Down, canvas, screen}); }
void Engine::pointerMove(Vec2 canvas, Vec2 screen) { input_.push_back({PointerEvent::Move, canvas, screen}); }
void Engine::pointerUp(Vec2 canvas, Vec2 screen) { input_.push_back({PointerEvent::Up, canvas, screen}); }

void Engine::forgetPointer() {
    pressedOn_ = nullptr;
    pressedClickable_ = nullptr;
    dragging_ = nullptr;
}

namespace {

bool takesRaycast(const SceneObject& o) {
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return true;
    return false;
}

// The top-most raycast target of the scene under the point: the last one in draw order.
SceneObject* topTarget(const Scene& s, Vec2 p) {
    SceneObject* top = nullptr;
    std::function<void(SceneObject&)> visit = [&](SceneObject& o) {
        if (!o.activeSelf()) return;  // a hidden object hides its children too
        if (takesRaycast(o) && o.worldRect().contains(p)) top = &o;
        for (SceneObject* c : o.children()) visit(*c);
    };
    for (SceneObject* c : s.root().children()) visit(*c);
    return top;
}

template <class T>
T* upTheParents(SceneObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

// The drag handler a drag that starts on o goes to: o's or the nearest parent's.
DragHandler* dragHandlerAt(SceneObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && c->enabled()) return d;
    return nullptr;
}

}  // namespace

HitResult Engine::hitTest(Vec2 canvas) const {
    HitResult r;
    // A full-screen ad takes every tap before the scene sees it.
    r.target = topTarget(*overlay_, canvas);
    if (!r.target && scene_) r.target = topTarget(*scene_, canvas);
    r.clickable = upTheParents<Clickable>(r.target);
    return r;
}

void Engine::deliverInput() {
    std::vector<PointerEvent> events;
    events.swap(input_);
    for (const PointerEvent& e : events) {
        switch (e.kind) {
        case PointerEvent::Down: {
            HitResult hit = hitTest(e.canvas);
            pressedOn_ = hit.target;
            pressedClickable_ = hit.clickable;
            dragging_ = dragHandlerAt(hit.target);
            break;
        }
        case PointerEvent::Move:
            if (dragging_) dragging_->onDrag(e.screen);
            break;
        case PointerEvent::Up: {
            HitResult hit = hitTest(e.canvas);
            Clickable* pressed = pressedClickable_;
            forgetPointer();
            // A tap counts where the finger went down and came up on the same control.
            if (pressed && hit.clickable == pressed && pressed->isActiveAndEnabled()) pressed->click();
            break;
        }
        }
    }
}

}  // namespace engine
