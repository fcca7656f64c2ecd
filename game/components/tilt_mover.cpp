#include "game/components/tilt_mover.hpp"

#include <algorithm>

#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace game {

void TiltMover::start() { body() = object().get<engine::Rigidbody2D>(); }

// The clamp comes after the physics of the frame, so whatever pushed the body past the edge,
// it is back on the edge before anything is drawn.
void TiltMover::update() {
    dirX = engine().device().acceleration().x * moveSpeed;
    engine::Vec2 p = object().position();
    object().setPosition({std::clamp(p.x, kMinX, kMaxX), p.y});
}

// Only sideways: the body never drifts up or down, whatever hit it. Before the first frame
// step dirX is still 0, so the body stands.
void TiltMover::fixedUpdate() { body()->velocity = {dirX, 0}; }

}  // namespace game
