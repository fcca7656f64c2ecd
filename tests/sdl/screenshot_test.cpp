// Screenshots without a display: the engine's frame as a PNG of the asked size.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/sdl_app.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace fs = std::filesystem;
using enginetest::addObject;

namespace {

// Loads a scene whose upper half is orange and lower half empty, so that a picture written upside
// down or at the wrong scale shows in two pixels.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        fx.defineScene("Title", [](engine::Scene& s) {
            engine::SceneObject* top = addObject(s.root(), "topHalf");
            // Centre y 320 with a height of 640 covers canvas y from 0 to 640, exactly the upper
            // half.
            top->setLocalPosition({0, 320});
            top->setSize({720, 640});
            engine::addComponent<engine::Image>(*top)->color = {1, 0.5f, 0, 1};
        });
        ASSERT_TRUE(fx.engine().loadSceneNow("Title"));
        fx.engine().frame(1.0 / 60);
        options.assetsDir = dir;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir = fs::temp_directory_path() / ("maple-shot-" + std::to_string(::getpid()));
    enginetest::EngineFixture fx;
    platform::AppOptions options;
};

}  // namespace

TEST_F(ScreenshotTest, WritesThePngAtTheWindowSizeTimesThePixelScale) {
    // 90 x 160 has the canvas's own 9:16 shape, so there are no bars, and a pixel scale of 2 makes
    // the file 180 x 320.
    options.width = 90;
    options.height = 160;
    options.pixelScale = 2;
    std::string error;
    fs::path file = dir / "title.png";
    ASSERT_TRUE(platform::writeScreenshot(fx.engine(), options, file, error)) << error;

    SDL_Surface* png = IMG_Load(file.c_str());
    // Fatal, because the surface is dereferenced right after.
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 180);
    EXPECT_EQ(png->h, 320);
    // The loaded PNG may have another pixel layout; converting to 32 bits per pixel lets colourAt
    // read whole Uint32 values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    auto colourAt = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step through
        // Uint32 pixels rather than using the width.
        Uint32 p = static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, rgba->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // The middle of the upper half. Green 0.5 becomes 127.5 and is rounded up to 128.
    EXPECT_EQ(colourAt(90, 80), (std::array<int, 3>{255, 128, 0}));
    // The middle of the lower half, where nothing is drawn, must be opaque background black.
    EXPECT_EQ(colourAt(90, 240), (std::array<int, 3>{0, 0, 0}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAnError) {
    std::string error;
    // The parent folder does not exist, and writeScreenshot must report that instead of creating
    // it.
    EXPECT_FALSE(platform::writeScreenshot(fx.engine(), options, dir / "no-such-folder" / "x.png", error));
    EXPECT_FALSE(error.empty());
}

// The file's extension chooses the format; the bytes say which one was written.
TEST_F(ScreenshotTest, WritesPngOrJpegByTheExtensionAndRefusesAnother) {
    struct Case {
        const char* name;
        std::string magic;  // the file's first bytes, empty when it must not be written
    };
    // The extension is matched without regard to case, and both JPEG spellings count. An
    // unsupported or absent extension is refused.
    const Case cases[] = {
        {"shot.png", "\x89PNG"}, {"shot.PNG", "\x89PNG"}, {"shot.jpg", "\xFF\xD8\xFF"},
        {"shot.jpeg", "\xFF\xD8\xFF"}, {"shot.bmp", ""}, {"shot", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        fs::path file = dir / c.name;
        bool written = platform::writeScreenshot(fx.engine(), options, file, error);
        EXPECT_EQ(written, !c.magic.empty()) << error;
        // A refusal must leave no file behind, and its message has to name an extension that would
        // work.
        if (c.magic.empty()) {
            EXPECT_FALSE(fs::exists(file));
            EXPECT_NE(error.find(".png"), std::string::npos) << error;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        // Sized to the expected signature. If the file is shorter, the remaining zero bytes make
        // the comparison fail.
        std::string head(c.magic.size(), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        EXPECT_EQ(head, c.magic);
    }
}
