#include "game/title/fadein.hpp"

#include "engine/engine.hpp"

namespace game {
namespace {

constexpr float kStep = 0.05f;

}  // namespace

void Fadein::start() { setAlpha(0); }

void Fadein::startFading() { engine().startRoutine(FadeIn()); }

engine::Routine Fadein::FadeIn() {
    for (float alpha = kStep; alpha <= 1; alpha += kStep) {
        setAlpha(alpha);
        co_await engine::wait(kStep);
    }
}

// A tap in the frame the object first shows can come before its start-up.
engine::SpriteRenderer& Fadein::renderer() {
    if (!rend) rend = object().get<engine::SpriteRenderer>();
    return *rend;
}

void Fadein::setAlpha(float alpha) { renderer().color.a = alpha; }

void Fadein::describe(engine::Describe<Fadein>& d) { BIND_HANDLER(d, startFading); }

}  // namespace game

using game::Fadein;
REGISTER_COMPONENT(Fadein)
