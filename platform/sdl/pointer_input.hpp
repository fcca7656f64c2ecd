#pragma once
// Mouse and touch as one pointer for the engine: press, move and release in canvas units,
// with the position in output pixels for drags. One finger (or the left mouse button) at a
// time leads; the mouse events SDL synthesises from touches are dropped, so a touch is one tap.
#include <SDL.h>

#include "engine/engine.hpp"
#include "platform/sdl/letterbox.hpp"

namespace platform {

// What turning window coordinates into canvas units needs to know about the window.
struct WindowGeometry {
    int windowWidth = 0, windowHeight = 0;  // points, as mouse events report them
    Letterbox box;                          // over the renderer's output pixels

    engine::Vec2 pixelFromWindow(engine::Vec2 point) const {
        return windowToPixels(point, windowWidth, windowHeight, box.outputWidth, box.outputHeight);
    }
    // Touch positions are fractions of the window.
    engine::Vec2 pixelFromTouch(float x, float y) const { return {x * box.outputWidth, y * box.outputHeight}; }
};

// Drops the clicks, touches and keys queued while a system dialog held the input, so that what
// the player did around answering it (a click on the title behind the box, a second Esc) does
// not reach the game once the box is gone. Window and quit events stay queued.
void dropQueuedInput();

class PointerInput {
public:
    explicit PointerInput(engine::Engine& engine) : engine_(engine) {}

    // Hands a mouse or touch event to the engine. False for every other event.
    bool handle(const SDL_Event& event, const WindowGeometry& geometry);
    // The window lost the pointer (focus lost, app in the background): a press in progress
    // ends without a click, so no control stays held.
    void cancel();
    bool pressed() const { return source_ != Source::None; }

private:
    enum class Source { None, Mouse, Touch };
    void down(Source source, engine::Vec2 pixel, const WindowGeometry& g);
    void move(engine::Vec2 pixel, const WindowGeometry& g);
    void up(engine::Vec2 pixel, const WindowGeometry& g);
    bool handleMouse(const SDL_Event& e, const WindowGeometry& g);
    bool handleTouch(const SDL_Event& e, const WindowGeometry& g);

    engine::Engine& engine_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    engine::Vec2 lastPixel_;
};

}  // namespace platform
