#pragma once
// A text that fades in frame by frame: the opening's prompt.
#include "game/title/frame_fade.hpp"

namespace game {

class OpenText : public FrameFade {
public:
    static constexpr const char* kTypeName = "OpenText";
    static void describe(engine::Describe<OpenText>& d) { describeFade(d); }
    // Full opacity after about 112 frames.
    OpenText() : FrameFade(0.009f) {}

protected:
    engine::Graphic* faded() const override { return object().get<engine::Text>(); }
};

}  // namespace game
