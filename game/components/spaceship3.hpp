#pragma once
// A ship steered by tilting the device, at 2 mover units (160 canvas units) per second
// for a tilt of one gravity.
#include "game/components/tilt_mover.hpp"

namespace game {

class Spaceship3 : public TiltMover {
public:
    static constexpr const char* kTypeName = "Spaceship3";
    static void describe(engine::Describe<Spaceship3>& d) { describeMover(d); }

    Spaceship3() : TiltMover(2 * kCanvasPerMoverUnit) {}
    engine::Rigidbody2D* rb3 = nullptr;

protected:
    engine::Rigidbody2D*& body() override { return rb3; }
};

}  // namespace game
