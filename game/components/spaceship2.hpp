#pragma once
// A ship steered by tilting the device, at 3 mover units (240 canvas units) per second
// for a tilt of one gravity.
#include "game/components/tilt_mover.hpp"

namespace game {

class Spaceship2 : public TiltMover {
public:
    static constexpr const char* kTypeName = "Spaceship2";
    static void describe(engine::Describe<Spaceship2>& d) { describeMover(d); }

    Spaceship2() : TiltMover(3 * kCanvasPerMoverUnit) {}
    engine::Rigidbody2D* rb2 = nullptr;

protected:
    engine::Rigidbody2D*& body() override { return rb2; }
};

}  // namespace game
