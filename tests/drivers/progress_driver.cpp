// The headless game making progress without pause until it is killed, for the kill test
// (tests/platform/kill_test.cpp). It starts a scene on the save folder, says whether the start
// logged an error, and then, frame after frame, sets a new progress key and goes to another
// view, each change handed to the auto-save at once.
//
// What the save store writes is reported on the report descriptor, one line per event, from
// inside the file operations, so that the killer knows every document that could be on disk:
//   "start clean" | "start error <line>"   after the scene has started
//   "write <hash>"      before a document's bytes go to the temp file
//   "durable <hash>"    after that document has replaced the save and the folder is synced
//
//   maple_progress_driver --save-dir DIR --scene NAME --report-fd N --seed S
//                         [--scenes DIR --assets DIR]
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/save_store.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/qa_console.hpp"
#include "platform/headless/scene_queries.hpp"

namespace {

namespace fs = std::filesystem;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Report {
public:
    explicit Report(int fd) : fd_(fd) {}
    // One write per line: a kill never leaves half a line in the pipe.
    void line(std::string text) {
        text += '\n';
        std::lock_guard lock(mutex_);
        (void)!::write(fd_, text.data(), text.size());
    }

private:
    int fd_;
    std::mutex mutex_;
};

// The real file operations, reporting each document as the writer takes it to disk.
class ReportingFileSystem final : public engine::FileSystem {
public:
    ReportingFileSystem(Report& report, fs::path saveFile) : report_(report), saveFile_(std::move(saveFile)) {}

    bool exists(const fs::path& p) override { return real_->exists(p); }
    bool createDirectories(const fs::path& dir, std::string& error) override { return real_->createDirectories(dir, error); }
    std::optional<std::string> readFile(const fs::path& p, std::size_t maxBytes, std::string& error) override {
        return real_->readFile(p, maxBytes, error);
    }
    bool writeFileSynced(const fs::path& p, std::string_view data, std::string& error) override {
        if (p.extension() == ".tmp") {
            std::lock_guard lock(mutex_);
            writing_ = std::to_string(fnv1a(data));
            report_.line("write " + writing_);
        }
        return real_->writeFileSynced(p, data, error);
    }
    bool rename(const fs::path& from, const fs::path& to, std::string& error) override {
        bool ok = real_->rename(from, to, error);
        std::lock_guard lock(mutex_);
        if (ok && to == saveFile_ && from.extension() == ".tmp") replaced_ = writing_;
        return ok;
    }
    bool syncDirectory(const fs::path& dir, std::string& error) override {
        bool ok = real_->syncDirectory(dir, error);
        std::lock_guard lock(mutex_);
        if (ok && !replaced_.empty()) report_.line("durable " + replaced_);
        replaced_.clear();
        return ok;
    }
    bool remove(const fs::path& p, std::string& error) override { return real_->remove(p, error); }
    bool listFolder(const fs::path& dir, const std::function<void(std::string_view, engine::EntryKind)>& each,
                    std::string& error) override {
        return real_->listFolder(dir, each, error);
    }

private:
    Report& report_;
    fs::path saveFile_;
    std::unique_ptr<engine::FileSystem> real_ = engine::makePosixFileSystem();
    std::mutex mutex_;
    std::string writing_, replaced_;
};

struct Args {
    platform::AppOptions options;
    fs::path saveDir;
    std::string scene;
    int reportFd = -1;
    unsigned seed = 0;
};

bool parseArgs(int argc, char** argv, Args& a) {
    a.options.mode = platform::AppOptions::Mode::Headless;
    a.options.dataDir = MAPLE_SOURCE_DIR;
    a.options.scenesDir = a.options.dataDir / "scenes";
    a.options.assetsDir = a.options.dataDir / "assets";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--save-dir") a.saveDir = value;
        else if (flag == "--scene") a.scene = value;
        else if (flag == "--report-fd") a.reportFd = std::atoi(value.c_str());
        else if (flag == "--seed") a.seed = unsigned(std::strtoul(value.c_str(), nullptr, 10));
        else if (flag == "--scenes") a.options.scenesDir = value;
        else if (flag == "--assets") a.options.assetsDir = value;
        else return false;
    }
    return argc % 2 == 1 && !a.saveDir.empty() && !a.scene.empty() && a.reportFd >= 0;
}

std::vector<std::string> roomViews(engine::Engine& engine) {
    std::vector<std::string> views;
    engine.scene()->forEachObject([&](engine::SceneObject& o) {
        if (o.view && o.name().starts_with("Room")) views.push_back(o.name());
    });
    return views;
}

// Progress keys of this driver: "Gotrun" and a number, so that each set is new.
int keysSetBefore(const engine::SaveStore& save) {
    int n = 0;
    for (const std::string& key : save.keys())
        if (key.starts_with("Gotrun")) ++n;
    return n;
}

void makeProgress(platform::harness::HeadlessSession& session, unsigned seed) {
    engine::Engine& engine = session.engine();
    std::vector<std::string> views = roomViews(engine);
    std::mt19937 rng(seed);
    for (int n = keysSetBefore(session.save()) + 1;; ++n) {
        platform::harness::setKey(engine, "Gotrun" + std::to_string(n));
        if (!views.empty()) {
            std::size_t pick = rng() % views.size();
            try {
                platform::harness::gotoView(engine, views[pick]);
            } catch (const platform::harness::StepFailure&) {
                views.erase(views.begin() + std::ptrdiff_t(pick));  // lies in a panel that is closed
            }
        }
        session.frames(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) {
        std::cerr << "usage: maple_progress_driver --save-dir DIR --scene NAME --report-fd N --seed S "
                     "[--scenes DIR --assets DIR]\n";
        return 2;
    }
    Report report(args.reportFd);
    auto files = std::make_shared<ReportingFileSystem>(report, args.saveDir / engine::SaveStore::kFileName);
    platform::harness::HeadlessSession session(args.options, args.saveDir, files);
    session.beginAction();
    bool started = session.start(args.scene);
    std::string firstError;
    for (const engine::LogLine& line : session.logLines())
        if (line.level == engine::LogLevel::Error && firstError.empty()) firstError = line.text;
    if (!started && firstError.empty()) firstError = "the scene did not start";
    report.line(firstError.empty() ? "start clean" : "start error " + firstError);
    if (!started) return 1;
    makeProgress(session, args.seed);
}
