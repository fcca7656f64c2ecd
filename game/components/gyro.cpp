#include "game/components/gyro.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace game {

void Gyro::describe(engine::Describe<Gyro>& d) { BIND_FIELD(d, shiftModofier); }

float roundToTenth(float radiansPerSecond) {
    // nearbyint rounds halves to even in the default rounding mode, which nothing in the
    // game changes. The scaling is done in double so that a tenth written as a float
    // (0.25f, 0.35f) is judged by the value it really holds.
    return static_cast<float>(std::nearbyint(static_cast<double>(radiansPerSecond) * 10.0) / 10.0);
}

void Gyro::start() {
    gyro = &engine().device();
    gyro->setGyroEnabled(true);
}

// A step per frame, not per second: the object goes faster on a faster screen, as it always has.
void Gyro::update() { object().translate({roundToTenth(gyro->gyroRotationRateUnbiased().y) * shiftModofier, 0}); }

}  // namespace game

using game::Gyro;
REGISTER_COMPONENT(Gyro)
