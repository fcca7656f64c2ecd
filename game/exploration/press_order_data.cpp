/*
 * Reads the press orders and tests each by simulating its lock. readPressOrders wraps every lock
 * in a PuzzleShape whose `serves` callback runs unfairness; that explores the states stray presses
 * can lead to, then plays the order once from each state that can still open. The simulation moves
 * only through pressOnce, which leaves the rules to pressStep. An empty string means the order is
 * fair, any other text says why it is not.
 */
#include "game/exploration/press_order_data.hpp"

#include <algorithm>
#include <deque>
#include <map>

namespace game {
namespace {

namespace json = engine::json;

const PuzzleKind kPressOrders{.field = "orders",
                              .puzzle = "press-order lock",
                              .entry = "order",
                              .unit = "presses, one per step",
                              .list = "a list of button names",
                              .item = "[buttons]",
                              .byName = true};

// What a lock remembers between presses: the presses matched, whether its gate keys exist
// and whether it has been solved.
struct LockState {
    std::size_t matched = 0;
    bool gate = false;
    bool solved = false;
    // The defaulted ordering is what lets a state be a key of the map in reachableStates.
    auto operator<=>(const LockState&) const = default;
};

constexpr int kGateOpens = -1;  // in a list of moves: the gate's keys are found

struct Press {
    LockState next;
    bool opens = false;
};

// `opens` is true only for the press that completes the order: with three steps and two matched,
// an Advance makes it three and opens the lock. `s` is a copy, so the caller's state is untouched.
Press pressOnce(const std::vector<int>& order, const PressVariant& variant, LockState s, int button) {
    bool barred = s.solved && variant.restartBarredOnceSolved;
    switch (pressStep(variant, order, s.matched, button, s.gate, barred)) {
    case PressStep::Nothing: return {s};
    case PressStep::Advance:
        ++s.matched;
        if (s.matched < order.size()) return {s};
        s.solved = true;
        return {s, true};
    // The press that restarts already counts as the first of the new attempt, hence 1 and not 0.
    case PressStep::Restart: s.matched = 1; return {s};
    case PressStep::Clear: s.matched = 0; return {s};
    }
    return {s};
}

// Every state stray presses can leave the lock in, each with the shortest moves that lead
// there: presses, and the gate's keys found at any moment.
std::map<LockState, std::vector<int>> reachableStates(const std::vector<int>& order, const PressOrderShape& lock) {
    // Breadth-first search: states leave the queue in order of distance, and emplace ignores a
    // state already seen, so the first moves stored for it are the shortest.
    std::map<LockState, std::vector<int>> seen;
    std::deque<LockState> todo;
    auto reach = [&](LockState s, std::vector<int> moves) {
        if (seen.emplace(s, std::move(moves)).second) todo.push_back(s);
    };
    // A lock without a gate starts with it open, so the gate move is never tried for it.
    reach({.gate = !lock.variant.gated}, {});
    while (!todo.empty()) {
        LockState s = todo.front();
        todo.pop_front();
        std::vector<int> moves = seen.at(s);
        // The last element is a slot for the next move: first the gate, then overwritten by each
        // button in turn.
        moves.push_back(kGateOpens);
        if (!s.gate) reach({s.matched, true, s.solved}, moves);
        for (int button = 0; button < static_cast<int>(lock.buttons.size()); ++button) {
            moves.back() = button;
            reach(pressOnce(order, lock.variant, s, button).next, moves);
        }
    }
    return seen;
}

// An opening before the last button of the order also counts as success.
bool oneAttemptOpens(const std::vector<int>& order, const PressVariant& variant, LockState s) {
    for (int button : order) {
        Press p = pressOnce(order, variant, s, button);
        if (p.opens) return true;
        s = p.next;
    }
    return false;
}

// With buttons A, B and C, the moves 0, kGateOpens, 2 read "after A [its gate opens] C".
std::string said(const std::vector<int>& moves, const PressOrderShape& lock) {
    if (moves.empty()) return "from the start";
    std::string out = "after";
    for (int m : moves) out += m == kGateOpens ? std::string(" [its gate opens]") : " " + std::string(lock.buttons[m]);
    return out;
}

// The longest run of one button: its place and its length.
std::pair<int, std::size_t> longestRun(const std::vector<int>& order) {
    // front() needs a non-empty order. On a tie the earlier run stays, since only a longer one
    // replaces it: 2 2 5 5 5 gives button 5 and length 3.
    std::pair<int, std::size_t> best{order.front(), 0};
    std::size_t run = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        run = k > 0 && order[k] == order[k - 1] ? run + 1 : 1;
        if (run > best.second) best = {order[k], run};
    }
    return best;
}

}  // namespace

std::string unfairness(const std::vector<int>& order, const PressOrderShape& lock) {
    for (const auto& [state, moves] : reachableStates(order, lock)) {
        // A shut gate cannot open yet, and its open-gate counterpart is in the map too. A solved
        // lock that bars restarting has no further attempt to test.
        if (!state.gate || (state.solved && lock.variant.restartBarredOnceSolved)) continue;
        if (!oneAttemptOpens(order, lock.variant, state))
            return "can be missed: " + said(moves, lock) +
                   ", the whole order pressed once does not open the lock; choose an order that one right attempt "
                   "opens from every state stray presses leave";
    }
    auto [button, run] = longestRun(order);
    // Exactly half is allowed: in six presses a run of three passes and a run of four is refused.
    if (run * 2 > order.size())
        return "can be found without its clue: it presses '" + std::string(lock.buttons[button]) + "' " +
               std::to_string(run) + " times in a row of its " + std::to_string(order.size()) +
               " presses; mix the buttons so that none runs longer than half the order";
    return "";
}

PressOrderMap readPressOrders(const json::Node* v, const std::vector<PressOrderShape>& locks,
                              engine::BindContext& ctx) {
    // The lambdas hold references into `locks`, so the shapes are good only while that vector
    // lives; here they are used up within this call.
    std::vector<PuzzleShape> puzzles;
    for (const PressOrderShape& lock : locks) {
        std::string buttons;
        for (std::string_view b : lock.buttons) buttons += (buttons.empty() ? "" : ", ") + std::string(b);
        puzzles.push_back({.name = lock.name,
                           .length = lock.steps,
                           .values = "the buttons " + buttons,
                           .read = [&lock](const json::Node& e) { return buttonNamed(e, lock.buttons); },
                           .serves = [&lock](const std::vector<int>& order) { return unfairness(order, lock); }});
    }
    return readPuzzleEntries(v, kPressOrders, puzzles, ctx);
}

void PressOrders::describe(engine::Describe<PressOrders>& d) {
    d.custom("orders", [](PressOrders& p, const json::Node* v, engine::BindContext& ctx) {
        p.setEntries(readPressOrders(v, pressOrderShapes(), ctx));
    });
}

}  // namespace game

using game::PressOrders;
REGISTER_COMPONENT(PressOrders)
