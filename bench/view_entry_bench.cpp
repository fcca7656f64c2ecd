// The main thread's work per frame while a player walks through views seen for the first
// time, at 1080 x 1920 (the software renderer drawing into memory, so the drawing itself
// counts too): with the sprites prepared off the main thread (the window's way) against
// rasterising them in the frame that first needs them (the way before).
//
// Eight walls in a ring, each a full-canvas room with a way to the next; the walk steps to
// the next wall every `frames` frames (the argument). Counters: the longest frame and the
// 99th percentile of the walk's frames, in milliseconds, for both ways, and how many frames
// kept the last whole picture while the next was being prepared.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_art.hpp"
#include "engine/components.hpp"
#include "engine/reflect.hpp"
#include "engine/scene.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"

namespace {

constexpr int kWalls = 8;
constexpr int kWidth = 1080, kHeight = 1920;

struct Walk {
    std::vector<double> frameMs;
    int held = 0;
};

Walk walk(const bench::TempAssets& assets, const std::vector<std::string>& rooms, int framesPerWall, bool prepared) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Walk out;
    {
        engine::Scene scene(nullptr, "Ring");
        std::vector<engine::SceneObject*> walls;
        for (int i = 0; i < kWalls; ++i) {
            auto* wall = scene.root().addChild(std::make_unique<engine::SceneObject>(&scene, "Wall" + std::to_string(i)));
            wall->setSize({720, 1280});
            wall->view = true;
            engine::addComponent<engine::Image>(*wall)->sprite.path = rooms[std::size_t(i)];
            auto* arrow = wall->addChild(std::make_unique<engine::SceneObject>(&scene, "Wall" + std::to_string(i) + "_next"));
            arrow->setSize({96, 96});
            arrow->setLocalPosition({300, -500});
            engine::addComponent<engine::Image>(*arrow)->color = {1, 1, 1, 0.5f};
            engine::addComponent<engine::Button>(*arrow)->onClick.addPersistent(
                {nullptr, nullptr, "Bench", "Pushtowall" + std::to_string((i + 1) % kWalls)});
            wall->setActive(i == 0);
            walls.push_back(wall);
        }
        auto pipeline = prepared ? platform::CanvasRenderer::spritePipeline(assets.dir()) : nullptr;
        platform::CanvasRenderer canvas(renderer, assets.dir(), platform::kDefaultTextureBudget, std::move(pipeline));
        platform::Letterbox box = platform::Letterbox::fit(kWidth, kHeight);
        for (int i = 0; i < kWalls; ++i) {
            for (int f = 0; f < framesPerWall; ++f) {
                auto start = std::chrono::steady_clock::now();
                canvas.drawIfChanged(&scene, nullptr, box);
                SDL_RenderFlush(renderer);
                out.frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                out.held += canvas.held();
                // The rest of a 60 Hz frame passes, as in the window.
                auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::microseconds(16667) - (std::chrono::steady_clock::now() - start));
                if (rest.count() > 0) SDL_Delay(Uint32(rest.count()));
            }
            walls[std::size_t(i)]->setActive(false);
            walls[std::size_t((i + 1) % kWalls)]->setActive(true);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return out;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q / 100 * double(v.size())))];
}

void BM_FramesWhileViewsArePrepared(benchmark::State& state) {
    platform::MediaLibraries media;
    bench::TempAssets assets;
    std::vector<std::string> rooms;
    for (int i = 0; i < kWalls; ++i) rooms.push_back(assets.addRoom("wall" + std::to_string(i), 60, i + 1));
    int framesPerWall = int(state.range(0));
    Walk prepared, onTheSpot;
    for (auto _ : state) {
        prepared = walk(assets, rooms, framesPerWall, true);
        onTheSpot = walk(assets, rooms, framesPerWall, false);
    }
    state.counters["longest_ms"] = *std::max_element(prepared.frameMs.begin(), prepared.frameMs.end());
    state.counters["p99_ms"] = percentile(prepared.frameMs, 99);
    state.counters["held_frames"] = prepared.held;
    state.counters["on_the_spot_longest_ms"] = *std::max_element(onTheSpot.frameMs.begin(), onTheSpot.frameMs.end());
    state.counters["on_the_spot_p99_ms"] = percentile(onTheSpot.frameMs, 99);
}

}  // namespace

// A step every half second (a quick player), and every tenth of a second (taps in a row).
BENCHMARK(BM_FramesWhileViewsArePrepared)->Arg(30)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);
