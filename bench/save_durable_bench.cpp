// One progress key made durable: from setKey until the save file and its folder are on the
// disk, against a bare atomic replace of the same bytes written plainly here (temp file,
// write, fsync, rename, fsync of the folder), and against SQLite's durable upsert (WAL,
// synchronous FULL) where it is installed. The save is that of a played house: its auto-saved
// objects and every progress key; with the house copied 2, 4 and 8 times for the larger ones.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "bench/bench_game.hpp"
#include "bench/scene_copies.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"

#ifdef MAPLE_HAVE_SQLITE
#include <sqlite3.h>
#endif

namespace {

constexpr int kProgressKeys = 94;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The plain C way to replace a file so that a crash leaves the old one or the new one whole.
void bareAtomicReplace(const std::filesystem::path& dir, const std::string& bytes) {
    std::string temp = (dir / "bare.json.tmp").string(), target = (dir / "bare.json").string();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        check(n > 0, "write");
        done += std::size_t(n);
    }
    check(::fsync(fd) == 0, "fsync");
    check(::close(fd) == 0, "close");
    check(::rename(temp.c_str(), target.c_str()) == 0, "rename");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(dfd >= 0, "open dir");
    check(::fsync(dfd) == 0, "fsync dir");
    ::close(dfd);
}

#ifdef MAPLE_HAVE_SQLITE
// A key-value table kept durable by SQLite: every upsert is its own transaction.
class SqliteKeys {
public:
    explicit SqliteKeys(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("CREATE TABLE IF NOT EXISTS keys(name TEXT PRIMARY KEY, value INTEGER)");
        sqlite3_prepare_v2(db_, "INSERT INTO keys(name, value) VALUES(?1, 1) ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~SqliteKeys() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void set(const std::string& key) {
        sqlite3_bind_text(upsert_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(upsert_);
    }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};
#endif

void BM_DurableKeySet(benchmark::State& state) {
    int copies = int(state.range(0));
    bench::TempDir dir("save");
    bench::SceneCopies scenes(dir.path(), "MAPLEATTIC", copies);
    std::filesystem::path saveDir = dir.path() / "save", bareDir = dir.path() / "bare";
    std::filesystem::create_directories(bareDir);
    engine::LogCapture quiet;
    bench::GameRun run(saveDir, scenes.scenesDir());
    if (!run.start("MAPLEATTIC")) {
        state.SkipWithError("the house does not start");
        return;
    }
    run.frame();
    engine::SaveStore& save = run.app().save();
    for (int i = 0; i < kProgressKeys; ++i) save.setKey("Gotprogress" + std::to_string(i));
    save.flush();
#ifdef MAPLE_HAVE_SQLITE
    SqliteKeys sqlite(dir.path() / "keys.sqlite");
    std::vector<double> sqliteTimes;
#endif
    bench::Paired t;
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        std::string key = "Gotbench" + std::to_string(n++);
        double set = bench::secondsOf([&] {
            save.setKey(key);
            save.flush();
        });
        t.subject.push_back(set);
        state.SetIterationTime(set);
        std::string written = bench::readText(save.filePath());
        bytes = written.size();
        t.reference.push_back(bench::secondsOf([&] { bareAtomicReplace(bareDir, written); }));
#ifdef MAPLE_HAVE_SQLITE
        sqliteTimes.push_back(bench::secondsOf([&] { sqlite.set(key); }));
#endif
    }
    t.report(state, "keyset", "replace");
    state.counters["KB"] = double(bytes) / 1024;
#ifdef MAPLE_HAVE_SQLITE
    double lite = bench::median(sqliteTimes);
    state.counters["sqlite_ms"] = lite * 1e3;
    state.counters["vs_sqlite"] = lite > 0 ? bench::median(t.subject) / lite : 0;
#endif
}
BENCHMARK(BM_DurableKeySet)->Arg(1)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableKeySet)->Arg(2)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableKeySet)->Arg(4)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableKeySet)->Arg(8)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
