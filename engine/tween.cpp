/*
 * Moves sliders by the caller's clock; a tween holds a raw pointer, so its slider must outlive it.
 */
#include "engine/tween.hpp"

#include <algorithm>

#include "engine/components.hpp"

namespace engine {

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        // Halfway in time, 0.5 * 1.5 is already 0.75 of the way.
        case Ease::OutQuad: return t * (2.f - t);
    }
    return t;
}

void TweenSet::to(Slider& slider, float target, double duration, double now, Ease ease) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.slider == &slider; });
    tweens_.push_back({&slider, slider.value(), target, now, duration, ease});
}

void TweenSet::advance(double now) {
    for (auto& t : tweens_) {
        float progress = t.duration <= 0 ? 1.f : float((now - t.start) / t.duration);
        float v = progress >= 1.f ? t.to : lerp(t.from, t.to, applyEase(t.ease, progress));
        t.slider->setValue(v);
    }
    // Runs after the loop, so a finished tween has already written its exact target.
    std::erase_if(tweens_, [&](const Tween& t) { return now - t.start >= t.duration; });
}

}  // namespace engine
