#pragma once
// Plays a parsed harness script against a headless session, line by line, stopping at the
// first line that does not hold.
//
// Taps, presses, double taps, the back gesture, waits, and the lines that (re)start the app
// or load a scene are actions: each forgets what was heard and logged before it, so that
// `expect sounds` and `expect log` speak of the last action only. Every tap, press or back
// gesture is followed by one frame, in which its handlers run.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/headless/headless_session.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/script.hpp"

namespace platform::harness {

class ScriptRunner {
public:
    // startScene: where the app starts, and starts again after restart and quit, unless the
    // script's first line is a `scene` line. Dumps go to out.
    ScriptRunner(HeadlessSession& session, const Script& script, std::string startScene, std::ostream& out);

    // Starts the app and runs every line. The first failure as "FILE:LINE: command: ...", or
    // nothing when every line held.
    std::optional<std::string> run();

    // Called after every line that held; a StepFailure it throws fails that line.
    void afterEachLine(std::function<void(const ScriptLine&)> check) { afterLine_ = std::move(check); }

private:
    std::string report(const ScriptLine& line, const StepFailure& failure) const;
    void runLine(const ScriptLine& line);
    void startApp(const std::string& scene);
    void loadScene(const std::string& scene);
    void tap(const std::string& object);
    void press(const std::string& handler);
    void doubleTap(const std::string& object);
    void wait(double seconds);
    void back();
    void restart(bool asPlayerQuits);
    void setting(const ScriptLine& line);

    HeadlessSession& session_;
    const Script& script_;
    std::string startScene_;
    std::ostream& out_;
    std::function<void(const ScriptLine&)> afterLine_;
};

}  // namespace platform::harness
