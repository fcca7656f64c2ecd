// What the game is handed from outside, tried as a careless user or a hostile file would: a
// script it must refuse, read in a child process whose peak resident size is measured, and
// save folders it cannot use, given to the game itself run as a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/run_script.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    int status = -1;     // the exit status, or -1 if it did not exit by itself
    std::string errors;  // what it wrote to stderr
};

// Runs the game with `args` in `cwd`, stdout dropped, stderr kept.
ChildRun runGame(const std::vector<std::string>& args, const fs::path& cwd) {
    fs::path errFile = cwd / "stderr.txt";
    std::vector<std::string> all = {MAPLE_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string oldCwd = fs::current_path();
    fs::current_path(cwd);  // posix_spawn takes the caller's folder
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    fs::current_path(oldCwd);
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    fs::remove(errFile);
    return run;
}

long statusKb(std::string_view field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    return -1;
}

struct Reading {
    long peakKb = -1;    // resident at the peak of the reading, beyond what was resident before it
    std::string errors;  // what the run reported
};

// Reads the script as the headless game does, in a forked child whose peak resident size is
// set back to what it holds at the start (so that nothing this test's process did before
// counts), and reports how much the reading added at its peak.
Reading readInChild(const fs::path& script) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::ofstream("/proc/self/clear_refs") << "5";
        long before = statusKb("VmHWM:");
        platform::AppOptions options;
        options.mode = platform::AppOptions::Mode::Headless;
        options.script = script;
        std::ostringstream out, err;
        platform::runHeadless(options, out, err);
        std::string report = std::to_string(statusKb("VmHWM:") - before) + "\n" + err.str();
        for (std::size_t at = 0; at < report.size();) {
            ssize_t n = ::write(fds[1], report.data() + at, report.size() - at);
            if (n <= 0) break;
            at += std::size_t(n);
        }
        _exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, std::size_t(n));
    ::close(fds[0]);
    waitpid(pid, nullptr, 0);
    Reading r;
    if (std::size_t nl = report.find('\n'); nl != std::string::npos) {
        r.peakKb = std::stol(report.substr(0, nl));
        r.errors = report.substr(nl + 1);
    }
    return r;
}

class OutsideFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-outside-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const char* name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // What stands in the folder besides what the test put there.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(dir_)) out.push_back(fs::relative(e.path(), dir_).string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
};

// A 10 MB line of five million words was split into every word, copied twice, and kept as
// strings: 610 MiB. A script of megabytes is refused by its size, unread; one within the size
// at its first line of too many words, having cost little more than its own text.
TEST_F(OutsideFiles, AScriptLineOfMillionsOfWordsCostsAboutItsOwnSize) {
    struct Case {
        const char* name;
        int words;
        std::string refusal;  // after the file's name
    };
    const Case cases[] = {
        {"ten_megabytes", 5'000'000, ": it is 10000004 bytes, more than such a file can be (4194304)"},
        {"four_megabytes", 2'000'000, ":1: more than 100 words on one line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path big;
        std::size_t bytes = 0;
        {
            std::string text = "tap";
            for (int i = 0; i < c.words; ++i) text += " a";
            text += "\n";
            bytes = text.size();
            big = write("big.maple", text);
        }
        Reading r = readInChild(big);
        EXPECT_NE(r.errors.find(big.string() + c.refusal), std::string::npos) << r.errors;
        EXPECT_GE(r.peakKb, 0);
        EXPECT_LT(r.peakKb, 4 * long(bytes / 1024)) << "KB at the peak of reading a script of " << bytes / 1024 << " KB";
    }
}

// A save folder the game cannot use stops it at once, with one line saying why, and leaves
// nothing behind: not the save and the log in the current folder for an empty name, not
// dozens of nested folders for a path longer than the system takes.
TEST_F(OutsideFiles, ASaveFolderTheGameCannotUseIsRefusedAndNothingIsLeft) {
    struct Case {
        const char* name;
        std::string saveDir;
        std::string why;  // after "maple-attic: cannot use --save-dir 'NAME...': "
    };
    write("script.maple", "wait 0\n");
    write("afile", "not a folder");
    std::string longPath = (dir_ / "deep").string();
    while (longPath.size() < 5000) longPath += "/folder" + std::to_string(longPath.size());
    std::vector<Case> cases = {
        {"empty", "", "it names no folder"},
        {"a_file", (dir_ / "afile").string(), "it is a file, not a folder"},
        {"under_a_file", (dir_ / "afile/save").string(), "is a file, not a folder"},
        {"five_thousand_characters", longPath, "the path is " + std::to_string(longPath.size()) + " characters, more than"},
        {"a_name_too_long", (dir_ / std::string(300, 'n') / "save").string(), "a folder name in it is 300 characters"},
        {"where_nothing_can_be_made", "/proc/maple-attic-save/deeper", "cannot make the folder '/proc/maple-attic-save'"},
    };
    if (::geteuid() != 0) {  // the superuser writes wherever it likes
        fs::create_directory(dir_ / "locked");
        fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({"no_permission", (dir_ / "locked").string(), "the game cannot write in it (Permission denied)"});
    }
    const std::vector<std::string> before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildRun run = runGame({"--headless", "--script", (dir_ / "script.maple").string(), "--save-dir", c.saveDir}, dir_);
        EXPECT_EQ(run.status, 2) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << "one line: " << run.errors;
        EXPECT_TRUE(run.errors.starts_with("maple-attic: cannot use --save-dir '" + c.saveDir.substr(0, 60))) << run.errors;
        EXPECT_NE(run.errors.find(c.why), std::string::npos) << run.errors;
        EXPECT_EQ(entries(), before) << "nothing is left behind";
    }
}

// A folder that is there, or can be made, is used as before.
TEST_F(OutsideFiles, ASaveFolderThatCanBeMadeIsMadePrivate) {
    write("script.maple", "wait 0\n");
    fs::path saveDir = dir_ / "new/save";
    ChildRun run = runGame({"--headless", "--script", (dir_ / "script.maple").string(), "--save-dir", saveDir.string()}, dir_);
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(fs::is_directory(saveDir));
    EXPECT_EQ(fs::status(saveDir).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir_ / "new").permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
