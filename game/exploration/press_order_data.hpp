#pragma once
// The press-order locks' orders: puzzle data, kept in the scene beside the clue art like the
// dial locks' targets and read by the same reader (puzzle_data.hpp). Each order is a list of
// button names, one per step. The scene loader refuses, with file and line, an order that
// names no lock or a button the lock lacks, has the wrong number of presses, or is unfair:
//   - it can be missed: some state that stray presses can leave (before or after the gate,
//     after an earlier solve) is one from which the whole order, pressed once, does not open
//     the lock under the lock's own rule (press_orders.hpp);
//   - it can be found without its clue: one button pressed again and again, a run of the
//     same button longer than half the order;
// and a lock left without one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/json.hpp"
#include "engine/reflect.hpp"
#include "game/exploration/press_orders.hpp"
#include "game/exploration/puzzle_data.hpp"

namespace game {

// Button indices (places in the lock's button list) by lock name.
using PressOrderMap = PuzzleEntries;

// Reads the "orders" field for the given locks, reporting every problem to ctx.
PressOrderMap readPressOrders(const engine::json::Node* orders, const std::vector<PressOrderShape>& locks,
                              engine::BindContext& ctx);

// "" when `order` (button places) is fair for `lock`, as above; else why not, in a player's
// words ("after the stray presses R, ...").
std::string unfairness(const std::vector<int>& order, const PressOrderShape& lock);

class PressOrders : public engine::Component, public PuzzleTable {
public:
    static constexpr const char* kTypeName = "PressOrders";
    static void describe(engine::Describe<PressOrders>& d);

    // Button indices, one per step. Every lock has one once the scene has loaded.
    const std::vector<int>& order(std::string_view lock) const { return entry(lock); }
    void setOrder(std::string_view lock, std::vector<int> buttons) { setEntry(lock, std::move(buttons)); }
};

}  // namespace game
