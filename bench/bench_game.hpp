#pragma once
// The real game for the benchmarks: the shipped scenes and assets, a save folder on the disk
// the game would use, and helpers to time two things side by side and report the median of
// each and their ratio in the benchmark's counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/device.hpp"
#include "engine/simulated_ads.hpp"
#include "platform/game_app.hpp"

namespace bench {

inline std::filesystem::path sourceDir() { return MAPLE_SOURCE_DIR; }

// A folder on the real file system (not a RAM disk), removed when the benchmark ends.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("maple-bench-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The whole file in one read of its size, as the game reads its scene files: a reference
// read through a string stream would cost the reference more than the game pays.
inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string text(std::filesystem::file_size(p), '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    return text;
}

using Clock = std::chrono::steady_clock;

template <class Fn>
double secondsOf(Fn&& fn) {
    auto start = Clock::now();
    fn();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Samples of the thing measured and of its reference, taken in turns so that both see the
// same machine; the counters hold their medians (in ms) and the ratio of the medians.
struct Paired {
    std::vector<double> subject, reference;

    void report(benchmark::State& state, const char* subjectName, const char* referenceName) const {
        double s = median(subject), r = median(reference);
        state.counters[std::string(subjectName) + "_ms"] = s * 1e3;
        state.counters[std::string(referenceName) + "_ms"] = r * 1e3;
        state.counters["ratio"] = r > 0 ? s / r : 0;
    }
};

// The game as the front ends run it, without a window or sound: scene loader, save store,
// engine and the simulated ad network.
class GameRun {
public:
    GameRun(const std::filesystem::path& saveDir, const std::filesystem::path& scenesDir = sourceDir() / "scenes") {
        options_.dataDir = sourceDir();
        options_.scenesDir = scenesDir;
        options_.assetsDir = sourceDir() / "assets";
        options_.offline = true;
        device_.reachability = engine::Reachability::NotReachable;
        app_ = std::make_unique<platform::GameApp>(options_, saveDir, device_, audio_);
        ads_ = std::make_unique<engine::SimulatedAdNetwork>(app_->engine());
        app_->setAds(*ads_);
    }
    ~GameRun() {
        ads_->sync();
        app_->save().waitIdle();
        ads_.reset();
        app_.reset();
    }

    bool start(const std::string& scene) { return app_->start(scene); }
    void frame() {
        ads_->sync();
        app_->engine().frame(1.0 / 60);
    }
    engine::Engine& engine() { return app_->engine(); }
    platform::GameApp& app() { return *app_; }
    const platform::AppOptions& options() const { return options_; }

private:
    platform::AppOptions options_;
    engine::ScriptedDevice device_;
    engine::SilentAudio audio_;
    std::unique_ptr<platform::GameApp> app_;
    std::unique_ptr<engine::SimulatedAdNetwork> ads_;
};

}  // namespace bench
