#pragma once
// An image that fades in frame by frame.
#include "game/title/frame_fade.hpp"

namespace game {

class Endfade : public FrameFade {
public:
    static constexpr const char* kTypeName = "Endfade";
    static void describe(engine::Describe<Endfade>& d) { describeFade(d); }
    // Full opacity after about 200 frames.
    Endfade() : FrameFade(0.005f) {}

protected:
    engine::Graphic* faded() const override { return object().get<engine::Image>(); }
};

}  // namespace game
