// One frame of the house at its busiest view: the game-side update (every component, the
// routines, tweens, animations, music and the auto-save's check) plus the drawing commands
// for that view, queued in SDL's renderer. The renderer carries them out after the clock
// stops: what that costs depends on the GPU, not on the game. Also with the house copied 8
// times, the seven copies hidden: a frame must not cost more for what is off screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/bench_game.hpp"
#include "bench/scene_copies.hpp"
#include "engine/components.hpp"
#include "engine/log.hpp"
#include "platform/headless/qa_console.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"

namespace {

// Objects on screen that draw something.
int drawnObjects(engine::Scene& scene) {
    int n = 0;
    scene.forEachObject([&](engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (dynamic_cast<engine::Graphic*>(c.get()) || dynamic_cast<engine::SpriteRenderer*>(c.get())) {
                ++n;
                break;
            }
    });
    return n;
}

// Shows each "Room..." view in turn and stays on the one that draws the most.
std::string goToBusiestView(engine::Engine& engine) {
    std::vector<std::string> views;
    engine.scene()->forEachObject([&](engine::SceneObject& o) {
        if (o.view && o.name().starts_with("Room") && !o.name().ends_with("_x2")) views.push_back(o.name());
    });
    std::string best;
    int most = -1;
    for (const std::string& v : views) {
        try {
            platform::harness::gotoView(engine, v);
        } catch (...) {
            continue;
        }
        if (int n = drawnObjects(*engine.scene()); n > most) most = n, best = v;
    }
    platform::harness::gotoView(engine, best);
    return best;
}

void BM_BusiestViewFrame(benchmark::State& state) {
    int copies = int(state.range(0));
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    platform::MediaLibraries media;
    bench::TempDir dir("frame");
    bench::SceneCopies scenes(dir.path(), "MAPLEATTIC", copies);
    engine::LogCapture quiet;
    bench::GameRun run(dir.path() / "save", scenes.scenesDir());
    if (!run.start("MAPLEATTIC")) {
        state.SkipWithError("the house does not start");
        return;
    }
    for (int i = 0; i < 10; ++i) run.frame();
    // The copies are there, but none of them on screen.
    for (engine::SceneObject* top : run.engine().scene()->root().children())
        if (top->name().find("_x") != std::string::npos) top->hide();
    std::string view = goToBusiestView(run.engine());
    // A window of the offscreen driver with SDL's software renderer, which queues the
    // drawing commands until the flush as a GPU renderer does.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 405, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        platform::CanvasRenderer canvas(renderer, run.options().assetsDir);
        platform::Letterbox box = platform::Letterbox::fit(405, 720);
        auto draw = [&] { canvas.draw(run.engine().scene(), &run.engine().overlay(), box); };
        // The view's art is rasterised in the first frames, before timing starts.
        for (int i = 0; i < 3; ++i) {
            run.frame();
            draw();
            SDL_RenderFlush(renderer);
        }
        std::vector<double> update, submit;
        for (auto _ : state) {
            double u = bench::secondsOf([&] { run.frame(); });
            double s = bench::secondsOf(draw);
            update.push_back(u);
            submit.push_back(s);
            state.SetIterationTime(u + s);
            SDL_RenderFlush(renderer);
        }
        state.counters["update_ms"] = bench::median(update) * 1e3;
        state.counters["submit_ms"] = bench::median(submit) * 1e3;
        state.counters["frame_ms"] = (bench::median(update) + bench::median(submit)) * 1e3;
        state.counters["drawn"] = drawnObjects(*run.engine().scene());
        state.SetLabel(view);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BusiestViewFrame)->Arg(1)->Arg(8)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
