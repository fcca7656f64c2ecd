#pragma once
// Moves a slider's value to a target over a duration in game seconds (the loading bar).
#include <vector>

namespace engine {

class Slider;

enum class Ease { Linear, OutQuad };

// The default easing, like the tweening libraries games usually use: fast start, soft end.
float applyEase(Ease ease, float t);

class TweenSet {
public:
    // Starts from the slider's current value; a newer tween of the same slider replaces the older.
    void to(Slider& slider, float target, double duration, double now, Ease ease = Ease::OutQuad);
    void advance(double now);
    void clear() { tweens_.clear(); }
    std::size_t size() const { return tweens_.size(); }

private:
    struct Tween {
        Slider* slider;
        float from, to;
        double start, duration;
        Ease ease;
    };
    std::vector<Tween> tweens_;
};

}  // namespace engine
