/*
 * Caches the graphic and its colour in start, which must run before update writes through
 * graphic_.
 */
#include "game/title/frame_fade.hpp"

namespace game {

void FrameFade::start() {
    graphic_ = faded();
    red = graphic_->color.r;
    green = graphic_->color.g;
    blue = graphic_->color.b;
}

void FrameFade::update() {
    if (orikaesi) return;
    graphic_->color = {red, green, blue, alfa};
    alfa += speed;
}

}  // namespace game
