// The game killed with SIGKILL at random moments while it makes progress, as a phone kills an
// app: a child process (tests/drivers/progress_driver.cpp) sets keys and changes views frame
// after frame, the auto-save handing every change to the writer, and is killed without any
// wait for its writes. After each kill the save must be one whole document that the run
// handed to the writer, no older than the last one that was durable, and the next start
// must log no error. Each trial starts on the save the last one left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

extern char** environ;

namespace killtest {
namespace {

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

// A run of the driver, with the read end of its report pipe.
class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& stderrFile) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        report_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) kill();
        if (report_ >= 0) ::close(report_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool spawned() const { return pid_ > 0 && report_ >= 0; }

    // The next report line, waiting at most `limit`; nullopt when the child has gone or is late.
    std::optional<std::string> nextLine(milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !fill(int(left.count()))) return std::nullopt;
        }
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    // Everything reported until the pipe closed (after kill()).
    std::vector<std::string> rest() {
        while (fill(-1)) {
        }
        std::vector<std::string> lines;
        std::istringstream in(buffer_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        buffer_.clear();
        return lines;
    }

private:
    bool fill(int timeoutMs) {
        pollfd p{report_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = ::read(report_, buf, sizeof buf);
        if (n <= 0) return false;
        buffer_.append(buf, std::size_t(n));
        return true;
    }

    pid_t pid_ = -1;
    int report_ = -1;
    std::string buffer_;
};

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
