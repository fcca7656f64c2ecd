#pragma once
// What a player can press right now: the controls a finger at their centre would reach.
#include <vector>

#include "engine/components.hpp"
#include "engine/engine.hpp"

namespace platform::harness {

struct ReachableControl {
    engine::Clickable* control;
    engine::Vec2 point;  // its centre, where the tap goes
};

// Every control that is on screen, enabled, interactable and (for a button) bound to
// something, and that is what a tap at its centre would press: the full-screen ads first,
// then the scene, each in draw order.
std::vector<ReachableControl> reachableControls(engine::Engine& engine);

// A button bound to a handler that leads to another view ("Pushto...", "PushBackto...").
bool leadsToAnotherView(const engine::Clickable& control);

}  // namespace platform::harness
