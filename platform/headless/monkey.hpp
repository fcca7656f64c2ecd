#pragma once
// The monkey: a seeded stream of random taps on whatever a player can tap (the controls of
// the scene, the item bar, the menu, the hint panel, the full-screen ads), with random
// pauses, kills and quits mixed in. After every step the house must show one view, the log
// must hold no error line and there must be something left to tap; the first step where
// that fails ends the run with the steps that led there.
#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "platform/headless/headless_session.hpp"
#include "platform/headless/reachable_controls.hpp"

namespace platform::harness {

struct MonkeyReport {
    std::uint64_t seed = 0;
    long taps = 0;
    long restarts = 0;  // kills, then a start on the same save folder
    long quits = 0;     // closed as a player would, then started again
    std::set<std::string> viewsSeen;  // every view that was on screen after a step
    // Every view of the scenes the run played in, seen or not, with where the scene file
    // declares it: what a run from a save left unvisited is named with its place.
    struct View {
        std::string where;
        bool blockout = false;
    };
    std::map<std::string, View> views;
    std::string finding;  // the first fault, with the steps before it; empty when none
};

class Monkey {
public:
    Monkey(HeadlessSession& session, std::string startScene, std::uint64_t seed);

    // A player who keeps their game: a run started from a save plays on from it, and the
    // title's confirmation of a new game over the save is never tapped.
    void keepSave() { keepSave_ = true; }
    // A player who looks round: one tap in four goes to a way on to another view where the
    // screen offers one, a way not taken before if there is one, so that a run reaches the
    // far rooms of a big house.
    void wander() { wander_ = true; }

    // Plays until `taps` taps have been made or something is found.
    MonkeyReport run(long taps);
    // A summary line to out after every `taps` taps, for long runs.
    void reportEvery(long taps, std::ostream& out) {
        progressEvery_ = taps;
        progress_ = &out;
    }

private:
    enum class Step { Tap, DoubleTap, Restart, Quit };
    Step nextStep();
    void start();
    void tap(bool twice);
    void restart(bool asPlayerQuits);
    void pause();
    void check(const std::string& after);
    void note(std::string step);
    void learnViews(const engine::Scene& scene);
    void wanderTo(std::vector<ReachableControl>& controls);
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    HeadlessSession& session_;
    std::string startScene_;
    std::mt19937_64 rng_;
    MonkeyReport report_;
    std::deque<std::string> trail_;  // the last steps, for the finding
    double idleSince_ = -1;           // game time since which nothing could be tapped
    long progressEvery_ = 0;
    std::ostream* progress_ = nullptr;
    std::string viewsKnownFor_;  // the name of the scene hasViews_ speaks of
    bool hasViews_ = false;
    bool keepSave_ = false;
    bool wander_ = false;
    std::set<std::string> waysTaken_;  // the ways on a wandering run has tapped, by object
};

// One line: "monkey: seed S: N taps, R restarts, Q quits, V views seen, F findings".
std::string summary(const MonkeyReport& report);

// One line per view of the scenes played, in name order: "seen NAME", or "missed NAME
// FILE:LINE", with " blockout" after a view still drawn in placeholder shapes.
std::string viewsSeenList(const MonkeyReport& report);

}  // namespace platform::harness
