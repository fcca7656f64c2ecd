#pragma once
// A sprite that waits invisible until the scene calls startFading, then fades in by timed
// steps of 0.05 every 0.05 seconds. The steps are summed in single precision, so the sum
// after 0.95 passes 1 and is not applied: the sprite ends at 0.95, not fully opaque.
#include "engine/components.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"

namespace game {

class Fadein : public engine::Component {
public:
    static constexpr const char* kTypeName = "Fadein";
    static void describe(engine::Describe<Fadein>& d);

    engine::SpriteRenderer* rend = nullptr;  // this object's own, taken at start-up

    void start() override;
    // A second call while a fade runs starts another from 0.05; both write until they end.
    void startFading();
    engine::Routine FadeIn();

private:
    engine::SpriteRenderer& renderer();
    void setAlpha(float alpha);
};

}  // namespace game
