#pragma once
// A ship steered by tilting the device, at 2 mover units (160 canvas units) per second
// for a tilt of one gravity.
#include "game/components/tilt_mover.hpp"

namespace game {

class Spaceship : public TiltMover {
public:
    static constexpr const char* kTypeName = "Spaceship";
    static void describe(engine::Describe<Spaceship>& d) { describeMover(d); }

    Spaceship() : TiltMover(2 * kCanvasPerMoverUnit) {}
    engine::Rigidbody2D* rb = nullptr;

protected:
    engine::Rigidbody2D*& body() override { return rb; }
};

}  // namespace game
