// Rasterising one full-canvas view and uploading it: what a scale change or a first visit
// to a room costs, per view, at the default window and at a phone's density.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/bench_art.hpp"
#include "platform/sdl/sdl_texture.hpp"

namespace {

void BM_RasteriseFullCanvasSvg(benchmark::State& state) {
    bench::TempAssets assets;
    std::string room = assets.addRoom("room", 60, 1);
    int width = int(state.range(0)), height = width * 16 / 9;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    for (auto _ : state) {
        std::string error;
        auto texture = platform::loadSpriteTexture(renderer, assets.dir() / room, width, height, error);
        if (!texture) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(texture->get());
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace

// The default window, the reference canvas, and a 1080 x 1920 phone.
BENCHMARK(BM_RasteriseFullCanvasSvg)->Arg(405)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);
