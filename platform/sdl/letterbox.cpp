/*
 * Converts between the engine's centred, y-up canvas and top-left, y-down output pixels.
 * Letterbox::fit settles the scale and bar offsets once; toPixels and toCanvas then apply them in
 * opposite directions, so a change to one must be mirrored in the other.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::kCanvasHeight;
using engine::kCanvasWidth;
using engine::Vec2;

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
    Letterbox b;
    b.outputWidth = std::max(outputWidth, 0);
    b.outputHeight = std::max(outputHeight, 0);
    // The tighter side decides: a 1440 x 1280 output gives min(2, 1) = 1 and leaves 360 pixels of
    // bar on the left and on the right.
    b.scale = std::min(b.outputWidth / kCanvasWidth, b.outputHeight / kCanvasHeight);
    // A zero-sized (minimised) window still gets a usable mapping for the input code.
    if (b.scale <= 0) b.scale = 1e-3f;
    // Whole-pixel bars keep the art's edges on pixel boundaries.
    b.left = std::floor((b.outputWidth - kCanvasWidth * b.scale) * 0.5f);
    b.top = std::floor((b.outputHeight - kCanvasHeight * b.scale) * 0.5f);
    // With the fallback scale a zero-sized output gives floor(-0.36) = -1 for left, so negative
    // offsets are raised to 0.
    b.left = std::max(b.left, 0.f);
    b.top = std::max(b.top, 0.f);
    return b;
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
    return {left + (canvas.x + kCanvasWidth * 0.5f) * scale, top + (kCanvasHeight * 0.5f - canvas.y) * scale};
}

Vec2 Letterbox::toCanvas(Vec2 pixel) const {
    return {(pixel.x - left) / scale - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (pixel.y - top) / scale};
}

PixelRect Letterbox::rectToPixels(const engine::Rect& r) const {
    // Canvas y points up, so the top edge is the centre plus half the height.
    Vec2 topLeft = toPixels({r.centre.x - r.size.x * 0.5f, r.centre.y + r.size.y * 0.5f});
    return {topLeft.x, topLeft.y, r.size.x * scale, r.size.y * scale};
}

PixelRect Letterbox::canvasArea() const { return {left, top, kCanvasWidth * scale, kCanvasHeight * scale}; }

Vec2 windowToPixels(Vec2 point, int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    float sx = windowWidth > 0 ? float(outputWidth) / windowWidth : 1.f;
    float sy = windowHeight > 0 ? float(outputHeight) / windowHeight : 1.f;
    return {point.x * sx, point.y * sy};
}

WindowSize fitWindow(WindowSize asked, WindowSize room) {
    if (room.width <= 0 || room.height <= 0) return asked;
    if (asked.width <= room.width && asked.height <= room.height) return asked;
    // Asking 720 x 1280 in a 1920 x 1000 room gives min(2.67, 0.78125), hence 562 x 1000.
    double scale = std::min(double(room.width) / asked.width, double(room.height) / asked.height);
    return {std::max(1, int(asked.width * scale)), std::max(1, int(asked.height * scale))};
}

}  // namespace platform
