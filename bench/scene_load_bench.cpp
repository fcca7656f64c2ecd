// Loading the house ("MAPLEATTIC"): reading and building its objects, binding, restoring the
// auto-save and the first frame, against only reading and parsing its files with the game's
// own JSON reader into its document, as the loader reads them ("ratio"), so that the part of
// the load that is not reading stays in view. Also with the house copied 2, 4 and 8 times
// into one scene, to show how the load grows with the scene.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_game.hpp"
#include "bench/scene_copies.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"

namespace {

const std::string kScene = "MAPLEATTIC";

// Every file of the scene read and given to `parse`, which answers how many members the
// file's top object has.
template <class Parse>
std::size_t parseEach(const std::filesystem::path& folder, Parse parse) {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::size_t values = 0;
    for (auto& f : files) values += parse(bench::readText(f));
    return values;
}

std::size_t documentParse(const std::filesystem::path& folder) {
    return parseEach(folder, [](std::string text) { return engine::json::parseDocument(std::move(text)).document.root().members.size(); });
}

void BM_SceneLoadVsParse(benchmark::State& state) {
    int copies = int(state.range(0));
    bench::TempDir dir("load");
    bench::SceneCopies scenes(dir.path(), kScene, copies);
    engine::SceneLoader loader(scenes.scenesDir(), bench::sourceDir() / "assets");
    engine::SceneCheck check = loader.check(kScene);
    if (!check.problems.empty()) {
        state.SkipWithError(("the copied scene does not load: " + check.problems[0].str()).c_str());
        return;
    }
    std::filesystem::path saveDir = dir.path() / "save";
    engine::LogCapture quiet;  // the ad network's lines are not what is measured
    bench::Paired t;
    for (auto _ : state) {
        t.reference.push_back(bench::secondsOf([&] { benchmark::DoNotOptimize(documentParse(scenes.scenesDir() / kScene)); }));
        std::unique_ptr<bench::GameRun> run;
        double load = bench::secondsOf([&] {
            run = std::make_unique<bench::GameRun>(saveDir, scenes.scenesDir());
            if (!run->start(kScene)) state.SkipWithError("the house does not start");
            run->frame();
        });
        t.subject.push_back(load);
        state.SetIterationTime(load);
        quiet.takeLines();
    }
    t.report(state, "load", "parse");
    state.counters["objects"] = check.objects;
}
BENCHMARK(BM_SceneLoadVsParse)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadVsParse)->Arg(2)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadVsParse)->Arg(4)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadVsParse)->Arg(8)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
