#pragma once
// How the 720 x 1280 canvas sits in the window: scaled uniformly to the largest size that
// fits the renderer's output, centred, with bars on the two long sides. Pure math, so that
// drawing, taps and the camera all agree on one mapping.
#include "engine/math.hpp"

namespace platform {

// A rectangle in output pixels: top-left corner, y down (SDL's convention).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Letterbox {
    float scale = 1;          // output pixels per canvas unit
    float left = 0, top = 0;  // output pixel of the canvas's top-left corner
    int outputWidth = 0, outputHeight = 0;

    // The fit for an output of that many pixels (the renderer's output size, not the
    // window's size in points, so HiDPI screens draw at their real density).
    static Letterbox fit(int outputWidth, int outputHeight);

    // Canvas units (origin centre, y up) to output pixels (origin top-left, y down), and back.
    engine::Vec2 toPixels(engine::Vec2 canvas) const;
    engine::Vec2 toCanvas(engine::Vec2 pixel) const;
    PixelRect rectToPixels(const engine::Rect& canvasRect) const;
    // The part of the output the canvas covers; everything outside it is bar.
    PixelRect canvasArea() const;
};

// The window size to open: the asked size where it fits in the screen's usable area (its
// room, without panels and the title bar), else the largest size of the same shape that does.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize fitWindow(WindowSize asked, WindowSize room);

// Window coordinates (points, as mouse events report them) to output pixels. On HiDPI
// displays one point covers several pixels.
engine::Vec2 windowToPixels(engine::Vec2 point, int windowWidth, int windowHeight, int outputWidth, int outputHeight);

}  // namespace platform
