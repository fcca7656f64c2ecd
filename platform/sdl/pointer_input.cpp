/*
 * Turns SDL mouse and finger events into one press at a time for the engine. An event is sorted by
 * kind, its position converted to output pixels, and then passed on as a press, move or release if
 * it belongs to the source that holds the pointer. That source is claimed on press and given up on
 * release or cancel; until then, presses from elsewhere are swallowed.
 */
#include "platform/sdl/pointer_input.hpp"

namespace platform {

void dropQueuedInput() {
    // Brings input still waiting in the system into the queue first; otherwise it would arrive
    // after the flush.
    SDL_PumpEvents();
    // Keys, text, mouse, joysticks, controllers, touches and gestures lie in one range.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

using engine::Vec2;

bool PointerInput::handle(const SDL_Event& e, const WindowGeometry& g) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(e, g);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleTouch(e, g);
    default: return false;
    }
}

bool PointerInput::handleMouse(const SDL_Event& e, const WindowGeometry& g) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // Motion without a held button is consumed but not forwarded, so the engine gets no hover.
        if (source_ == Source::Mouse) move(g.pixelFromWindow({float(e.motion.x), float(e.motion.y)}), g);
        return true;
    }
    const SDL_MouseButtonEvent& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
    Vec2 pixel = g.pixelFromWindow({float(b.x), float(b.y)});
    if (e.type == SDL_MOUSEBUTTONDOWN && source_ == Source::None) down(Source::Mouse, pixel, g);
    if (e.type == SDL_MOUSEBUTTONUP && source_ == Source::Mouse) up(pixel, g);
    return true;
}

bool PointerInput::handleTouch(const SDL_Event& e, const WindowGeometry& g) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // Fractions of the window: (0.5, 0.25) on a 1440 x 2560 output is pixel (720, 640).
    Vec2 pixel = g.pixelFromTouch(f.x, f.y);
    if (e.type == SDL_FINGERDOWN) {
        if (source_ != Source::None) return true;
        finger_ = f.fingerId;
        down(Source::Touch, pixel, g);
        return true;
    }
    // finger_ keeps its old id after a release, so it counts only while the source is Touch.
    if (source_ != Source::Touch || f.fingerId != finger_) return true;
    if (e.type == SDL_FINGERMOTION) move(pixel, g);
    if (e.type == SDL_FINGERUP) up(pixel, g);
    return true;
}

void PointerInput::down(Source source, Vec2 pixel, const WindowGeometry& g) {
    source_ = source;
    lastPixel_ = pixel;
    engine_.pointerDown(g.box.toCanvas(pixel), pixel);
}

void PointerInput::move(Vec2 pixel, const WindowGeometry& g) {
    lastPixel_ = pixel;
    engine_.pointerMove(g.box.toCanvas(pixel), pixel);
}

void PointerInput::up(Vec2 pixel, const WindowGeometry& g) {
    source_ = Source::None;
    engine_.pointerUp(g.box.toCanvas(pixel), pixel);
}

void PointerInput::cancel() {
    if (source_ == Source::None) return;
    source_ = Source::None;
    // Released far off the canvas: the engine lets go of the press without clicking anything,
    // since the player never lifted the finger over the control.
    constexpr float kNowhere = 1e6f;
    // The pixel stays the last real one, so only the canvas position jumps.
    engine_.pointerUp({kNowhere, kNowhere}, lastPixel_);
}

}  // namespace platform
