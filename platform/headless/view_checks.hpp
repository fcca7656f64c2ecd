#pragma once
// What the house must always show: one view of a place, and a way on from it. The monkey
// and the restart replay check these after every step.
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace platform::harness {

// Views on screen that do not lie in another view, in draw order.
std::vector<const engine::SceneObject*> outerViewsOnScreen(const engine::Scene& scene);

// Whether the scene has views at all (the title has none).
bool hasViews(const engine::Scene& scene);

// "" when exactly one view is on screen, or an elevator car with a button panel drawn over
// it (a ride swaps the panel a second after the car); else what is on screen instead.
std::string viewCountProblem(const engine::Scene& scene);

// "" when the player can leave what is on screen: a control that a tap reaches leads to
// another view, or the view's own arrows are covered by something drawn over it that has a
// control of its own to take the tap (the opening panel, a zoom panel, a full-screen ad);
// also "" in the view the game ends on (marked "ending"), which only the menu leaves.
std::string wayOutProblem(engine::Engine& engine);

}  // namespace platform::harness
