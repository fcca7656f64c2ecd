#pragma once
// No view of the house is a dead end. Every control of the scene, hidden or not, is pressed
// with its own view on screen, to learn which views it opens; then, for every control that opens a view,
// the view as it shows once opened must hold a control that leads out: one that a tap at its
// centre reaches (or that only something drawn over the view, a panel or an ad, covers for
// now) and that was seen to open another view. A view marked "ending" is exempt. The check
// opens each view on a new game and again once every control a player could press has been
// pressed, round after round, so that a way out that the house's own progress hides is
// caught too. A blockout view whose area is
// still to be built may say that its way out comes later ("wayBackLater"): its dead end is
// then a warning; the mark is refused on a finished view, and a warning asks to drop it once
// the view has its way out.
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"
#include "platform/options.hpp"

namespace platform::harness {

struct DeadEnds {
    std::vector<engine::SceneProblem> problems;  // each at the view's file and line
    // Dead ends of blockout views marked "wayBackLater" (their areas still have to build their
    // way back), and marks that are no longer needed.
    std::vector<engine::SceneProblem> warnings;
    int views = 0;   // in the scene
    int opened = 0;  // of those, opened by a control of the scene and looked at
};

// The dead ends of one scene; none for a scene without views.
DeadEnds deadEnds(const AppOptions& options, const std::string& scene);

}  // namespace platform::harness

namespace platform {

// The dead-end half of --check-scenes: every scene of the scenes folder; prints each dead end
// and a line per scene. 0 when there are none.
int runDeadEndCheck(const AppOptions& options);

}  // namespace platform
