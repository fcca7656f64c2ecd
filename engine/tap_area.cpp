/*
 * Finds the largest rectangle through which a tap reaches a control, walking its object tree from
 * the control down and keeping the best raycast target, without entering children that handle taps
 * themselves.
 */
#include "engine/tap_area.hpp"

#include <algorithm>

#include "engine/components.hpp"

namespace engine {
namespace {

bool takesTaps(const SceneObject& o) {
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
    return false;
}

float shortSide(const Rect& r) { return std::min(r.size.x, r.size.y); }

void collect(const SceneObject& o, std::optional<Rect>& best) {
    // Size is judged by the shorter side, so 90 by 90 beats 300 by 40; on a tie the first found
    // stays.
    if (takesTaps(o) && (!best || shortSide(o.worldRect()) > shortSide(*best))) best = o.worldRect();
    for (const SceneObject* child : o.children()) {
        // A child with its own reaction takes its taps for itself.
        if (!isTappableControl(*child)) collect(*child, best);
    }
}

}  // namespace

bool isTappableControl(const SceneObject& object) {
    for (auto& c : object.components())
        if (dynamic_cast<const Clickable*>(c.get())) return true;
    return false;
}

std::optional<Rect> largestTapTarget(const SceneObject& control) {
    std::optional<Rect> best;
    collect(control, best);
    return best;
}

}  // namespace engine
