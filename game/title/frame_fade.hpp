#pragma once
// What OpenText and Endfade share: a fade-in by a fixed step each frame. The colour is
// applied before the step, so the first frame shows alpha 0, the next `speed`, and so on;
// the step is per frame, not per second. Nothing stops it at 1: a higher alpha draws
// fully opaque. While `orikaesi` is true the fade stands still.
#include "engine/components.hpp"
#include "engine/reflect.hpp"

namespace game {

class FrameFade : public engine::Component {
public:
    float alfa = 0;
    float speed;
    float red = 1, green = 1, blue = 1;  // the graphic's own colour, taken at start-up
    bool orikaesi = false;

    void start() override;
    void update() override;

protected:
    explicit FrameFade(float step) : speed(step) {}
    // The graphic of this object that fades: its text or its image.
    virtual engine::Graphic* faded() const = 0;

    template <class T>
    static void describeFade(engine::Describe<T>& d) {
        d.field("alfa", static_cast<float T::*>(&T::alfa));
        d.field("speed", static_cast<float T::*>(&T::speed));
        d.field("orikaesi", static_cast<bool T::*>(&T::orikaesi));
    }

private:
    engine::Graphic* graphic_ = nullptr;
};

}  // namespace game
