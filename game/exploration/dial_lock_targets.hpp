#pragma once
// The dial locks' targets: puzzle data, kept in the scene beside the clue art so that whoever
// redraws a clue changes its solution in the same place. The scene loader reads them; a target
// that names no lock, has the wrong number of dials or a value no dial can show is refused
// with its file and line, and so is a lock left without a target.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class DialLockTargets : public engine::Component {
public:
    static constexpr const char* kTypeName = "DialLockTargets";
    static void describe(engine::Describe<DialLockTargets>& d);

    // One value per dial, in dial order. Every lock has one once the scene has loaded.
    const std::vector<int>& target(std::string_view lock) const;
    void setTarget(std::string_view lock, std::vector<int> values);

private:
    std::map<std::string, std::vector<int>, std::less<>> targets_;
};

}  // namespace game
