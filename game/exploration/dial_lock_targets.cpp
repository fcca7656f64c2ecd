/*
 * Fills the table of dial-lock solutions from the scene's JSON and answers lookups by lock name.
 * The "targets" binding matches each entry to a shape from dialLockShapes(), lets readTarget()
 * check its list, and stores accepted lists through setTarget(). The walk carries on after a bad
 * entry, so several mistakes can be reported in one load.
 */
#include "game/exploration/dial_lock_targets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/json.hpp"
#include "game/exploration/dial_locks.hpp"

namespace game {
namespace {

namespace json = engine::json;

// The pointer leads into the static list behind dialLockShapes(), so it stays valid; null means no
// lock has that name.
const DialLockShape* shapeOf(std::string_view lock) {
    const auto& shapes = dialLockShapes();
    auto it = std::find_if(shapes.begin(), shapes.end(), [&](const DialLockShape& s) { return s.name == lock; });
    return it == shapes.end() ? nullptr : &*it;
}

std::string lockNames() {
    std::string out;
    for (const DialLockShape& s : dialLockShapes()) out += (out.empty() ? "" : ", ") + std::string(s.name);
    return out;
}

// One lock's entry: a list of one whole number per dial, each a picture the dial has.
bool readTarget(const json::Node& v, const DialLockShape& shape, std::vector<int>& out, engine::BindContext& ctx) {
    std::string lock(shape.name);
    if (!v.isArray()) {
        ctx.error(v.line, "the target of dial lock '" + lock + "' needs a list of values, not " + v.kindName());
        return false;
    }
    if (static_cast<int>(v.array.size()) != shape.dials) {
        ctx.error(v.line, "the target of dial lock '" + lock + "' needs " + std::to_string(shape.dials) +
                              " values, one per dial, not " + std::to_string(v.array.size()));
        return false;
    }
    bool ok = true;
    for (const json::Node& e : v.array) {
        // The type is tested first, then fractions and range: with 5 pictures, 4 passes while 5,
        // -1 and 2.5 are refused.
        if (!e.isNumber() || e.number != std::floor(e.number) || e.number < 0 || e.number >= shape.values) {
            ctx.error(e.line,
                      "dial lock '" + lock + "' has pictures 0 to " + std::to_string(shape.values - 1) +
                          "; its target cannot hold " +
                          (e.isNumber() ? engine::detail::formatFloat(e.number) : std::string("a ") + e.kindName()));
            ok = false;
            // Going on reports each bad value of the list, not just the first.
            continue;
        }
        out.push_back(static_cast<int>(e.number));
    }
    return ok;
}

}  // namespace

void DialLockTargets::describe(engine::Describe<DialLockTargets>& d) {
    d.custom("targets", [](DialLockTargets& t, const json::Node* v, engine::BindContext& ctx) {
        if (!v || !v->isObject()) {
            ctx.error(v ? v->line : ctx.componentLine(),
                      "field 'targets' needs { \"LOCK\": [values], ... } for the dial locks " + lockNames());
            return;
        }
        for (const auto& [lock, value] : v->members) {
            const DialLockShape* shape = shapeOf(lock);
            if (!shape) {
                ctx.error(value.line, "no dial lock named '" + std::string(lock) + "'; the dial locks are " + lockNames());
                continue;
            }
            std::vector<int> values;
            // A list with one bad value is dropped whole, never stored in part.
            if (readTarget(value, *shape, values, ctx)) t.setTarget(lock, std::move(values));
        }
        // Looking in the JSON as well keeps a lock whose entry was refused above from being
        // reported again as missing.
        for (const DialLockShape& s : dialLockShapes())
            if (!t.targets_.count(s.name) && !v->find(s.name))
                ctx.error(v->line, "no target for dial lock '" + std::string(s.name) + "'");
    });
}

const std::vector<int>& DialLockTargets::target(std::string_view lock) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<int> none;
    auto it = targets_.find(lock);
    return it == targets_.end() ? none : it->second;
}

void DialLockTargets::setTarget(std::string_view lock, std::vector<int> values) {
    targets_.insert_or_assign(std::string(lock), std::move(values));
}

}  // namespace game

using game::DialLockTargets;
REGISTER_COMPONENT(DialLockTargets)
