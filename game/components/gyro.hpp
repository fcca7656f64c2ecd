#pragma once
// Moves its object sideways by the device's rotation rate about its vertical axis.
#include "engine/component.hpp"
#include "engine/device.hpp"
#include "engine/reflect.hpp"

namespace game {

class Gyro : public engine::Component {
public:
    static constexpr const char* kTypeName = "Gyro";
    static void describe(engine::Describe<Gyro>& d);

    // Canvas units moved per frame for each radian per second of rotation: 60 a second at
    // the one radian per second that the arrow keys stand in for.
    float shiftModofier = 1;
    // The device's gyroscope, switched on at start-up.
    engine::Device* gyro = nullptr;

    void start() override;
    void update() override;
};

// The rotation rate as the mover reads it: to one decimal place, halves to the even tenth, so
// that a phone lying still does not creep.
float roundToTenth(float radiansPerSecond);

}  // namespace game
