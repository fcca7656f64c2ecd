/*
 * Tests, after each script line that can change the game, whether a restart at that point would
 * keep the player's progress. check() notes the run's keys and scene, copies its save folder, and
 * starts a second session on the copy, so the run itself plays on undisturbed. The second session
 * must start without error lines, reach the same scene, hold every key and, in a scene with views,
 * pass the view and way-out checks.
 */
#include "platform/headless/restart_check.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/save_store.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/view_checks.hpp"

namespace platform::harness {
namespace {

namespace fs = std::filesystem;

std::string errorLines(const std::vector<engine::LogLine>& lines) {
    std::string out;
    for (const engine::LogLine& l : lines)
        if (l.level == engine::LogLevel::Error) out += (out.empty() ? "" : " | ") + l.text;
    return out;
}

fs::path makeTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/maple-attic-restart-XXXXXX";
    // mkdtemp fills in the Xs within pattern itself, so the string returned below is the name of
    // the folder it made.
    if (!mkdtemp(pattern.data())) fail("cannot make a folder from " + pattern + ": " + std::strerror(errno));
    return pattern;
}

void requireNoErrors(const HeadlessSession& s, const std::string& when) {
    if (std::string errors = errorLines(s.logLines()); !errors.empty())
        fail("a restart here logs errors " + when + ": " + errors);
}

}  // namespace

bool changesTheGame(const ScriptLine& line) {
    switch (line.command) {
    case Command::ExpectShown:
    case Command::ExpectHidden:
    case Command::ExpectKey:
    case Command::ExpectNoKey:
    case Command::ExpectSounds:
    case Command::ExpectLog:
    case Command::ExpectNoLog:
    case Command::ExpectErrorLog:
    case Command::ExpectField:
    case Command::ExpectPosition:
    case Command::ExpectKeywords:
    case Command::ExpectCount:
    case Command::Dump:
    case Command::Lang:
    case Command::Online:
    case Command::Ads: return false;
    // A command not listed above counts as changing the game, so a new one is checked unless it is
    // added to the list.
    default: return true;
    }
}

RestartCheck::RestartCheck(HeadlessSession& run, std::string startScene)
    : run_(run), startScene_(std::move(startScene)), copies_(makeTempFolder()) {}

RestartCheck::~RestartCheck() {
    // With an error_code a failed clean-up is ignored instead of throwing from the destructor.
    std::error_code ec;
    fs::remove_all(copies_, ec);
}

void RestartCheck::after(const ScriptLine& line) {
    if (changesTheGame(line) && run_.running()) check();
}

void RestartCheck::copySaveFolder() {
    // What a kill leaves: the writes already handed to the store, finished.
    run_.save().waitIdle();
    std::error_code ec;
    // The copy of the previous check goes first; otherwise a file the game has since deleted would
    // linger and be loaded again.
    fs::remove_all(copies_ / "save", ec);
    fs::copy(run_.saveDir(), copies_ / "save", fs::copy_options::recursive, ec);
    if (ec) fail("cannot copy the save folder " + run_.saveDir().string() + ": " + ec.message());
}

void RestartCheck::check() {
    ++restarts_;
    // The names are copied out of the run now, as the yardstick for the restarted session.
    std::vector<std::string> keys = run_.save().keys();
    std::string scene = run_.engine().scene()->name();
    copySaveFolder();

    HeadlessSession again(run_.options(), copies_ / "save");
    // The second session has a device of its own, so the language is carried over before start()
    // reads it.
    again.setLanguage(run_.device().language);
    again.beginAction();
    if (!again.start(startScene_)) fail("after a restart here " + startScene_ + " does not start: " + errorLines(again.logLines()));
    again.frames(1);
    requireNoErrors(again, "at the start");
    if (scene != startScene_) {
        // Back where the run was, as continuing from the title would bring the player.
        again.beginAction();
        if (!again.engine().loadSceneNow(scene)) {
            // The scene was loaded outside a frame, so its log lines have to be gathered by hand
            // before they can be quoted.
            again.collect();
            fail("after a restart here scene " + scene + " does not load: " + errorLines(again.logLines()));
        }
        again.frames(1);
        requireNoErrors(again, "when " + scene + " starts");
    }
    // Only losses count: if the run holds keys A and B, a restart that comes up with A, B and C
    // passes, and one with A alone fails on B.
    for (const std::string& key : keys)
        if (!again.save().keyExists(key)) fail("a restart here loses the progress key " + key);
    const engine::Scene& shown = *again.engine().scene();
    if (!hasViews(shown)) return;
    if (std::string problem = viewCountProblem(shown); !problem.empty()) fail("after a restart here " + problem);
    if (std::string problem = wayOutProblem(again.engine()); !problem.empty()) fail("after a restart here " + problem);
}

}  // namespace platform::harness
