#pragma once
// A ship steered by tilting the device, at 2 scene units per second for a full tilt.
#include "game/components/tilt_mover.hpp"

namespace game {

class Spaceship : public TiltMover {
public:
    static constexpr const char* kTypeName = "Spaceship";
    static void describe(engine::Describe<Spaceship>& d) { describeMover(d); }

    Spaceship() : TiltMover(2) {}
    engine::Rigidbody2D* rb = nullptr;

protected:
    engine::Rigidbody2D*& body() override { return rb; }
};

}  // namespace game
