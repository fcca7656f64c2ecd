/*
 * Turns the scene's "orders" field into button indices and serves them to the press-order locks.
 * While the scene binds, describe passes the field and the shapes from pressOrderShapes() to
 * readPressOrders, which has readOrder check each entry and keeps those that pass.
 * GameManager::press later fetches its lock's list through order() and compares button indices
 * with it.
 */
#include "game/exploration/press_order_data.hpp"

#include <algorithm>

namespace game {
namespace {

namespace json = engine::json;

std::string joined(const std::vector<std::string_view>& names) {
    std::string out;
    // The separator is left out while the result is still empty, so L and R give "L, R".
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

std::string lockNames(const std::vector<PressOrderShape>& locks) {
    std::vector<std::string_view> names;
    for (const PressOrderShape& s : locks) names.push_back(s.name);
    return names.empty() ? "(none yet)" : joined(names);
}

// The place of a button in its lock's list, or -1.
int buttonIndex(const PressOrderShape& lock, const json::Node& e) {
    if (!e.isString()) return -1;
    auto it = std::ranges::find(lock.buttons, std::string_view(e.string));
    return it == lock.buttons.end() ? -1 : static_cast<int>(it - lock.buttons.begin());
}

// When the first button is used only once, a right attempt always completes: its first
// press starts the order at step one whatever came before. When it comes back, that first
// press can count as a later step instead (after a stray press of the button, or of the
// order's beginning), and the right attempt then fails.
bool firstButtonReturns(const json::Node& v, const std::vector<int>& order, const std::string& lock,
                        engine::BindContext& ctx) {
    // The order and v.array run in parallel, so k finds the source line as well. For {0, 1, 0} the
    // loop stops at k = 2 and reports press 3.
    for (std::size_t k = 1; k < order.size(); ++k) {
        if (order[k] != order[0]) continue;
        ctx.error(v.array[k].line, "the order of press-order lock '" + lock + "' comes back to its first button '" +
                                       std::string(v.array[0].string) + "' at press " + std::to_string(k + 1) +
                                       "; the restart rule cannot accept such an order: start it with a button "
                                       "it does not use again");
        return true;
    }
    return false;
}

// One lock's entry: a list of its button names, one per step.
bool readOrder(const json::Node& v, const PressOrderShape& shape, std::vector<int>& out, engine::BindContext& ctx) {
    std::string lock(shape.name);
    if (!v.isArray()) {
        ctx.error(v.line, "the order of press-order lock '" + lock + "' needs a list of button names, not " +
                              v.kindName());
        return false;
    }
    // The lengths must match because press() uses the count of matched step flags as the index
    // into the order. A shorter order would run out before the last flag, and the lock could never
    // open.
    if (static_cast<int>(v.array.size()) != shape.steps) {
        ctx.error(v.line, "the order of press-order lock '" + lock + "' needs " + std::to_string(shape.steps) +
                              " presses, one per step, not " + std::to_string(v.array.size()));
        return false;
    }
    bool ok = true;
    for (const json::Node& e : v.array) {
        int index = buttonIndex(shape, e);
        if (index < 0) {
            ctx.error(e.line, "press-order lock '" + lock + "' has the buttons " + joined(shape.buttons) +
                                  "; its order cannot hold " +
                                  (e.isString() ? "'" + std::string(e.string) + "'" : std::string(e.kindName())));
            ok = false;
        }
        // An unknown button is stored as -1 too, which keeps the list in step with v.array while
        // the loop goes on to report further bad names.
        out.push_back(index);
    }
    // The repeat check runs only on a list without -1 entries, so two unknown names are not taken
    // for a returning first button.
    return ok && !firstButtonReturns(v, out, lock, ctx);
}

}  // namespace

PressOrderMap readPressOrders(const json::Node* v, const std::vector<PressOrderShape>& locks,
                              engine::BindContext& ctx) {
    PressOrderMap orders;
    if (!v || !v->isObject()) {
        // A missing field has no line of its own, so the component's line is reported instead.
        ctx.error(v ? v->line : ctx.componentLine(),
                  "field 'orders' needs { \"LOCK\": [buttons], ... } for the press-order locks " + lockNames(locks));
        return orders;
    }
    for (const auto& [name, value] : v->members) {
        auto shape = std::ranges::find(locks, std::string_view(name), &PressOrderShape::name);
        if (shape == locks.end()) {
            ctx.error(value.line, "no press-order lock named '" + std::string(name) + "'; the press-order locks are " +
                                      lockNames(locks));
            continue;
        }
        std::vector<int> order;
        // A refused order stays out of the map. Its name is still present in the field, so the
        // loop below does not report the lock a second time.
        if (readOrder(value, *shape, order, ctx)) orders.insert_or_assign(std::string(name), std::move(order));
    }
    for (const PressOrderShape& s : locks)
        if (!v->find(s.name)) ctx.error(v->line, "no order for press-order lock '" + std::string(s.name) + "'");
    return orders;
}

void PressOrders::describe(engine::Describe<PressOrders>& d) {
    d.custom("orders", [](PressOrders& p, const json::Node* v, engine::BindContext& ctx) {
        p.orders_ = readPressOrders(v, pressOrderShapes(), ctx);
    });
}

// An unknown name gives a shared empty list, static so that the returned reference stays valid.
// press() calls front() on the result, so a lock needs its order before its buttons are used.
const std::vector<int>& PressOrders::order(std::string_view lock) const {
    static const std::vector<int> none;
    auto it = orders_.find(lock);
    return it == orders_.end() ? none : it->second;
}

// Replaces the order without the checks made at load; the caller must supply valid indices, one
// per step.
void PressOrders::setOrder(std::string_view lock, std::vector<int> buttons) {
    orders_.insert_or_assign(std::string(lock), std::move(buttons));
}

}  // namespace game

using game::PressOrders;
REGISTER_COMPONENT(PressOrders)
