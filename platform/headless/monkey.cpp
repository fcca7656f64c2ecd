/*
 * Plays the game by random taps until the wanted number is reached or something goes wrong. run()
 * draws one step at a time from numbers seeded by the caller; a step acts on the session, lets
 * frames pass and ends in check(), which reads the log lines and the views on screen. A problem is
 * thrown as Found from wherever it is met, and run() turns it into the report's finding.
 * beginAction() has to come before the frames of each step, so that check() sees the lines of that
 * step and not older ones.
 */
#include "platform/headless/monkey.hpp"

#include <string_view>

#include "platform/headless/scene_queries.hpp"
#include "platform/headless/view_checks.hpp"

namespace platform::harness {
namespace {

// Out of every thousand steps: kills and quits, and double taps (the item slots zoom on one).
constexpr int kRestartPerMille = 4;
constexpr int kQuitPerMille = 2;
constexpr int kDoubleTapPerMille = 50;
// Out of a thousand taps, not steps: tap() draws for it separately, and only when wandering is on.
constexpr int kWanderPerMille = 250;
// A finger's pause after a tap, in frames: mostly short (a fast player), now and then long
// enough for a timed sequence (a ride, a slide) to run its course. With nothing to tap
// (the loading bar, an ad's countdown) the finger waits a third of a second at a time.
constexpr int kShortPauseFrames = 8;
// The upper bound of a draw, not a fixed length: a long pause is 0 to 119 frames, a short one 0 to
// 7.
constexpr int kLongPauseFrames = 120;
constexpr int kLongPausePerMille = 30;
constexpr int kIdleFrames = 20;
// At 60 frames per second the second tap lands 0.1 s after the first.
constexpr int kDoubleTapFrames = 6;
// Nothing to tap for this long is a trap, not a wait.
constexpr double kStuckSeconds = 60;
constexpr std::size_t kTrailSteps = 25;

// The title's confirmation of a new game over a save: the one tap that throws the save away.
constexpr std::string_view kNewGameOverTheSave = "TitleManager2.PushYesbtn";

// Matches by the handlers bound to the button, so the object's own name does not matter. A control
// that is not a Button never matches.
bool throwsTheSaveAway(const ReachableControl& c) {
    auto* button = dynamic_cast<const engine::Button*>(c.control);
    if (!button) return false;
    for (const engine::HandlerRef& ref : button->onClick.persistent())
        if (ref.qualified() == kNewGameOverTheSave) return true;
    return false;
}

// Thrown to leave a step from any depth; run() catches it, so the first finding ends the run.
struct Found {
    std::string what;
};

// Joins the error lines with " | ". Empty when there are none, which check() takes as nothing to
// report.
std::string errorLines(const std::vector<engine::LogLine>& lines) {
    std::string out;
    for (const engine::LogLine& l : lines)
        if (l.level == engine::LogLevel::Error) out += (out.empty() ? "" : " | ") + l.text;
    return out;
}

}  // namespace

Monkey::Monkey(HeadlessSession& session, std::string startScene, std::uint64_t seed)
    : session_(session), startScene_(std::move(startScene)), rng_(seed) {
    report_.seed = seed;
}

// The loop counts taps, so waits and restarts do not bring its end nearer.
MonkeyReport Monkey::run(long taps) {
    try {
        start();
        while (report_.taps < taps) {
            switch (nextStep()) {
            case Step::Tap: tap(false); break;
            case Step::DoubleTap: tap(true); break;
            case Step::Restart: restart(false); break;
            case Step::Quit: restart(true); break;
            }
        }
    } catch (const Found& f) {
        std::string trail;
        for (const std::string& s : trail_) trail += "\n  " + s;
        report_.finding = f.what + "\n after these steps (the last " + std::to_string(trail_.size()) + "):" + trail;
    }
    return report_;
}

// One draw decides: 0 to 3 restarts, 4 and 5 quit, 6 to 55 double tap, and the rest, 56 to 999,
// tap once.
Monkey::Step Monkey::nextStep() {
    int r = below(1000);
    if (r < kRestartPerMille) return Step::Restart;
    if (r < kRestartPerMille + kQuitPerMille) return Step::Quit;
    if (r < kRestartPerMille + kQuitPerMille + kDoubleTapPerMille) return Step::DoubleTap;
    return Step::Tap;
}

void Monkey::start() {
    session_.beginAction();
    if (!session_.start(startScene_))
        throw Found{"the game does not start on " + startScene_ + ": " + errorLines(session_.logLines())};
    session_.frames(1);
    // A wait begun before a restart was timed on the previous app's engine, so it is dropped.
    idleSince_ = -1;
    check("the start");
}

void Monkey::tap(bool twice) {
    std::vector<ReachableControl> controls = reachableControls(session_.engine());
    // Done before the test for an empty list: if the confirmation is all that can be tapped, the
    // monkey waits instead.
    if (keepSave_) std::erase_if(controls, throwsTheSaveAway);
    if (controls.empty()) {
        // A loading bar or an ad's countdown: the finger waits.
        double now = session_.engine().time();
        // Keeps the time of the first empty look. At 20 frames a wait, the limit is passed after
        // about 180 waits in a row.
        if (idleSince_ < 0) idleSince_ = now;
        if (now - idleSince_ > kStuckSeconds)
            throw Found{"nothing on screen can be tapped for " + std::to_string(static_cast<int>(kStuckSeconds)) +
                        " s, in scene " + session_.engine().scene()->name()};
        session_.beginAction();
        session_.frames(kIdleFrames);
        check("a wait with nothing to tap");
        return;
    }
    idleSince_ = -1;
    if (wander_ && below(1000) < kWanderPerMille) wanderTo(controls);
    const ReachableControl& c = controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
    // Described before the tap, because the frames after it may change the scene and leave
    // c.control pointing at an object that is gone.
    std::string what = (twice ? "double tap " : "tap ") + describe(c.control->object());
    if (wander_ && leadsToAnotherView(*c.control)) waysTaken_.insert(describe(c.control->object()));
    note("#" + std::to_string(report_.taps + 1) + " " + what);
    session_.beginAction();
    session_.engine().tap(c.point);
    if (twice) {
        session_.frames(kDoubleTapFrames);
        // The same point, not the same control: whatever lies there six frames later gets the
        // second tap.
        session_.engine().tap(c.point);
    }
    session_.frames(1);
    // Counted before check(), so the total includes a tap that leads to a finding and agrees with
    // its "#" number in the trail.
    ++report_.taps;
    if (progress_ && report_.taps % progressEvery_ == 0) *progress_ << summary(report_) << " so far" << std::endl;
    check(what);
    pause();
}

// Narrows the choice to the ways on, and those to the ones not taken yet when there are any.
void Monkey::wanderTo(std::vector<ReachableControl>& controls) {
    std::vector<ReachableControl> waysOn, newWays;
    for (const ReachableControl& c : controls) {
        if (!leadsToAnotherView(*c.control)) continue;
        waysOn.push_back(c);
        if (!waysTaken_.contains(describe(c.control->object()))) newWays.push_back(c);
    }
    // With neither kind on screen the list stays as it was, so it never becomes empty and tap()
    // can still draw from it. Of ten controls with three ways on, two of them taken, one is left.
    if (!newWays.empty())
        controls = std::move(newWays);
    else if (!waysOn.empty())
        controls = std::move(waysOn);
}

void Monkey::pause() {
    int frames = below(1000) < kLongPausePerMille ? below(kLongPauseFrames) : below(kShortPauseFrames);
    if (frames == 0) return;
    // A new action, so that an error during the pause is reported against the pause and not the
    // tap before it.
    session_.beginAction();
    session_.frames(frames);
    check("a pause of " + std::to_string(frames) + " frames");
}

void Monkey::restart(bool asPlayerQuits) {
    note(asPlayerQuits ? "quit" : "restart");
    session_.beginAction();
    if (asPlayerQuits) {
        session_.quit();
        ++report_.quits;
    } else {
        session_.kill();
        ++report_.restarts;
    }
    start();
}

void Monkey::check(const std::string& after) {
    if (std::string errors = errorLines(session_.logLines()); !errors.empty())
        throw Found{"error lines after " + after + ": " + errors};
    const engine::Scene& scene = *session_.engine().scene();
    // Looked up again only when the scene's name changes, not on every check.
    if (scene.name() != viewsKnownFor_) {
        viewsKnownFor_ = scene.name();
        hasViews_ = hasViews(scene);
        if (hasViews_) learnViews(scene);
    }
    if (!hasViews_) return;
    for (const engine::SceneObject* v : outerViewsOnScreen(scene)) report_.viewsSeen.insert(v->name());
    if (std::string problem = viewCountProblem(scene); !problem.empty())
        throw Found{"after " + after + " in scene " + scene.name() + ": " + problem};
}

void Monkey::learnViews(const engine::Scene& scene) {
    scene.forEachObject([&](engine::SceneObject& o) {
        // try_emplace keeps the first entry when a view's name comes up again.
        if (o.view) report_.views.try_emplace(o.name(), MonkeyReport::View{o.where.str(), o.blockout});
    });
}

void Monkey::note(std::string step) {
    trail_.push_back(std::move(step));
    if (trail_.size() > kTrailSteps) trail_.pop_front();
}

// The finding count is 0 or 1 because a run stops at its first.
std::string summary(const MonkeyReport& r) {
    return "monkey: seed " + std::to_string(r.seed) + ": " + std::to_string(r.taps) + " taps, " +
           std::to_string(r.restarts) + " restarts, " + std::to_string(r.quits) + " quits, " + std::to_string(r.viewsSeen.size()) + " views seen, " +
           (r.finding.empty() ? "0 findings" : "1 finding");
}

// One line per learned view, such as "seen RoomHall" or "missed RoomAttic" followed by its place
// in the scene file, with " blockout" at the end for a blockout view.
std::string viewsSeenList(const MonkeyReport& r) {
    std::string out;
    for (const auto& [name, view] : r.views) {
        if (r.viewsSeen.contains(name))
            out += "seen " + name;
        else
            out += "missed " + name + " " + view.where;
        out += view.blockout ? " blockout\n" : "\n";
    }
    return out;
}

}  // namespace platform::harness
