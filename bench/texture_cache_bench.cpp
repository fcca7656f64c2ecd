// The texture cache's own cost per lookup, without any real texture: a frame of hits, and
// a frame whose working set exceeds the budget so every lookup loads and evicts.
#include <benchmark/benchmark.h>

#include "platform/sdl/texture_cache.hpp"

namespace {

using platform::CachedTexture;
using platform::TextureCache;
using platform::TextureKey;

class FakeTexture : public CachedTexture {
public:
    explicit FakeTexture(std::size_t bytes) : bytes_(bytes) {}
    std::size_t bytes() const override { return bytes_; }

private:
    std::size_t bytes_;
};

std::vector<TextureKey> sprites(int count) {
    std::vector<TextureKey> keys;
    for (int i = 0; i < count; ++i) keys.push_back({"art/room" + std::to_string(i / 10) + "/piece" + std::to_string(i) + ".svg", 180, 240});
    return keys;
}

const TextureCache::Loader kLoader = [](const TextureKey& k, std::string&) -> std::unique_ptr<CachedTexture> {
    return std::make_unique<FakeTexture>(std::size_t(k.width) * k.height * 4);
};

// A frame drawing `range(0)` sprites that are all cached.
void BM_CacheFrameOfHits(benchmark::State& state) {
    auto keys = sprites(int(state.range(0)));
    TextureCache cache;
    for (const auto& k : keys) cache.get(k, kLoader);
    for (auto _ : state) {
        cache.beginFrame();
        for (const auto& k : keys) benchmark::DoNotOptimize(cache.get(k, kLoader));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CacheFrameOfHits)->Arg(100)->Arg(1000);

// Cycling through twice as many sprites as fit: each lookup misses, loads and evicts one.
void BM_CacheChurnOverBudget(benchmark::State& state) {
    auto keys = sprites(int(state.range(0)));
    std::size_t one = std::size_t(180) * 240 * 4;
    TextureCache cache(one * keys.size() / 2);
    std::size_t i = 0;
    for (auto _ : state) {
        if (i % 8 == 0) cache.beginFrame();
        benchmark::DoNotOptimize(cache.get(keys[i % keys.size()], kLoader));
        ++i;
    }
    state.counters["evictions"] = double(cache.stats().evictions);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CacheChurnOverBudget)->Arg(200);

}  // namespace
