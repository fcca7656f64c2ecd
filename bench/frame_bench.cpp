// One frame of the game's loop: the engine's update plus the drawing of what is on screen,
// for a scene shaped like the house (1,000 objects in ten views, one view of 100 objects on
// screen), into SDL's software renderer as screenshots and machines without a GPU draw.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/bench_art.hpp"
#include "engine/audio.hpp"
#include "engine/components.hpp"
#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/reflect.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"

namespace {

using engine::Vec2;

constexpr int kViews = 10;
constexpr int kPieces = 70, kPanels = 10, kTexts = 15, kWorldSprites = 4;  // + 1 background = 100 a view

engine::SceneObject& add(engine::SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    auto* o = parent.addChild(std::make_unique<engine::SceneObject>(parent.scene(), name));
    o->setLocalPosition(at);
    o->setSize(size);
    return *o;
}

// Spread over the canvas on a grid, so that the pieces of a view overlap a little.
Vec2 gridPosition(int i, int count) {
    int columns = 7, rows = (count + columns - 1) / columns;
    return {-300 + 100.f * float(i % columns), 560 - 1120.f / float(rows) * float(i / columns)};
}

void buildView(engine::Scene& s, int v, const std::vector<std::string>& rooms, const std::vector<std::string>& pieces) {
    engine::SceneObject& view = add(s.root(), "Room" + std::to_string(v), {0, 0}, {720, 1280});
    view.setActive(v == 0);
    engine::addComponent<engine::Image>(add(view, "bg", {0, 0}, {720, 1280}))->sprite.path = rooms[v];
    for (int i = 0; i < kPieces; ++i) {
        auto* img = engine::addComponent<engine::Image>(add(view, "piece" + std::to_string(i), gridPosition(i, kPieces), {120, 150}));
        img->sprite.path = pieces[i % pieces.size()];
    }
    for (int i = 0; i < kPanels; ++i)
        engine::addComponent<engine::Image>(add(view, "panel" + std::to_string(i), {0, -560 + 40.f * i}, {700, 30}))->color = {0.3f, 0.2f, 0.1f, 0.6f};
    for (int i = 0; i < kTexts; ++i) {
        auto* t = engine::addComponent<engine::Text>(add(view, "label" + std::to_string(i), {0, 600 - 80.f * i}, {600, 60}));
        t->text = i % 2 ? "つづきから Continue" : "Room " + std::to_string(v) + " label " + std::to_string(i);
        t->fontSize = 32;
    }
    for (int i = 0; i < kWorldSprites; ++i)
        engine::addComponent<engine::SpriteRenderer>(add(view, "world" + std::to_string(i), {-270 + 180.f * i, -400}, {160, 160}))
            ->sprite.path = pieces[i];
}

class FrameBench {
public:
    explicit FrameBench(int width)
        : engine_({&device_, &audio_, nullptr, nullptr}, [this](engine::Engine& e, const std::string& name) {
              auto s = std::make_unique<engine::Scene>(&e, name);
              for (int v = 0; v < kViews; ++v) buildView(*s, v, rooms_, pieces_);
              return s;
          }) {
        for (int v = 0; v < kViews; ++v) rooms_.push_back(assets_.addRoom("room" + std::to_string(v), 40, v));
        for (int p = 0; p < 10; ++p) pieces_.push_back(assets_.addRoom("piece" + std::to_string(p), 6, 100 + p));
        engine_.loadSceneNow("House");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, width * 16 / 9, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<platform::CanvasRenderer>(renderer_, assets_.dir());
        box_ = platform::Letterbox::fit(surface_->w, surface_->h);
    }
    ~FrameBench() {
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void update() { engine_.frame(1.0 / 60); }
    void draw() {
        canvas_->draw(engine_.scene(), &engine_.overlay(), box_);
        SDL_RenderFlush(renderer_);
    }
    std::size_t textureBytes() { return canvas_->textures().bytesUsed(); }

private:
    platform::MediaLibraries media_;
    bench::TempAssets assets_;
    std::vector<std::string> rooms_, pieces_;
    engine::ScriptedDevice device_;
    engine::SilentAudio audio_;
    engine::Engine engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::CanvasRenderer> canvas_;
    platform::Letterbox box_;
};

// Steady state: the view's art is rasterised in the first frame, before timing starts.
void BM_FrameUpdateAndDraw(benchmark::State& state) {
    FrameBench b(int(state.range(0)));
    b.update();
    b.draw();
    for (auto _ : state) {
        b.update();
        b.draw();
    }
    state.counters["textureMB"] = double(b.textureBytes()) / (1024 * 1024);
}
BENCHMARK(BM_FrameUpdateAndDraw)->Arg(405)->Arg(1080)->Unit(benchmark::kMillisecond);

// The engine's share alone: walking 1,000 objects of which 100 are on screen.
void BM_FrameUpdateOnly(benchmark::State& state) {
    FrameBench b(405);
    b.update();
    for (auto _ : state) b.update();
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
