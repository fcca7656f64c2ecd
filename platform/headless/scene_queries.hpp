#pragma once
// Finding what a script line names, and saying why it is not where the line expects it.
// A step that cannot hold throws StepFailure with "<what was expected> but <what is so>";
// the runner puts the file, line and command in front.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace platform::harness {

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& expectedButActual);

enum class Duplicates {
    Refuse,          // several objects of that name: ask for a path
    PreferOnScreen,  // ... unless exactly one of them is on screen (taps, like a finger)
};

// An object by name or by "Parent/Child" path, in the scene or, failing that, among the
// full-screen ads above it.
engine::SceneObject& findObject(engine::Engine& engine, const std::string& name, Duplicates duplicates);

// A component of the scene by its type name; there must be exactly one.
engine::Component& findComponent(engine::Engine& engine, std::string_view typeName);

// Why an object is not on screen: "it is hidden" or "its parent 'Room2' is hidden".
std::string whyHidden(const engine::SceneObject& object);

// "'Cover' (Views/Room1/Cover)", or "'Cover'" when the path says no more.
std::string describe(const engine::SceneObject& object);

bool isWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor);

}  // namespace platform::harness
