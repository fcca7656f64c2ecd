// The player's quiet terminal and the log file behind it: the terminal shows errors only
// unless asked for everything, while the file (and the harness's capture) get every line,
// and old files are rotated away so the save folder holds a few at most.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "platform/headless/headless_app.hpp"
#include "platform/log_file.hpp"
#include "platform/options.hpp"

namespace {

namespace fs = std::filesystem;
using engine::TerminalLines;
using platform::LogFile;

// The folder's path carries the process id, so two test programs running at once do not share
// logs. Tests within one process do share it, and TearDown empties it between them. The member
// only builds the path: the folder appears when a LogFile or a test makes it.
class LogFileTest : public ::testing::Test {
protected:
    // Some tests never make the folder; remove_all then deletes nothing and does not throw.
    void TearDown() override { fs::remove_all(dir); }

    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Directory iteration has no promised order, so the names are sorted before a test compares
    // them with a fixed list. The folder must exist, or the iterator throws.
    std::vector<std::string> logFiles() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir = fs::temp_directory_path() / ("maple-logfile-" + std::to_string(::getpid()));
};

TEST_F(LogFileTest, TerminalShowsWhatItIsAskedForAndTheCaptureEverything) {
    struct Case {
        TerminalLines lines;
        std::string shown;
    };
    // An info line is shown as it is and an error gains a prefix: logError("save failed") reads
    // "error: save failed". The last case shows nothing, yet the checks on the capture stay the
    // same.
    const Case cases[] = {
        {TerminalLines::All, "false\nerror: save failed\n"},
        {TerminalLines::ErrorsOnly, "error: save failed\n"},
        {TerminalLines::None, ""},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        testing::internal::CaptureStderr();
        {
            engine::TerminalScope scope(c.lines);
            engine::logInfo("false");
            engine::logError("save failed");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
        EXPECT_TRUE(capture.contains("false"));
        EXPECT_TRUE(capture.contains("save failed"));
    }
}

TEST_F(LogFileTest, EveryLineGoesToTheFileWithItsLevel) {
    {
        engine::TerminalScope quiet(TerminalLines::None);
        // The folder "made" does not exist yet, so the empty error also shows that LogFile creates
        // the folder it is given.
        LogFile file(dir / "made");
        ASSERT_EQ(file.error(), "");
        engine::logInfo("\u30ea\u30ef\u30fc\u30c9 \u8aad\u307f\u8fbc\u307f\u958b\u59cb");
        engine::logError("cannot play Door.ogg");
    }
    // Logged once the block has destroyed the LogFile, so this line must not reach the file.
    engine::logInfo("after the file closed");
    std::string text = read(dir / "made" / LogFile::kFileName);
    // The leading space and the closing newline pin the end of the line, and leave open what the
    // file writes before the message.
    EXPECT_NE(text.find(" \u30ea\u30ef\u30fc\u30c9 \u8aad\u307f\u8fbc\u307f\u958b\u59cb\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error: cannot play Door.ogg\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the file closed"), std::string::npos) << text;
}

TEST_F(LogFileTest, EachStartBeginsANewFileAndKeepsTwoOlderOnes) {
    engine::TerminalScope quiet(TerminalLines::None);
    // Each turn destroys its LogFile before the next one opens the same folder and shifts the
    // older files up by one. After five turns run 5 is in the plain file, run 4 in .1 and run 3 in
    // .2; runs 1 and 2 are gone.
    for (int run = 1; run <= 5; ++run) {
        LogFile file(dir);
        engine::logInfo("run " + std::to_string(run));
    }
    EXPECT_EQ(logFiles(), (std::vector<std::string>{"maple-attic.log", "maple-attic.log.1", "maple-attic.log.2"}));
    EXPECT_NE(read(dir / "maple-attic.log").find("run 5\n"), std::string::npos);
    EXPECT_NE(read(dir / "maple-attic.log.1").find("run 4\n"), std::string::npos);
    EXPECT_NE(read(dir / "maple-attic.log.2").find("run 3\n"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatGrowsTooLargeIsRotatedToo) {
    engine::TerminalScope quiet(TerminalLines::None);
    {
        // The messages alone take 10 x 7 + 30 x 8 = 310 bytes with their newlines, more than one
        // file of 200 may hold, so the log has to rotate while it is open.
        LogFile file(dir, 200);
        for (int i = 0; i < 40; ++i) engine::logInfo("line " + std::to_string(i));
    }
    EXPECT_EQ(logFiles().size(), 3u);
    for (const std::string& name : logFiles()) EXPECT_LE(fs::file_size(dir / name), 200u) << name;
    EXPECT_NE(read(dir / "maple-attic.log").find("line 39\n"), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheFileIsNamed) {
    fs::create_directories(dir);
    // A plain file stands where the folder should be, so no log can be opened beneath it. The
    // constructor still returns, and the failure is read from error().
    std::ofstream(dir / "blocker") << "a file, not a folder";
    engine::TerminalScope quiet(TerminalLines::None);
    LogFile file(dir / "blocker");
    EXPECT_NE(file.error().find((dir / "blocker" / LogFile::kFileName).string()), std::string::npos) << file.error();
}

mode_t permissions(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The log lies beside the save and says as much about the player: as private as the save.
TEST_F(LogFileTest, FolderAndFileArePrivateToTheUser) {
    const mode_t mask = ::umask(022);
    {
        engine::TerminalScope quiet(TerminalLines::None);
        LogFile file(dir / "share" / "maple-attic");
        engine::logInfo("a line");
        ASSERT_EQ(file.error(), "");
    }
    ::umask(mask);
    EXPECT_EQ(permissions(dir), 0700u);
    EXPECT_EQ(permissions(dir / "share"), 0700u);
    EXPECT_EQ(permissions(dir / "share" / "maple-attic"), 0700u);
    EXPECT_EQ(permissions(dir / "share" / "maple-attic" / LogFile::kFileName), 0600u);
}

// When the last log cannot be rotated away (here: folders stand at the older logs' names, as
// no permission would stop the owner), a new run keeps it whole and never writes through a
// link at the log's name.
struct InTheWay {
    const char* name;
    void (*make)(const fs::path& log, const fs::path& elsewhere);
    const char* left;     // what the log's name then holds, if a file
    const char* target;   // what the file elsewhere then holds
};

class LogFileInTheWay : public LogFileTest, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(LogFileInTheWay, LastLogIsKeptAndNoLinkIsFollowed) {
    const InTheWay& c = GetParam();
    const fs::path log = dir / LogFile::kFileName, elsewhere = dir / "elsewhere.txt";
    for (const char* older : {".1", ".2"}) fs::create_directories(dir / (std::string(LogFile::kFileName) + older) / "x");
    std::ofstream(elsewhere) << "the player's notes";
    c.make(log, elsewhere);
    {
        engine::TerminalScope quiet(TerminalLines::None);
        LogFile file(dir);
        engine::logInfo("this run");
    }
    EXPECT_EQ(read(elsewhere), c.target);
    if (c.left) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log)));
        EXPECT_TRUE(read(log).starts_with(c.left)) << read(log);
        EXPECT_NE(read(log).find(" this run\n"), std::string::npos) << read(log);
    }
    EXPECT_FALSE(fs::exists(dir / (std::string(LogFile::kFileName) + ".new")));
}

INSTANTIATE_TEST_SUITE_P(
    Things, LogFileInTheWay,
    ::testing::Values(
        InTheWay{"LastLog", [](const fs::path& log, const fs::path&) { std::ofstream(log) << "last run\n"; }, "last run\n",
                 "the player's notes"},
        InTheWay{"LinkToAFile", [](const fs::path& log, const fs::path& elsewhere) { fs::create_symlink(elsewhere, log); },
                 nullptr, "the player's notes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A harness run with its own save folder leaves the game's log there, and keeps the terminal
// to errors: the start-up's 88 key lines are in the file, not on the terminal.
TEST_F(LogFileTest, HeadlessRunWritesTheGamesLinesToTheFileNotTheTerminal) {
    fs::create_directories(dir);
    std::ofstream(dir / "start.maple") << "scene MAPLEATTIC\nwait 0.1\n";
    platform::AppOptions options;
    char arg0[] = "maple-attic";
    char* argv[] = {arg0};
    std::string error;
    // With the program name alone the parser yields the defaults, which the lines below turn into
    // a headless run. The result is dereferenced unchecked, so these arguments must stay
    // acceptable.
    options = *platform::parseOptions(1, argv, error);
    options.mode = platform::AppOptions::Mode::Headless;
    options.script = dir / "start.maple";
    options.saveDir = dir / "save";
    testing::internal::CaptureStderr();
    int status = platform::runHeadless(options);
    std::string terminal = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << terminal;
    EXPECT_EQ(terminal.find("false\n"), std::string::npos) << terminal;
    std::string text = read(dir / "save" / LogFile::kFileName);
    int keyLines = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with(" true") || line.ends_with(" false")) ++keyLines;
    // A lower bound, as lines from the run itself may also end in true or false.
    EXPECT_GE(keyLines, 88) << text;
}

}  // namespace
