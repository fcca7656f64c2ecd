#include "platform/headless/headless_app.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/file_system.hpp"
#include "engine/log.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/log_file.hpp"
#include "platform/save_folder_lock.hpp"
#include "platform/headless/monkey.hpp"
#include "platform/headless/restart_check.hpp"
#include "platform/headless/run_script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/headless/temp_save_dir.hpp"

namespace platform {
namespace {

// A script is a test's steps: the walkthrough of the whole house is tens of kilobytes. A
// file of megabytes is not a script, and its lines, kept to be run, would cost many times
// its size.
constexpr std::size_t kMaxScriptBytes = 4 << 20;

// A folder, a FIFO or a device given as the script is refused by what it is, unread: a
// folder would pass as an empty script, a FIFO would hold the run for ever, /dev/zero would
// never end.
bool readScript(const AppOptions& options, harness::Script& script, std::ostream& err) {
    if (!options.script) {
        script.file = "maple-attic";
        return true;
    }
    std::string file = options.script->string();
    std::string why;
    std::optional<std::string> text = engine::dataFiles()->readFile(*options.script, kMaxScriptBytes, why);
    if (!text) {
        err << "maple-attic: cannot read script " << file << ": " << why << "\n";
        return false;
    }
    std::vector<std::string> errors;
    script = harness::parseScript(std::move(*text), file, errors);
    for (const std::string& e : errors) err << e << "\n";
    return errors.empty();
}

bool writeViewsSeen(const harness::MonkeyReport& report, const std::filesystem::path& file, std::ostream& err) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << harness::viewsSeenList(report);
    f.close();
    if (f) return true;
    err << "maple-attic: cannot write --views-seen " << file.string() << ": " << std::strerror(errno) << "\n";
    return false;
}

int monkey(harness::HeadlessSession& session, const AppOptions& options, std::ostream& out, std::ostream& err) {
    harness::Monkey monkey(session, options.startScene, options.seed);
    if (options.keepSave) monkey.keepSave();
    if (options.wander) monkey.wander();
    constexpr long kProgressTaps = 10000;
    monkey.reportEvery(kProgressTaps, out);
    harness::MonkeyReport report = monkey.run(*options.monkeyTaps);
    out << harness::summary(report) << "\n";
    // Written on a finding too: what the run saw before it stopped is still worth knowing.
    if (options.viewsSeen && !writeViewsSeen(report, *options.viewsSeen, err)) return 1;
    if (report.finding.empty()) return 0;
    err << "monkey: seed " << report.seed << ": " << report.finding << "\n";
    return 1;
}

int play(const AppOptions& options, const harness::Script& script, const std::filesystem::path& saveDir,
         std::ostream& out, std::ostream& err, const std::function<bool(engine::Engine&)>& atEnd) {
    harness::HeadlessSession session(options, saveDir);
    // The monkey takes the place of the script: on this path no script line runs and atEnd is not
    // called.
    if (options.monkeyTaps) return monkey(session, options, out, err);
    harness::ScriptRunner runner(session, script, options.startScene, out);
    std::optional<harness::RestartCheck> restarts;
    if (options.restartEachStep) {
        restarts.emplace(session, options.startScene);
        runner.afterEachLine([&](const harness::ScriptLine& line) { restarts->after(line); });
    }
    if (auto failure = runner.run()) {
        err << *failure << "\n";
        return 1;
    }
    if (restarts) out << script.file << ": " << restarts->restarts() << " restarts, each kept every key\n";
    // The condition groups as (atEnd && !atEnd(...)), so an empty function gives 0 and one that
    // returns false gives 1.
    return atEnd && !atEnd(session.engine()) ? 1 : 0;
}

}  // namespace

int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err,
                const std::function<bool(engine::Engine&)>& atEnd) {
    harness::Script script;
    if (!readScript(options, script, err)) return 1;
    // The harness captures every line for its checks; the terminal shows errors unless asked.
    engine::TerminalScope terminal(options.verbose ? engine::TerminalLines::All : engine::TerminalLines::ErrorsOnly);
    if (options.saveDir) {
        // Before the log file: a second game on the folder writes nothing there.
        SaveFolderLock::Taken folder = SaveFolderLock::take(*options.saveDir);
        if (folder.busy) {
            err << "maple-attic: " << folder.error << "\n";
            return 1;
        }
        LogFile logFile(*options.saveDir);
        if (!logFile.error().empty()) engine::logError(logFile.error());
        return play(options, script, *options.saveDir, out, err, atEnd);
    }
    TempSaveDir dir;
    if (dir.path().empty()) {
        err << "maple-attic: " << dir.error() << "\n";
        return 1;
    }
    return play(options, script, dir.path(), out, err, atEnd);
}

int runHeadless(const AppOptions& options, const std::function<bool(engine::Engine&)>& atEnd) {
    return runHeadless(options, std::cout, std::cerr, atEnd);
}

}  // namespace platform
