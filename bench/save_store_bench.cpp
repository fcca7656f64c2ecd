// What the auto-save costs the main thread at the end of a frame, for a save the size of a
// finished game: every progress key and a few hundred covered objects. The disk is left out
// (a file system that accepts everything), since the writer thread does that part.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/save_store.hpp"

namespace {

class AcceptingFileSystem final : public engine::FileSystem {
public:
    bool exists(const std::filesystem::path&) override { return false; }
    bool createDirectories(const std::filesystem::path&, std::string&) override { return true; }
    std::optional<std::string> readFile(const std::filesystem::path&, std::size_t, std::string&) override { return std::nullopt; }
    bool writeFileSynced(const std::filesystem::path&, std::string_view, std::string&) override { return true; }
    bool rename(const std::filesystem::path&, const std::filesystem::path&, std::string&) override { return true; }
    bool syncDirectory(const std::filesystem::path&, std::string&) override { return true; }
    bool remove(const std::filesystem::path&, std::string&) override { return true; }
    bool listFolder(const std::filesystem::path&, const std::function<void(std::string_view, engine::EntryKind)>&,
                    std::string&) override {
        return true;
    }
};

constexpr int kKeys = 94;
constexpr int kObjects = 300;

engine::ObjectStates roomStates(float shift) {
    engine::ObjectStates states;
    for (int i = 0; i < kObjects; ++i) {
        std::optional<engine::Vec2> pos;
        if (i % 10 == 0) pos = engine::Vec2{float(i) + shift, -float(i)};
        states.emplace("Object" + std::to_string(i), engine::ObjectState{i % 3 != 0, pos});
    }
    return states;
}

std::unique_ptr<engine::SaveStore> fullSave() {
    auto store = std::make_unique<engine::SaveStore>("/nonexistent", std::make_shared<AcceptingFileSystem>());
    store->open();
    for (int i = 0; i < kKeys; ++i) store->setKey("Gotkey" + std::to_string(i));
    store->updateObjectStates("GameScene", roomStates(0));
    store->flush();
    return store;
}

// Every frame: the scene's states are handed over and found unchanged.
void BM_UnchangedFrame(benchmark::State& state) {
    auto store = fullSave();
    const engine::ObjectStates same = roomStates(0);
    for (auto _ : state) {
        store->updateObjectStates("GameScene", same);
        benchmark::DoNotOptimize(store->dirty());
    }
}
BENCHMARK(BM_UnchangedFrame);

// A frame in which something moved: the states are replaced and a snapshot handed to the writer.
void BM_ChangedFrameCommit(benchmark::State& state) {
    auto store = fullSave();
    const engine::ObjectStates a = roomStates(0), b = roomStates(1);
    bool flip = false;
    for (auto _ : state) {
        store->updateObjectStates("GameScene", (flip = !flip) ? b : a);
        store->commit();
    }
    store->waitIdle();
}
BENCHMARK(BM_ChangedFrameCommit);

}  // namespace
