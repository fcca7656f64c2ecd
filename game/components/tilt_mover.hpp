#pragma once
// What the three spaceships share: tilting the device steers a physics body sideways, and the
// body never leaves the band from -4 to 4 mover units across (-320 to 320 canvas units). Each
// ship only brings its own speed and the name of its body field.
#include "engine/components.hpp"
#include "engine/reflect.hpp"
#include "game/components/mover_units.hpp"

namespace game {

class TiltMover : public engine::Component {
public:
    static constexpr float kMinX = -4 * kCanvasPerMoverUnit, kMaxX = 4 * kCanvasPerMoverUnit;

    // Canvas units per second at a tilt of one gravity.
    float moveSpeed;
    // The sideways speed worked out in the last frame; the physics step applies it.
    float dirX = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;

protected:
    explicit TiltMover(float speed) : moveSpeed(speed) {}
    // The 2D body of the mover's own object, taken at start-up.
    virtual engine::Rigidbody2D*& body() = 0;

    template <class T>
    static void describeMover(engine::Describe<T>& d) {
        d.template field<float>("moveSpeed", &T::moveSpeed);
        d.template field<float>("dirX", &T::dirX);
    }
};

}  // namespace game
