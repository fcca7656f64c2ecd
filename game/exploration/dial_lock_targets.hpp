#pragma once
// The dial locks' targets: puzzle data, kept in the scene beside the clue art so that whoever
// redraws a clue changes its solution in the same place. The scene loader reads them with the
// one puzzle-data reader (puzzle_data.hpp); a target that names no lock, has the wrong number
// of dials or a value no dial can show is refused with its file and line, and so is a lock
// left without a target.
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "game/exploration/puzzle_data.hpp"

namespace game {

class DialLockTargets : public engine::Component, public PuzzleTable {
public:
    static constexpr const char* kTypeName = "DialLockTargets";
    static void describe(engine::Describe<DialLockTargets>& d);

    // One value per dial, in dial order. Every lock has one once the scene has loaded.
    const std::vector<int>& target(std::string_view lock) const { return entry(lock); }
    void setTarget(std::string_view lock, std::vector<int> values) { setEntry(lock, std::move(values)); }
};

// The dial locks as the reader sees them: their dials and the pictures each dial can show.
const std::vector<PuzzleShape>& dialLockPuzzles();

}  // namespace game
