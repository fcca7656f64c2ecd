// How much texture memory the renderer keeps, by the size the canvas is drawn at: the bytes
// (four a pixel) of six canvases at that size, never under the floor a small window
// still needs and never over the ceiling it was given.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>

#include "engine/scene.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"

namespace {

constexpr std::size_t MiB = 1024 * 1024;

struct BudgetCase {
    const char* name;
    int width, height;       // the window's pixels
    std::size_t ceiling;     // the budget the renderer was given
    std::size_t expected;
};

class TextureBudgetAt : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(TextureBudgetAt, IsTheBytesOfSixCanvasesWithinItsFloorAndCeiling) {
    const BudgetCase& c = GetParam();
    platform::MediaLibraries media;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        platform::CanvasRenderer canvas(renderer, ".", c.ceiling);
        engine::Scene scene{nullptr, "S"};
        canvas.draw(&scene, nullptr, platform::Letterbox::fit(c.width, c.height));
        EXPECT_EQ(canvas.textures().budget(), c.expected);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TextureBudgetAt,
    ::testing::Values(
        // 144 x 256 x 4 bytes x 6 is under 1 MB: the floor.
        BudgetCase{"SmallWindowGetsTheFloor", 144, 256, 48 * MiB, 4 * MiB},
        // 405 x 720 x 4 x 6 = 6,998,400 bytes: the desktop window's first size.
        BudgetCase{"DesktopWindow", 405, 720, 48 * MiB, 6998400},
        // 540 x 960 x 4 x 6 = 12,441,600 bytes (counting pixels alone would give a quarter).
        BudgetCase{"HalfSizeCanvas", 540, 960, 48 * MiB, 12441600},
        BudgetCase{"CanvasAtItsOwnSize", 720, 1280, 48 * MiB, 22118400},
        // A square window letterboxes the canvas to 562.5 x 1000.
        BudgetCase{"SquareWindowCountsTheCanvasNotTheBars", 1000, 1000, 48 * MiB, 13500000},
        // 1080 x 1920 x 4 x 6 = 49,766,400 bytes, just inside the default 48 MiB.
        BudgetCase{"PhoneScreen", 1080, 1920, 48 * MiB, 49766400},
        BudgetCase{"TallPhoneCountsTheCanvasNotTheBars", 1080, 2340, 48 * MiB, 49766400},
        BudgetCase{"LargerThanThePhoneGetsTheCeiling", 1440, 2560, 48 * MiB, 48 * MiB},
        BudgetCase{"ALowerCeilingHolds", 720, 1280, 16 * MiB, 16 * MiB}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
