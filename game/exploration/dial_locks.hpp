#pragma once
// The dial locks as the puzzle data sees them: a name, a number of dials and a number of
// pictures per dial, so that a target that could never be dialled is refused at load.
#include <string_view>
#include <vector>

namespace game {

struct DialLockShape {
    std::string_view name;  // "CA": the name of its target in the puzzle data
    int dials = 0;
    int values = 0;  // pictures per dial: a dial shows 0 to values-1
};

// The twelve dial locks of the house, in the order the player meets them.
const std::vector<DialLockShape>& dialLockShapes();

}  // namespace game
