/*
 * Derives the reader's shapes from dialLockShapes(), so a lock's name, dial count and picture
 * count are stated once, in the lock table, and targets are read against the numbers the dials
 * turn by. The entries the reader returns become the component's targets.
 */
#include "game/exploration/dial_lock_targets.hpp"

#include <string>

#include "game/exploration/dial_locks.hpp"

namespace game {

namespace {

const PuzzleKind kDialTargets{.field = "targets",
                              .puzzle = "dial lock",
                              .entry = "target",
                              .unit = "values, one per dial",
                              .list = "a list of values",
                              .item = "[values]",
                              .byName = false};

}  // namespace

const std::vector<PuzzleShape>& dialLockPuzzles() {
    static const std::vector<PuzzleShape> puzzles = [] {
        std::vector<PuzzleShape> out;
        // A lock with 5 pictures per dial is described as "pictures 0 to 4" and read with a bound
        // of 5. The lambda copies that number, so each shape keeps its own bound.
        for (const DialLockShape& lock : dialLockShapes())
            out.push_back({.name = lock.name,
                           .length = lock.dials,
                           .values = "pictures 0 to " + std::to_string(lock.values - 1),
                           .read = [n = lock.values](const engine::json::Node& e) { return wholeNumberBelow(e, n); },
                           .serves = nullptr});
        return out;
    }();
    return puzzles;
}

void DialLockTargets::describe(engine::Describe<DialLockTargets>& d) {
    d.custom("targets", [](DialLockTargets& t, const engine::json::Node* v, engine::BindContext& ctx) {
        t.setEntries(readPuzzleEntries(v, kDialTargets, dialLockPuzzles(), ctx));
    });
}

}  // namespace game

using game::DialLockTargets;
REGISTER_COMPONENT(DialLockTargets)
