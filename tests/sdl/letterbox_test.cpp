// The canvas-to-window mapping at window sizes and pixel densities players have.
#include <gtest/gtest.h>

#include "platform/sdl/letterbox.hpp"

using engine::Vec2;
using platform::Letterbox;
using platform::windowToPixels;

namespace {

// One row of the table that both LetterboxAt tests run over: an output size in pixels and the
// mapping Letterbox::fit must give for it. The expected values are written out rather than
// computed, so the tests don't repeat the formula they check.
struct Output {
    const char* what;
    int width, height;
    float scale;  // expected pixels per canvas unit
    // Widths in pixels of the bar at the left and the bar at the top. At least one is 0, because
    // the canvas fills the output along one axis.
    float left, top;
};

// The scale is the smaller of width / 720 and height / 1280, and the bar is half of what is left
// over, rounded down. For 1000 x 1000 that is min(1.389, 0.78125) = 0.78125, so the canvas is
// 562.5 pixels wide and (1000 - 562.5) / 2 = 218.75 becomes 218.
const Output kOutputs[] = {
    {"the default window", 405, 720, 0.5625f, 0, 0},
    {"the reference size", 720, 1280, 1, 0, 0},
    {"a HiDPI default window", 810, 1440, 1.125f, 0, 0},
    {"a phone taller than 9:16", 1080, 2340, 1.5f, 0, 210},
    {"a landscape desktop", 1920, 1080, 0.84375f, 656, 0},
    {"a square window", 1000, 1000, 0.78125f, 218, 0},
    {"an odd size", 401, 721, 0.556944f, 0, 4},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Output.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Output& o, std::ostream* os) { *os << o.what; }

class LetterboxAt : public ::testing::TestWithParam<Output> {};

}  // namespace

TEST_P(LetterboxAt, FitsTheCanvasCentredWithWholePixelBars) {
    const Output& o = GetParam();
    Letterbox b = Letterbox::fit(o.width, o.height);
    EXPECT_NEAR(b.scale, o.scale, 1e-4f);
    EXPECT_FLOAT_EQ(b.left, o.left);
    EXPECT_FLOAT_EQ(b.top, o.top);
    platform::PixelRect area = b.canvasArea();
    // The small slack absorbs float rounding in scale times canvas size; the canvas must not run
    // past the output.
    EXPECT_LE(area.x + area.w, o.width + 0.01f);
    EXPECT_LE(area.y + area.h, o.height + 0.01f);
    // It touches the output on at least one pair of sides: no smaller fit would do.
    EXPECT_TRUE(std::abs(area.w - o.width) < 1 || std::abs(area.h - o.height) < 1);
}

TEST_P(LetterboxAt, MapsCornersAndCentreAndRoundTrips) {
    const Output& o = GetParam();
    Letterbox b = Letterbox::fit(o.width, o.height);
    platform::PixelRect area = b.canvasArea();
    // The canvas is 720 x 1280 with its origin in the middle, so its corners lie at ±360 and ±640,
    // and the top left one has the positive y.
    Vec2 topLeft = b.toPixels({-360, 640});
    Vec2 bottomRight = b.toPixels({360, -640});
    EXPECT_FLOAT_EQ(topLeft.x, area.x);
    EXPECT_FLOAT_EQ(topLeft.y, area.y);
    EXPECT_NEAR(bottomRight.x, area.x + area.w, 1e-3f);
    EXPECT_NEAR(bottomRight.y, area.y + area.h, 1e-3f);
    // y goes up on the canvas and down on the screen.
    EXPECT_LT(b.toPixels({0, 100}).y, b.toPixels({0, 0}).y);
    // The last point lies outside the canvas, over the bars or beyond the output. It must survive
    // the round trip too, so neither direction may clamp.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-360, 640}, Vec2{123.5f, -456.25f}, Vec2{400, 700}}) {
        Vec2 back = b.toCanvas(b.toPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxAt, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, which rules
                             // out the descriptions in `what`. The size has to be unique in the
                             // table, since two rows of equal size would give the same name.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Letterbox, RectsKeepTheirCentreAndScaleTheirSize) {
    Letterbox b = Letterbox::fit(405, 720);
    // An engine Rect holds its centre and size, a PixelRect its top left corner and size. Centre y
    // 540 plus half of 200 reaches the canvas top at 640, hence pixel y 0; at scale 0.5625 the
    // size becomes 405 x 112.5.
    platform::PixelRect r = b.rectToPixels(engine::Rect{{0, 540}, {720, 200}});  // a full-width top bar
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.w, 405);
    EXPECT_FLOAT_EQ(r.h, 112.5f);
}

TEST(Letterbox, AMinimisedWindowStillMapsWithoutDividingByZero) {
    Letterbox b = Letterbox::fit(0, 0);
    Vec2 p = b.toCanvas({0, 0});
    // Dividing by a zero scale would give infinity or NaN, and isfinite rejects both.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(WindowToPixels, ScalesPointsByThePixelDensity) {
    struct Case {
        int windowW, windowH, outputW, outputH;
        Vec2 point, pixel;
    } cases[] = {
        {405, 720, 405, 720, {100, 200}, {100, 200}},     // a plain display
        {405, 720, 810, 1440, {100, 200}, {200, 400}},    // 2x
        {400, 600, 600, 900, {10, 20}, {15, 30}},         // 1.5x
        {0, 0, 810, 1440, {7, 9}, {7, 9}},                // no window size known yet
    };
    for (const Case& c : cases) {
        // Each axis is multiplied by output size / window size: 600 / 400 = 1.5 takes x from 10 to
        // 15. With a window size of 0 there is no ratio, and the point must come back unchanged.
        Vec2 px = windowToPixels(c.point, c.windowW, c.windowH, c.outputW, c.outputH);
        EXPECT_FLOAT_EQ(px.x, c.pixel.x);
        EXPECT_FLOAT_EQ(px.y, c.pixel.y);
    }
}

TEST(WindowToPixels, AClickAtTheWindowCentreIsTheCanvasCentreAtAnyDensity) {
    for (int density : {1, 2, 3}) {
        // At density 1 the scale is 900 / 1280 = 0.703 and the left bar 246.875 is cut to 246. The
        // canvas centre then sits at pixel 499.125, so a click at 500 lands 0.875 pixels, or about
        // 1.24 canvas units, off centre; the tolerance is 1 / 0.703 = 1.42.
        Letterbox b = Letterbox::fit(1000 * density, 900 * density);  // landscape, with bars
        Vec2 canvas = b.toCanvas(windowToPixels({500, 450}, 1000, 900, 1000 * density, 900 * density));
        // Within the pixel that the whole-pixel bars may shift the canvas by.
        EXPECT_NEAR(canvas.x, 0, 1.f / b.scale) << density;
        EXPECT_NEAR(canvas.y, 0, 1.f / b.scale) << density;
    }
}

// The window opens inside the screen's usable area and keeps the asked shape.
TEST(FitWindow, ShrinksToTheUsableAreaKeepingThePortraitShape) {
    using platform::fitWindow;
    using platform::WindowSize;
    struct Case {
        const char* what;
        WindowSize asked, room, opened;
    };
    // The window only ever shrinks, by the smaller of the two ratios room / asked, and fractions
    // are dropped. For 1080 x 1920 in 1366 x 728 the height decides: 728 / 1920 = 0.379, and 1080
    // times that is 409.5, so 409. A room of 0 x 0 sets no limit.
    const Case cases[] = {
        {"fits as asked", {405, 720}, {1920, 1040}, {405, 720}},
        {"exactly the room", {540, 960}, {540, 960}, {540, 960}},
        {"too tall for a laptop", {1080, 1920}, {1366, 728}, {409, 728}},
        {"too wide for a narrow screen", {1000, 600}, {800, 1200}, {800, 480}},
        {"room unknown", {1080, 1920}, {0, 0}, {1080, 1920}},
    };
    for (const Case& c : cases) {
        WindowSize got = fitWindow(c.asked, c.room);
        EXPECT_EQ(got.width, c.opened.width) << c.what;
        EXPECT_EQ(got.height, c.opened.height) << c.what;
    }
}
