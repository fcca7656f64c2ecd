#pragma once
// Where the harness puts its finger. A tap goes to the centre of an object and, as on a
// phone, reaches whatever raycast target is top-most there; the harness checks first that
// this is the object the script meant, so that a covered or hidden control fails its line
// instead of silently tapping something else.
#include <string>

#include "engine/components.hpp"
#include "engine/engine.hpp"

namespace platform::harness {

// The centre of object, after checking that a tap there reaches it (or a child of it) and
// that something reacts to it. Fails the step, saying what the tap would hit instead.
engine::Vec2 tapPointOn(const engine::Engine& engine, const engine::SceneObject& object);

// The button that `press handler` taps: among the buttons whose click is bound to
// "Handler" or "Type.Handler", the first in draw order that is on screen and that a tap at
// its centre reaches. Fails the step when there is none, or when a bare handler name is
// bound on several component types.
engine::Button& pressTarget(const engine::Engine& engine, const std::string& handler);

}  // namespace platform::harness
