// The game killed with SIGKILL at random moments while it makes progress, as a phone kills an
// app: a child process (tests/drivers/progress_driver.cpp) sets keys and changes views frame
// after frame, the auto-save handing every change to the writer, and is killed without any
// wait for its writes. After each kill the save must be one whole document that the run
// handed to the writer, no older than the last one that was durable, and the next start
// must log no error. Each trial starts on the save the last one left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/save_document.hpp"
#include "engine/save_store.hpp"
#include "tests/platform/child_process.hpp"

namespace killtest {
namespace {

using testchild::Child;

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The same hash the driver reports for what it writes.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::optional<std::string> readIfThere(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Lane {
    const char* name;
    std::string scene;
    bool testHouse;      // the harness's small test house rather than the game's scenes
    int trials;
    int maxDelayMs;      // how long after the start a kill may come
    unsigned seed;
};

class KillLane {
public:
    KillLane(const Lane& lane, fs::path dir) : lane_(lane), dir_(std::move(dir)), rng_(lane.seed) {
        fs::create_directories(dir_ / "save");
    }

    // Failures, each naming the lane, the trial and what was found. No trial starts after the
    // deadline, so that a loaded machine runs fewer rather than taking longer.
    std::vector<std::string> run(std::chrono::steady_clock::time_point deadline) {
        int trial = 1;
        for (; trial <= lane_.trials && failures_.empty() && std::chrono::steady_clock::now() < deadline; ++trial)
            runTrial(trial, true);
        // The start after the last kill.
        if (failures_.empty()) runTrial(trial, false);
        killed_ = trial - 1;
        return failures_;
    }
    int killed() const { return killed_; }

private:
    fs::path saveDir() const { return dir_ / "save"; }
    fs::path saveFile() const { return saveDir() / engine::SaveStore::kFileName; }

    std::vector<std::string> args() const {
        std::vector<std::string> a = {MAPLE_PROGRESS_DRIVER, "--save-dir", saveDir().string(), "--scene", lane_.scene,
                                      "--report-fd", "3", "--seed", std::to_string(rng_())};
        if (lane_.testHouse) {
            const fs::path data = fs::path(MAPLE_SOURCE_DIR) / "tests" / "data";
            a.insert(a.end(), {"--scenes", (data / "scenes").string(), "--assets", (data / "assets").string()});
        }
        return a;
    }

    void fail(int trial, const std::string& what) {
        failures_.push_back(std::string(lane_.name) + " (seed " + std::to_string(lane_.seed) + "), trial " +
                            std::to_string(trial) + ": " + what);
    }

    void runTrial(int trial, bool checkAfterKill) {
        const std::optional<std::string> before = readIfThere(saveFile());
        Child child(args(), dir_ / "driver-stderr.txt");
        if (!child.spawned()) return fail(trial, "the driver could not be started");
        std::optional<std::string> started = child.nextLine(milliseconds(60000));
        if (!started) return fail(trial, "the driver did not start (see " + (dir_ / "driver-stderr.txt").string() + ")");
        if (*started != "start clean") return fail(trial, "the start after the last kill logged: " + *started);
        if (!checkAfterKill) return;
        std::this_thread::sleep_for(milliseconds(std::uniform_int_distribution<int>(0, lane_.maxDelayMs)(rng_)));
        child.kill();
        checkSave(trial, before, child.rest());
    }

    // The file must be the one there before or one the run wrote, never older than the last
    // document that was durable.
    void checkSave(int trial, const std::optional<std::string>& before, const std::vector<std::string>& reports) {
        std::vector<std::string> handed;  // hashes, in the order of their writes
        if (before) handed.push_back(std::to_string(fnv1a(*before)));
        std::size_t durable = 0;
        for (const std::string& r : reports) {
            if (r.starts_with("write ")) handed.push_back(r.substr(6));
            if (r.starts_with("durable ")) {
                auto at = std::find(handed.rbegin(), handed.rend(), r.substr(8));
                if (at != handed.rend()) durable = std::max(durable, std::size_t(handed.rend() - at));
            }
        }
        const std::optional<std::string> after = readIfThere(saveFile());
        if (!after) {
            if (durable > 0 || before) fail(trial, "the save file is gone");
            return;
        }
        auto at = std::find(handed.rbegin(), handed.rend(), std::to_string(fnv1a(*after)));
        if (at == handed.rend()) return fail(trial, "the save is no document the run wrote:\n" + after->substr(0, 400));
        if (std::size_t(handed.rend() - at) < durable) fail(trial, "the save is older than one that was durable");
        checkDocument(trial, *after);
        for (const auto& e : fs::directory_iterator(saveDir())) {
            if (e.path().filename().string().find(".broken-") != std::string::npos)
                fail(trial, "a save was moved aside: " + e.path().string());
        }
    }

    // The keys are the driver's, set one after another: a whole document holds an unbroken run.
    void checkDocument(int trial, const std::string& text) {
        auto read = engine::parseSaveDocument(text);
        auto* doc = std::get_if<engine::ReadSaveDocument>(&read);
        if (!doc) return fail(trial, "the save does not read: " + std::get<engine::SaveDocumentError>(read).reason);
        if (!doc->dropped.empty()) return fail(trial, "the save has bad entries: " + doc->dropped[0]);
        std::size_t run = 0;
        for (const std::string& key : doc->doc.keys) run += key.starts_with("Gotrun");
        for (std::size_t n = 1; n <= run; ++n) {
            if (!doc->doc.keys.contains("Gotrun" + std::to_string(n)))
                return fail(trial, "the save holds " + std::to_string(run) + " of the driver's keys but not Gotrun" +
                                       std::to_string(n));
        }
    }

    Lane lane_;
    fs::path dir_;
    mutable std::mt19937 rng_;
    std::vector<std::string> failures_;
    int killed_ = 0;
};

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

// A few hundred kills on the small test house, whose start is quick, and some on the game's
// own scene with its hundreds of auto-saved objects, side by side, for at most about a minute
// (a loaded machine gets through fewer of them).
TEST_F(KillTest, SaveIsAlwaysOneWholeDocumentAndTheNextStartIsClean) {
    const Lane lanes[] = {
        {"test-house", "HarnessTest", true, 300, 40, 12001},
        {"game-scene", "MAPLEATTIC", false, 30, 150, 12002},
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<std::vector<std::string>> failures(std::size(lanes));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(lanes); ++i) {
        threads.emplace_back([&, i] {
            KillLane lane(lanes[i], dir_ / lanes[i].name);
            failures[i] = lane.run(deadline);
            std::cout << lanes[i].name << ": " << lane.killed() << " of " << lanes[i].trials << " kills\n";
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& lane : failures)
        for (const std::string& f : lane) ADD_FAILURE() << f;
    if (HasFailure()) std::cerr << "the save folders are kept in " << dir_ << "\n";
}

}  // namespace
}  // namespace killtest
