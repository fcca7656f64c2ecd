#pragma once
// The press-order locks' orders: puzzle data, kept in the scene beside the clue art like the
// dial locks' targets. Each order is a list of button names, one per step. The scene loader
// refuses, with file and line, an order that names no lock or a button the lock lacks, has
// the wrong number of presses or comes back to its first button, and a lock left without one.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/json.hpp"
#include "engine/reflect.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

// Button indices (places in the lock's button list) by lock name.
using PressOrderMap = std::map<std::string, std::vector<int>, std::less<>>;

// Reads the "orders" field for the given locks, reporting every problem to ctx.
PressOrderMap readPressOrders(const engine::json::Node* orders, const std::vector<PressOrderShape>& locks,
                              engine::BindContext& ctx);

class PressOrders : public engine::Component {
public:
    static constexpr const char* kTypeName = "PressOrders";
    static void describe(engine::Describe<PressOrders>& d);

    // Button indices, one per step. Every lock has one once the scene has loaded.
    const std::vector<int>& order(std::string_view lock) const;
    void setOrder(std::string_view lock, std::vector<int> buttons);

private:
    PressOrderMap orders_;
};

}  // namespace game
