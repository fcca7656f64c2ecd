/*
 * Runs an engine on a scripted device and silent audio, with scenes that come from builder
 * functions. A test registers a builder with defineScene, then asks the engine for that name; the
 * loader callback looks the builder up and lets it fill a fresh scene, or returns null for an
 * unknown name. Frames are then driven one by one or through run.
 */
#pragma once
// An engine with scenes built in code, for tests of the engine itself.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "engine/components.hpp"
#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/reflect.hpp"

namespace enginetest {

using SceneBuilder = std::function<void(engine::Scene&)>;

class EngineFixture {
public:
    explicit EngineFixture(engine::SaveStore* save = nullptr)
        : engine_({&device_, &audio_, nullptr, save}, [this](engine::Engine& e, const std::string& name) {
              auto it = builders_.find(name);
              if (it == builders_.end()) return std::unique_ptr<engine::Scene>();
              auto s = std::make_unique<engine::Scene>(&e, name);
              it->second(*s);
              return s;
          }) {}

    void defineScene(const std::string& name, SceneBuilder b) { builders_[name] = std::move(b); }
    engine::Engine& engine() { return engine_; }
    // Frames of 1/60 s until `seconds` of game time have passed.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.29 s is 17.4 frames and runs 17.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) engine_.frame(1.0 / 60);
    }

    engine::ScriptedDevice device_;
    engine::SilentAudio audio_;

private:
    std::map<std::string, SceneBuilder> builders_;
    // Declared last: it is built from the members above and destroyed before them.
    engine::Engine engine_;
};

inline engine::SceneObject* addObject(engine::SceneObject& parent, const std::string& name, bool active = true) {
    auto* o = parent.addChild(std::make_unique<engine::SceneObject>(parent.scene(), name));
    o->setActive(active);
    return o;
}

}  // namespace enginetest
