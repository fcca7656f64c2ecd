// Sprites prepared off the main thread, drawn into a memory surface with the software
// renderer: the last whole picture stays until the next one is ready (never a blank), what
// the worker made reaches the cache only through the main thread's frame, uploads keep to
// their slice, a broken sprite never holds the picture, and what is prepared ahead keeps to
// the texture budget.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/log.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/texture_pipeline.hpp"
#include "tests/engine/engine_fixture.hpp"

using engine::Vec2;
using enginetest::addObject;
using platform::TextureKey;

namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

// Pictures of one colour, named by it ("red.svg"); "broken.svg" cannot be made. A held id
// waits on the worker until the test lets it go.
class FakeRaster {
public:
    SDL_Surface* operator()(const TextureKey& k, std::string& error) {
        {
            std::unique_lock lock(mutex_);
            workerThreads.insert(std::this_thread::get_id());
            asked.insert(k.id);
            released_.wait(lock, [&] { return !held_.count(k.id); });
        }
        if (k.id == "broken.svg") {
            error = "no such file broken.svg";
            return nullptr;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, k.width), std::max(1, k.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        Uint32 c = k.id == "red.svg" ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 255);
        SDL_FillRect(s, nullptr, c);
        ++made;
        return s;
    }
    void hold(const std::string& id) {
        std::lock_guard lock(mutex_);
        held_.insert(id);
    }
    void release(const std::string& id) {
        {
            std::lock_guard lock(mutex_);
            held_.erase(id);
        }
        released_.notify_all();
    }
    bool wasAsked(const std::string& id) {
        std::lock_guard lock(mutex_);
        return asked.count(id) != 0;
    }

    std::set<std::thread::id> workerThreads;
    std::set<std::string> asked;
    std::atomic<int> made{0};

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> held_;
};

class TexturePipelineTest : public ::testing::Test {
protected:
    void SetUp() override { open(72, 128); }
    void TearDown() override {
        for (const char* id : {"red.svg", "blue.svg", "broken.svg"}) raster.release(id);
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void open(int w, int h, std::size_t budget = platform::kDefaultTextureBudget) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        auto pipeline = std::make_unique<platform::TexturePipeline>(
            [this](const TextureKey& k, std::string& e) { return raster(k, e); });
        canvas = std::make_unique<platform::CanvasRenderer>(renderer, "/nowhere", budget, std::move(pipeline));
    }

    platform::Letterbox box() const { return platform::Letterbox::fit(surface->w, surface->h); }
    bool drawOnce() {
        bool drew = canvas->drawIfChanged(&scene, nullptr, box());
        SDL_RenderFlush(renderer);
        return drew;
    }
    // Waits on the workers end at a deadline, not after a number of naps: a loaded machine
    // may leave a worker unscheduled for a while.
    static constexpr Uint64 kPatienceMs = 10000;
    template <class Done>
    static bool waitUntil(Done done) {
        const Uint64 end = SDL_GetTicks64() + kPatienceMs;
        while (!done()) {
            if (SDL_GetTicks64() > end) return false;
            SDL_Delay(1);
        }
        return true;
    }
    // Frames until one draws.
    bool drawUntilDrawn() {
        return waitUntil([&] { return drawOnce(); });
    }
    // Until the workers have made count pictures and handed the last one over to the frames.
    bool madeAndHandedOver(int count) {
        return waitUntil([&] { return raster.made >= count && canvas->pipeline()->finishedWaiting() > 0; });
    }
    Rgb middle() const {
        auto* row = static_cast<const Uint32*>(surface->pixels) + (surface->h / 2) * surface->pitch / 4;
        Uint8 r, g, b;
        SDL_GetRGB(row[surface->w / 2], surface->format, &r, &g, &b);
        return {r, g, b};
    }

    // A full-canvas image of that sprite.
    engine::SceneObject* wall(const std::string& name, const std::string& sprite, bool shown = true) {
        engine::SceneObject* o = addObject(scene.root(), name);
        o->setSize({720, 1280});
        o->view = true;
        engine::addComponent<engine::Image>(*o)->sprite.path = sprite;
        o->setActive(shown);
        return o;
    }

    FakeRaster raster;
    engine::Scene scene{nullptr, "S"};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::CanvasRenderer> canvas;
};

}  // namespace

TEST_F(TexturePipelineTest, TheFirstPictureIsShownOnlyWholeAndTheLastOneStaysUntilTheNextIsReady) {
    engine::SceneObject* red = wall("Red", "red.svg");
    raster.hold("red.svg");
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(drawOnce()) << "a picture without its wall was shown";
    EXPECT_FALSE(canvas->shownAny());
    EXPECT_EQ(middle(), kBlack);
    raster.release("red.svg");
    ASSERT_TRUE(drawUntilDrawn());
    EXPECT_EQ(middle(), kRed);

    // The player steps to the blue wall, whose picture is not made yet: red stays, and stays
    // whole when the window asks for its contents again.
    engine::SceneObject* blue = wall("Blue", "blue.svg");
    red->setActive(false);
    raster.hold("blue.svg");
    EXPECT_FALSE(drawOnce());
    EXPECT_TRUE(canvas->held());
    SDL_FillRect(surface, nullptr, 0);
    canvas->invalidate();
    EXPECT_TRUE(drawOnce());
    EXPECT_TRUE(canvas->held());
    EXPECT_EQ(middle(), kRed);
    EXPECT_FALSE(drawOnce()) << "the held picture is drawn again only when the window lost it";

    raster.release("blue.svg");
    ASSERT_TRUE(drawUntilDrawn());
    EXPECT_FALSE(canvas->held());
    EXPECT_EQ(middle(), kBlue);
    EXPECT_TRUE(blue->activeSelf());
}

TEST_F(TexturePipelineTest, WhatTheWorkerMadeReachesTheCacheOnlyThroughTheMainThreadsFrame) {
    wall("Red", "red.svg");
    EXPECT_FALSE(drawOnce());
    ASSERT_TRUE(madeAndHandedOver(1));
    ASSERT_EQ(raster.made, 1);
    // Made, but not in the cache until a frame on this thread uploads it.
    EXPECT_EQ(canvas->textures().count(), 0u);
    ASSERT_TRUE(drawUntilDrawn());
    EXPECT_EQ(canvas->textures().count(), 1u);
    ASSERT_EQ(raster.workerThreads.size(), 1u);
    EXPECT_NE(*raster.workerThreads.begin(), std::this_thread::get_id());
}

TEST_F(TexturePipelineTest, ABrokenSpriteIsReportedOnceAndNeverHoldsThePicture) {
    engine::LogCapture log;
    wall("Red", "red.svg");
    wall("Broken", "broken.svg");
    ASSERT_TRUE(drawUntilDrawn());
    EXPECT_EQ(middle(), kRed);
    EXPECT_FALSE(canvas->held());
    int errors = 0;
    for (const engine::LogLine& l : log.lines())
        if (l.text.find("broken.svg") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(TexturePipelineTest, EachFramesUploadKeepsToItsSlice) {
    platform::TexturePipeline pipeline([this](const TextureKey& k, std::string& e) { return raster(k, e); });
    platform::TextureCache cache;
    TextureKey key{"red.svg", 128, 128};  // 64 KiB
    pipeline.want(key);
    constexpr std::size_t kSlice = 16 * 1024;
    int frames = 0;
    std::size_t before = 0;
    while (!cache.contains(key) && frames < 5000) {
        cache.beginFrame();
        pipeline.upload(renderer, cache, kSlice);
        EXPECT_LE(pipeline.stats().uploadedBytes - before, kSlice);
        before = pipeline.stats().uploadedBytes;
        if (before > 0) ++frames;
        SDL_Delay(before ? 0 : 1);
    }
    EXPECT_TRUE(cache.contains(key));
    EXPECT_EQ(frames, 4) << "64 KiB in slices of 16 KiB";
    EXPECT_TRUE(pipeline.idle());
}

// A phone-sized wall is several slices. Before anything is on screen there is no picture to
// keep smooth, so the first one goes up whole and shows in the frame after it is made; a wall
// entered later goes up a slice a frame while the last picture stays.
TEST_F(TexturePipelineTest, TheFirstPictureGoesUpWholeAndLaterOnesASliceAFrame) {
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    open(1080, 1920);
    auto waitUntilMade = [&](int count) {
        ASSERT_TRUE(madeAndHandedOver(count));
        ASSERT_EQ(raster.made, count);
    };
    engine::SceneObject* red = wall("Red", "red.svg");
    EXPECT_FALSE(drawOnce());
    waitUntilMade(1);
    EXPECT_TRUE(drawOnce()) << "the first picture waited for slices with nothing on screen";
    EXPECT_EQ(middle(), kRed);

    red->setActive(false);
    wall("Blue", "blue.svg");
    EXPECT_FALSE(drawOnce());
    waitUntilMade(2);
    int frames = 1;
    while (!drawOnce() && frames < 100) {
        EXPECT_TRUE(canvas->held());
        ++frames;
    }
    EXPECT_FALSE(canvas->held());
    EXPECT_EQ(middle(), kBlue);
    std::size_t wallBytes = std::size_t(1080) * 1920 * 4;
    EXPECT_GE(frames, int(wallBytes / platform::TexturePipeline::kSliceBytes)) << "a later wall went up at once";
}

TEST_F(TexturePipelineTest, TheWayOnScreenIsPreparedAheadWithinTheBudgetButNotBeyondIt) {
    // The wall on screen has a way to the blue wall ("Pushtoblue" leads to "Blue").
    auto withWay = [&] {
        engine::SceneObject* red = wall("Red", "red.svg");
        engine::SceneObject* arrow = addObject(*red, "Red_toBlue");
        arrow->setSize({96, 96});
        engine::addComponent<engine::Image>(*arrow);
        engine::addComponent<engine::Button>(*arrow)->onClick.addPersistent({nullptr, nullptr, "GameManager", "Pushtoblue"});
        wall("Blue", "blue.svg", false);
    };
    withWay();
    ASSERT_TRUE(drawUntilDrawn());
    waitUntil([&] {
        drawOnce();
        return canvas->textures().contains({"blue.svg", 72, 128});
    });
    EXPECT_TRUE(canvas->textures().contains({"blue.svg", 72, 128})) << "the next wall was not prepared ahead";

    // With room for one wall only, the wall on screen keeps it and nothing is prepared ahead.
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    raster.asked.clear();
    open(72, 128, 72 * 128 * 4 + 100);
    ASSERT_TRUE(drawUntilDrawn());
    for (int i = 0; i < 50; ++i) {
        drawOnce();
        SDL_Delay(1);
    }
    EXPECT_FALSE(raster.wasAsked("blue.svg"));
    EXPECT_LE(canvas->textures().bytesUsed(), canvas->textures().budget());
}

TEST_F(TexturePipelineTest, LayersKeptBelowWhatMovesLookExactlyAsTheWholeFrameDrawnAgain) {
    // A wall, two veils over it and a piece that moves across them.
    auto fill = [&](const std::string& name, Vec2 size, engine::Color c) {
        engine::SceneObject* o = addObject(scene.root(), name);
        o->setSize(size);
        engine::addComponent<engine::Image>(*o)->color = c;
        return o;
    };
    fill("Wall", {720, 1280}, {0.8f, 0.6f, 0.4f, 1});
    fill("Veil", {600, 900}, {0.1f, 0.2f, 0.9f, 0.4f});
    fill("Shade", {400, 1280}, {0, 0, 0, 0.3f});
    engine::SceneObject* piece = fill("Piece", {100, 100}, {1, 1, 0, 0.7f});

    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* plain = SDL_CreateSoftwareRenderer(reference);
    {
        platform::CanvasRenderer whole(plain, "/nowhere");
        for (int step = 0; step < 6; ++step) {
            piece->setLocalPosition({-250.f + 100.f * float(step), 40.f * float(step)});
            ASSERT_TRUE(drawOnce()) << "step " << step;
            whole.draw(&scene, nullptr, box());
            SDL_RenderFlush(plain);
            int differing = 0;
            for (int y = 0; y < surface->h; ++y)
                differing += std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                                         static_cast<const Uint8*>(reference->pixels) + y * reference->pitch,
                                         std::size_t(surface->w) * 4) != 0;
            EXPECT_EQ(differing, 0) << "rows differ at step " << step;
        }
    }
    SDL_DestroyRenderer(plain);
    SDL_FreeSurface(reference);
}
