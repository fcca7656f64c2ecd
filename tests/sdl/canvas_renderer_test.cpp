// Drawing a scene into a memory surface with the software renderer, as screenshots do:
// where things land, in which order, tinted how, and what a broken sprite does.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"
#include "tests/engine/engine_fixture.hpp"
#include "tests/engine/faulty_data_files.hpp"

using engine::Color;
using engine::Vec2;
using enginetest::addObject;
namespace fs = std::filesystem;

namespace {

// Colours are compared as 8-bit channels without alpha, the form in which pixel() reads them back.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Lets a failed EXPECT_EQ print the two colours in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Each test puts objects into `scene`, calls draw(), then reads the result straight from the
// memory of `surface` with at() or pixel(). The scene belongs to the fixture and not to the
// canvas, so a test can close() and open() at another size and draw the same objects again.
class CanvasRendererTest : public ::testing::Test {
protected:
    // 144 x 256 pixels: a fifth of the canvas, no bars.
    void SetUp() override { open(144, 256); }
    void TearDown() override {
        close();
        fs::remove_all(assets);
    }

    // Overwrites the surface, renderer and canvas pointers, so a second open() within a test has
    // to follow a close().
    void open(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        canvas = std::make_unique<platform::CanvasRenderer>(renderer, assets);
    }
    // Tears down in reverse order of open(): the canvas uses the renderer, and the renderer draws
    // into the surface. TearDown also runs after a skipped SetUp, when all three are still null.
    // The raw pointers are not reset, so nothing may draw or read pixels until the next open().
    void close() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void draw(const engine::Scene* overlay = nullptr) {
        canvas->draw(&scene, overlay, platform::Letterbox::fit(surface->w, surface->h));
        // SDL may queue drawing commands. Without the flush, pixel() could read the surface before
        // they have been carried out.
        SDL_RenderFlush(renderer);
    }

    // The colour at a canvas position.
    Rgb at(Vec2 canvasPos) const {
        // Uses the same fit as draw(), so a canvas position is looked up where the renderer was
        // told to put it, whatever the surface size.
        Vec2 p = platform::Letterbox::fit(surface->w, surface->h).toPixels(canvasPos);
        return pixel(int(p.x), int(p.y));
    }
    Rgb pixel(int x, int y) const {
        // The pitch is in bytes and a pixel takes four, hence the division: at a pitch of 576
        // bytes, row 2 starts 288 pixels in. This holds only for the 32-bit format that open()
        // asks for.
        auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        Uint8 r, g, b;
        SDL_GetRGB(row[x], surface->format, &r, &g, &b);
        return {r, g, b};
    }

    // `at` is relative to the parent and marks the centre of the object. The object is returned so
    // that a test can nest others in it, hide it or disable its image.
    engine::SceneObject* image(engine::SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                               const std::string& sprite = "") {
        engine::SceneObject* o = addObject(parent, name);
        o->setLocalPosition(at);
        o->setSize(size);
        auto* img = engine::addComponent<engine::Image>(*o);
        img->color = color;
        img->sprite.path = sprite;
        return o;
    }

    void writeAsset(const std::string& rel, const std::string& content) {
        fs::create_directories((assets / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the content is in the file
        // before a draw reads it.
        std::ofstream(assets / rel) << content;
    }

    static fs::path tempAssets() {
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process reuse the path one after another, as TearDown deletes it.
        fs::path dir = fs::temp_directory_path() / ("maple-render-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::MediaLibraries media;
    fs::path assets = tempAssets();
    engine::Scene scene{nullptr, "S"};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::CanvasRenderer> canvas;
};

// A white square on its left half, nothing on its right half.
const char* kHalfWhite =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="0" y="0" width="50" height="100" fill="#ffffff"/></svg>)";

}  // namespace

TEST_F(CanvasRendererTest, AnImageWithoutSpriteIsARectangleOfItsColourWhereTheCanvasSaysYIsUp) {
    image(scene.root(), "topLeft", {-180, 320}, {360, 640}, kRed);
    draw();
    EXPECT_EQ(at({-180, 320}), (Rgb{255, 0, 0}));
    EXPECT_EQ(at({-10, 630}), (Rgb{255, 0, 0}));
    EXPECT_EQ(at({180, 320}), (Rgb{0, 0, 0}));
    EXPECT_EQ(at({-180, -320}), (Rgb{0, 0, 0}));
}

TEST_F(CanvasRendererTest, LaterObjectsAndChildrenDrawOnTopAndHiddenOnesNotAtAll) {
    engine::SceneObject* back = image(scene.root(), "back", {0, 0}, {720, 1280}, kRed);
    // The child's position counts from `back`, which sits at the origin, so it lands at canvas x
    // -200.
    image(*back, "child", {-200, 0}, {200, 200}, kBlue);
    image(scene.root(), "front", {200, 0}, {200, 200}, {0, 1, 0, 1});
    engine::SceneObject* hidden = image(scene.root(), "hidden", {0, 400}, {200, 200}, {1, 1, 1, 1});
    hidden->hide();
    engine::SceneObject* off = image(scene.root(), "disabled", {0, -400}, {200, 200}, {1, 1, 1, 1});
    // Switches off the image component alone while its object stays shown, a different route from
    // hide() above. In both places the red of `back` must show through.
    off->get<engine::Image>()->setEnabled(false);
    draw();
    EXPECT_EQ(at({-200, 0}), (Rgb{0, 0, 255}));
    EXPECT_EQ(at({200, 0}), (Rgb{0, 255, 0}));
    EXPECT_EQ(at({0, 400}), (Rgb{255, 0, 0}));
    EXPECT_EQ(at({0, -400}), (Rgb{255, 0, 0}));
}

TEST_F(CanvasRendererTest, AlphaBlendsOverWhatIsBelow) {
    image(scene.root(), "back", {0, 0}, {720, 1280}, kRed);
    image(scene.root(), "veil", {0, 0}, {720, 1280}, {0, 0, 1, 0.5f});
    draw();
    Rgb c = at({0, 0});
    // Half of 255 is 127.5 for both red and blue; the tolerance of 2 leaves room for rounding in
    // the blend.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 128, 2);
}

// White multiplied by the tint gives the tint itself, so the painted half shows the pure colour.
// At 400 units wide, that half spans x -200..0 and the empty one 0..200; the probes at -100 and
// 100 sit mid-half, and a mirrored sprite would swap them. Image and SpriteRenderer are both
// checked.
TEST_F(CanvasRendererTest, SvgSpritesAreTintedByTheirColourAndKeepTheirOrientation) {
    writeAsset("art/half.svg", kHalfWhite);
    image(scene.root(), "img", {0, 300}, {400, 400}, kBlue, "art/half.svg");
    engine::SceneObject* sr = addObject(scene.root(), "world");
    sr->setLocalPosition({0, -300});
    sr->setSize({400, 400});
    auto* renderer2d = engine::addComponent<engine::SpriteRenderer>(*sr);
    renderer2d->sprite.path = "art/half.svg";
    renderer2d->color = kRed;
    draw();
    EXPECT_EQ(at({-100, 300}), (Rgb{0, 0, 255}));
    EXPECT_EQ(at({100, 300}), (Rgb{0, 0, 0}));
    EXPECT_EQ(at({-100, -300}), (Rgb{255, 0, 0}));
    EXPECT_EQ(at({100, -300}), (Rgb{0, 0, 0}));
}

TEST_F(CanvasRendererTest, ABrokenOrMissingSpriteIsReportedOnceByFileAndTheRestStillDraws) {
    writeAsset("art/broken.svg", "this is not svg");
    image(scene.root(), "missing", {-200, 0}, {200, 200}, kRed, "art/nothere.svg");
    image(scene.root(), "broken", {0, 300}, {200, 200}, kRed, "art/broken.svg");
    image(scene.root(), "panel", {200, 0}, {200, 200}, kBlue);
    engine::LogCapture log;
    draw();
    // The second draw meets the same two bad sprites again; two log lines in total, not four, show
    // that the failure is remembered.
    draw();
    EXPECT_EQ(at({200, 0}), (Rgb{0, 0, 255}));
    // A sprite that fails to load leaves its place empty rather than falling back to a rectangle
    // in the image's colour.
    EXPECT_EQ(at({-200, 0}), (Rgb{0, 0, 0}));
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("art/nothere.svg"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("art/broken.svg"), std::string::npos) << lines[1].text;
}

// Sprites are read through the game's data files: a read the disk fails, or a FIFO where
// a drawing should be, is reported with the file and why, and is not waited on.
TEST_F(CanvasRendererTest, ASpriteThatCannotBeReadIsReportedWithItsFileAndWhy) {
    testing_files::FaultyDataFilesScope faults;
    faults.files->failReadsOf("failing.svg");
    // The content is a valid drawing, so the injected read failure is the one thing that can go
    // wrong with it.
    writeAsset("art/failing.svg", kHalfWhite);
    fs::create_directories(assets / "art");
    // Nothing ever opens the writing end, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(mkfifo((assets / "art/pipe.svg").c_str(), 0600), 0);
    image(scene.root(), "failing", {-200, 0}, {200, 200}, kRed, "art/failing.svg");
    image(scene.root(), "pipe", {0, 300}, {200, 200}, kRed, "art/pipe.svg");
    engine::LogCapture log;
    draw();
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find((assets / "art/failing.svg").string() + " cannot be read: read: Input/output error"), std::string::npos)
        << lines[0].text;
    EXPECT_NE(lines[1].text.find((assets / "art/pipe.svg").string() + " cannot be read: it is a FIFO, not a file"), std::string::npos)
        << lines[1].text;
}

TEST_F(CanvasRendererTest, SvgsAreRasterisedAtTheirSizeOnScreenAndAgainWhenTheScaleChanges) {
    writeAsset("art/half.svg", kHalfWhite);
    image(scene.root(), "img", {0, 0}, {400, 400}, kBlue, "art/half.svg");
    draw();
    // 400 units at 144/720 = 0.2 pixels a unit make 80 pixels. The pixel size is part of the cache
    // key next to the path.
    EXPECT_TRUE(canvas->textures().contains({"art/half.svg", 80, 80}));
    close();
    // At 288/720 = 0.4 pixels a unit the same image needs 160 pixels. close() dropped the first
    // canvas, so this entry must come from the draw that follows.
    open(288, 512);
    draw();
    EXPECT_TRUE(canvas->textures().contains({"art/half.svg", 160, 160}));
}

TEST_F(CanvasRendererTest, TheBarsStayBlackWhateverReachesIntoThem) {
    close();
    // The scale is 256/1280 = 0.2, which leaves (400 - 144) / 2 = 128 columns of bar on each side.
    // The image would be 1000 pixels wide, so without clipping it would paint columns 10 and 390
    // as well.
    open(400, 256);  // landscape: bars left and right of a 144-pixel-wide canvas
    image(scene.root(), "wide", {0, 0}, {5000, 200}, kRed);
    draw();
    EXPECT_EQ(pixel(10, 128), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(390, 128), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(200, 128), (Rgb{255, 0, 0}));
}

TEST_F(CanvasRendererTest, TheOverlayDrawsAboveTheScene) {
    image(scene.root(), "view", {0, 0}, {720, 1280}, kRed);
    engine::Scene overlay(nullptr, "overlay");
    image(overlay.root(), "ad", {0, 0}, {300, 300}, kBlue);
    draw(&overlay);
    EXPECT_EQ(at({0, 0}), (Rgb{0, 0, 255}));
    // The overlay's square reaches 150 units from the centre, so at y 500 the scene beneath must
    // still be visible.
    EXPECT_EQ(at({0, 500}), (Rgb{255, 0, 0}));
}

namespace {

// Texts need a Japanese-capable font; machines without one skip these.
class TextDrawingTest : public CanvasRendererTest {
protected:
    // Does not call the base SetUp, so a skip leaves nothing opened.
    void SetUp() override {
        std::string error;
        if (!platform::findJapaneseFont(false, error)) GTEST_SKIP() << error;
        open(360, 640);  // half the canvas: texts are big enough to measure
    }

    engine::Text* text(Vec2 at, Vec2 size, engine::TextAlign align, const std::string& s) {
        engine::SceneObject* o = addObject(scene.root(), "label");
        o->setLocalPosition(at);
        o->setSize(size);
        auto* t = engine::addComponent<engine::Text>(*o);
        t->text = s;
        t->fontSize = 60;
        t->align = align;
        // Pure green, because inkColumns() looks at the green channel alone.
        t->color = {0, 1, 0, 1};
        return t;
    }

    // The leftmost and rightmost columns of the given band of rows that hold any colour.
    std::pair<int, int> inkColumns(int top, int bottom) const {
        int left = surface->w, right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (pixel(x, y).g > 0) left = std::min(left, x), right = std::max(right, x);
        return {left, right};
    }
};

}  // namespace

TEST_F(TextDrawingTest, DrawsJapaneseAndLatinInItsColourInsideItsObject) {
    text({0, 0}, {600, 200}, engine::TextAlign::Centre, "はじめから New");
    engine::LogCapture log;
    draw();
    auto [left, right] = inkColumns(0, surface->h);
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_GT(left, 30);   // the object spans 30..330 at half scale
    EXPECT_LT(right, 330);
    // An empty log shows that drawing the mixed text raised no complaint.
    EXPECT_TRUE(log.lines().empty());
}

// At half scale both objects span columns 30..330 with their middle at 180. The upper one is
// centred on row (640 - 300) / 2 = 170 and the lower on row 470, so each band of rows catches one
// text.
TEST_F(TextDrawingTest, AlignsToTheLeftOrRightEdgeOfItsObject) {
    text({0, 300}, {600, 100}, engine::TextAlign::Left, "ABC");
    text({0, -300}, {600, 100}, engine::TextAlign::Right, "ABC");
    draw();
    auto [leftStart, leftEnd] = inkColumns(140, 180);   // the upper text's rows
    auto [rightStart, rightEnd] = inkColumns(460, 500); // the lower text's rows
    EXPECT_LT(leftStart, 40);
    EXPECT_LT(leftEnd, 180);
    EXPECT_GT(rightStart, 180);
    EXPECT_GT(rightEnd, 320);
}

TEST_F(TextDrawingTest, WrapsToTheWidthOfItsObject) {
    text({0, 0}, {300, 600}, engine::TextAlign::Centre, "one two three four five six seven");
    draw();
    auto [left, right] = inkColumns(0, surface->h);
    EXPECT_GE(left, 105);  // 300 units wide at half scale: columns 105..255
    EXPECT_LE(right, 255);
    int rowsWithInk = 0;
    // Measures one row at a time and adds 1 for each row that has ink. A single line of this type
    // could not fill more than 60 rows, so the count below proves wrapping.
    for (int y = 0; y < surface->h; ++y) rowsWithInk += inkColumns(y, y + 1).second >= 0;
    EXPECT_GT(rowsWithInk, 60);  // several lines of 30-pixel type
}
