#pragma once
// The runtime: the current scene and its switch at the end of the frame, the clock, input,
// the per-frame order of calls (see component.hpp), the auto-save, and the services the
// front end provides (device, audio, ads SDK, save store).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/math.hpp"
#include "engine/routine.hpp"
#include "engine/scene.hpp"

namespace engine {

class AdsSdk;
class Clickable;
class Device;
class DragHandler;
class SaveStore;
class Slider;

struct Services {
    Device* device = nullptr;
    AudioOut* audio = nullptr;
    AdsSdk* ads = nullptr;
    SaveStore* save = nullptr;
};

// Work handed to the main thread from other threads (the ad SDK's callbacks).
class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    // Runs everything posted so far, on the calling (main) thread.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

// Builds a scene by name; the scene loader provides the real one. Returns null (after
// logging every problem) when the scene cannot start.
using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&, const std::string& name)>;

struct HitResult {
    SceneObject* target = nullptr;     // the top-most raycast target under the point
    Clickable* clickable = nullptr;    // what a tap there would press, if anything
};

class Engine {
public:
    Engine(Services services, SceneFactory factory);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scenes. requestScene takes effect at the end of the current frame (or of the next one
    // when called between frames).
    void requestScene(std::string name);
    // Loads at once (start of the app, tests). False when the scene could not be built.
    bool loadSceneNow(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    // Objects above every scene (full-screen ads); they outlive scene switches.
    Scene& overlay() { return *overlay_; }
    const std::string& pendingScene() const { return pending_; }

    // Time, in game seconds.
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    // One frame of dt seconds, in the order documented in component.hpp.
    void frame(double dt);
    std::uint64_t frameCount() const { return frames_; }

    // Input in canvas units (y up, origin at the centre); screen is the window pixel position.
    void pointerDown(Vec2 canvas, Vec2 screen = {});
    void pointerMove(Vec2 canvas, Vec2 screen = {});
    void pointerUp(Vec2 canvas, Vec2 screen = {});
    // Press and release at one point in one frame.
    void tap(Vec2 canvas) {
        pointerDown(canvas, canvas);
        pointerUp(canvas, canvas);
    }
    HitResult hitTest(Vec2 canvas) const;
    // The control under a finger that is down, for its pressed look; null when none.
    Clickable* pressedClickable() const { return pressedClickable_; }
    // The camera's screen-to-world conversion; the front end sets it (identity by default).
    std::function<Vec2(Vec2 screen)> screenToWorld = [](Vec2 p) { return p; };

    // Routines and tweens of the current scene.
    void startRoutine(Routine r);
    void tweenSlider(Slider& slider, float target, double duration);

    // Sounds: every one-shot started since the last take, by clip name (for the harness).
    void recordSound(const std::string& clipName);
    std::vector<std::string> takeSounds();

    // Auto-save: writes now (the menu's back button, pause, quit), then waits if asked.
    void saveNow(bool wait = false);
    // Called when the app is sent to the background or closed.
    void onPause();

    Device& device() const { return *services_.device; }
    AudioOut& audio() const { return *services_.audio; }
    AdsSdk& ads() const { return *services_.ads; }
    bool hasAds() const { return services_.ads != nullptr; }
    // The ads SDK may need the engine to exist first (the simulated network does).
    void setAds(AdsSdk& ads) { services_.ads = &ads; }
    SaveStore& save() const { return *services_.save; }
    MainThreadQueue& mainQueue() { return mainQueue_; }

private:
    void startPending(Scene& s);
    void deliverInput();
    void applySceneSwitch();
    void captureAutosave();
    void updateMusic();
    void unloadScene();
    void restoreAutosave(Scene& s);
    // Every auto-saved object of s to the store (restoring each from the save first, if asked).
    void takeWholeScene(Scene& s, bool restore);
    void forgetPointer();
    void runLifecycle(Scene& s, void (*call)(Component&));

    Services services_;
    SceneFactory factory_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> overlay_;
    std::string pending_;
    double time_ = 0;
    float dt_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frames_ = 0;
    MainThreadQueue mainQueue_;
    std::vector<std::string> sounds_;
    // The auto-saved objects of the scene with their paths, as of its shape autosaveShape_.
    std::unordered_map<const SceneObject*, std::string> autosavePaths_;
    std::uint64_t autosaveShape_ = ~std::uint64_t(0);

    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        Vec2 canvas, screen;
    };
    std::vector<PointerEvent> input_;
    SceneObject* pressedOn_ = nullptr;
    Clickable* pressedClickable_ = nullptr;
    DragHandler* dragging_ = nullptr;
};

}  // namespace engine
