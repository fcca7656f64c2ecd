#pragma once
// How much of the screen a finger can hit to reach a control. A control is an object with a
// button or toggle; a tap reaches it through its own raycast targets and those of its
// children that react to nothing themselves, so a small-looking control can be given a larger
// invisible target (a transparent image) around it.
#include <optional>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine {

// 44 dp on a 360 dp wide phone, in canvas units.
inline constexpr float kMinTapSide = 88;

// The largest raycast target through which a tap reaches `control`; none when nothing can.
std::optional<Rect> largestTapTarget(const SceneObject& control);

// Whether the object reacts to taps (a button, a toggle, a double-tap button).
bool isTappableControl(const SceneObject& object);

}  // namespace engine
