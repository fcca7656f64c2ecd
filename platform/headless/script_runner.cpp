/*
 * Turns script lines into calls on the session. run() starts the app, then hands the lines in
 * order to runLine(), whose switch sends each command to an action below or to a helper that
 * checks or changes the game. A line fails by throwing StepFailure, which ends the run as soon as
 * run() catches it and puts it into words. The actions call beginAction() before they touch the
 * game and, if they succeed, let at least one frame pass, except for very short waits.
 */
#include "platform/headless/script_runner.hpp"

#include <cmath>
#include <optional>

#include "platform/headless/dump.hpp"
#include "platform/headless/expectations.hpp"
#include "platform/headless/qa_console.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/tap_targets.hpp"

namespace platform::harness {
namespace {

// Two taps of a double tap are this far apart, in frames of 1/60 s (0.1 s).
constexpr int kDoubleTapFrames = 6;

// The first few error lines logged, which say why a scene would not start.
std::string problemsLogged(const std::vector<engine::LogLine>& lines) {
    constexpr int kShown = 3;
    std::string out;
    int shown = 0;
    // The counter goes up only for error lines, so warnings in between do not use up the three
    // places. The first text is led by ": " so that it joins the caller's sentence: errors "a" and
    // "b" give ": a; b", and no errors give "".
    for (const engine::LogLine& l : lines)
        if (l.level == engine::LogLevel::Error && shown++ < kShown) out += (out.empty() ? ": " : "; ") + l.text;
    return out;
}

// The result is dereferenced without a test, so a word must be known to be a number before its
// line gets to runLine().
double number(const std::string& word) { return *parseNumber(word); }

}  // namespace

ScriptRunner::ScriptRunner(HeadlessSession& session, const Script& script, std::string startScene, std::ostream& out)
    : session_(session), script_(script), startScene_(std::move(startScene)), out_(out) {}

std::optional<std::string> ScriptRunner::run() {
    const ScriptLines& lines = script_.lines;
    std::optional<ScriptLine> first;
    if (!lines.empty()) first = lines.front();
    // A leading `scene` line chooses the first start and is used up by it: the loop below begins
    // at index 1, so the scene is not loaded a second time and afterLine_ is not called for that
    // line.
    bool startsOnScene = first && first->command == Command::Scene;
    try {
        startApp(startsOnScene ? first->args[0] : startScene_);
    } catch (const StepFailure& f) {
        // Without a leading `scene` line there is no line to blame for a failed start, so the
        // message names the script file alone.
        return startsOnScene ? report(*first, f) : script_.file + ": " + f.what();
    }
    for (std::size_t i = startsOnScene ? 1 : 0; i < lines.size(); ++i) {
        ScriptLine line = lines[i];
        try {
            runLine(line);
            if (afterLine_) afterLine_(line);
        } catch (const StepFailure& f) {
            return report(line, f);
        }
    }
    return std::nullopt;
}

std::string ScriptRunner::report(const ScriptLine& line, const StepFailure& failure) const {
    return location(script_, line) + ": " + line.text + ": " + failure.what();
}

// Arguments are read by position with no count check; the script must already hold as many words
// as its command needs.
void ScriptRunner::runLine(const ScriptLine& line) {
    const auto& a = line.args;
    engine::Engine& e = session_.engine();
    switch (line.command) {
    case Command::Scene: return loadScene(a[0]);
    case Command::Tap: return tap(a[0]);
    case Command::Press: return press(a[0]);
    case Command::DoubleTap: return doubleTap(a[0]);
    case Command::Wait: return wait(number(a[0]));
    case Command::ExpectShown: return expectShown(e, a[0], true);
    case Command::ExpectHidden: return expectShown(e, a[0], false);
    case Command::ExpectKey: return expectKey(session_.save(), a[0], true);
    case Command::ExpectNoKey: return expectKey(session_.save(), a[0], false);
    case Command::ExpectSounds: return expectSounds(session_.sounds(), a);
    case Command::ExpectLog: return expectLog(session_.logLines(), a[0], true);
    case Command::ExpectNoLog: return expectLog(session_.logLines(), a[0], false);
    case Command::ExpectErrorLog: return expectErrorLog(session_.logLines(), a[0]);
    case Command::ExpectField: return expectField(e, a[0], a[1]);
    case Command::ExpectPosition: return expectPosition(e, a[0], number(a[1]), number(a[2]));
    case Command::ExpectKeywords: return expectKeywords(session_.ads().requests(), a);
    case Command::ExpectCount: return expectCount(e, a[0], static_cast<int>(number(a[1])));
    case Command::Goto: return gotoView(e, a[0]);
    case Command::SetKey: return setKey(e, a[0]);
    case Command::Restart: return restart(false);
    case Command::Quit: return restart(true);
    case Command::Lang:
    case Command::Online:
    case Command::Ads: return setting(line);
    case Command::Back: return back();
    case Command::Give: return giveItem(e, a[0]);
    case Command::Dump: return dump(out_, session_, location(script_, line));
    }
}

void ScriptRunner::startApp(const std::string& scene) {
    session_.beginAction();
    // beginAction() comes first, so the errors quoted in the failure belong to this start and not
    // to an earlier action.
    if (!session_.start(scene))
        fail("expected scene " + scene + " to start but it cannot" + problemsLogged(session_.logLines()));
    session_.frames(1);
}

void ScriptRunner::loadScene(const std::string& scene) {
    session_.beginAction();
    engine::Engine& e = session_.engine();
    // What the leaving scene changed is kept, as a switch at the end of a frame would.
    e.saveNow();
    if (!e.loadSceneNow(scene)) {
        // No frame runs after a failed load, so collect() is called by hand before logLines() is
        // read for the message.
        session_.collect();
        fail("expected scene " + scene + " to load but it cannot" + problemsLogged(session_.logLines()));
    }
    session_.frames(1);
}

void ScriptRunner::tap(const std::string& name) {
    engine::Engine& e = session_.engine();
    // Finding the point can throw, and does so before beginAction(), so a tap that cannot be made
    // leaves the record of the previous action alone.
    engine::Vec2 p = tapPointOn(e, findObject(e, name, Duplicates::PreferOnScreen));
    session_.beginAction();
    e.tap(p);
    session_.frames(1);
}

void ScriptRunner::press(const std::string& handler) {
    engine::Engine& e = session_.engine();
    // The centre is used without tapPointOn(), because pressTarget() picks only a button that a
    // tap at its centre reaches.
    engine::Vec2 p = pressTarget(e, handler).object().worldRect().centre;
    session_.beginAction();
    e.tap(p);
    session_.frames(1);
}

void ScriptRunner::doubleTap(const std::string& name) {
    engine::Engine& e = session_.engine();
    engine::SceneObject& object = findObject(e, name, Duplicates::PreferOnScreen);
    engine::Vec2 p = tapPointOn(e, object);
    // Called once for both taps, so what either of them causes counts as one action.
    session_.beginAction();
    e.tap(p);
    session_.frames(kDoubleTapFrames);
    // The first tap may have changed what lies there; a finger would find out.
    try {
        p = tapPointOn(e, object);
    } catch (const StepFailure& f) {
        fail(std::string(f.what()) + " at the second tap");
    }
    e.tap(p);
    session_.frames(1);
}

void ScriptRunner::wait(double seconds) {
    session_.beginAction();
    // Rounds to the nearest frame, since a quotient such as 5.9999 must not lose a frame. At 1/60
    // s a frame, 0.5 s is 30 frames, and 0.008 s (0.48 of a frame) is none.
    session_.frames(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

void ScriptRunner::back() {
    session_.beginAction();
    if (!session_.ads().dismissFullScreenAd()) fail("expected a full-screen ad to back out of but none is on screen");
    session_.frames(1);
}

void ScriptRunner::restart(bool asPlayerQuits) {
    session_.beginAction();
    if (asPlayerQuits)
        session_.quit();
    else
        session_.kill();
    // startApp() begins an action again, so what the shutdown itself logged is forgotten and the
    // next `expect` line speaks of the new start.
    startApp(startScene_);
}

// Not an action: no beginAction() and no frame, so an `expect` line after it still speaks of the
// action before. For Online, each word other than "yes" means offline; for Ads, the word must be
// one that parseAdMode() knows, as its result is dereferenced unchecked.
void ScriptRunner::setting(const ScriptLine& line) {
    const std::string& value = line.args[0];
    if (line.command == Command::Lang) session_.setLanguage(value);
    if (line.command == Command::Online) session_.setOnline(value == "yes");
    if (line.command == Command::Ads) session_.setAdMode(*engine::parseAdMode(value));
}

}  // namespace platform::harness
