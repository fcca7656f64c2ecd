#pragma once
// The press-order locks: puzzles that wait for a fixed order of presses over a few buttons
// (switches, perfumes, tassels). Each keeps one flag per press of its order; the flag of
// step k is true while at least k presses are matched. On every press:
//   - the button the order expects next (with the gate keys all there): its step's flag is
//     set and "step<k> true" logged; the last step opens the lock;
//   - otherwise the order's first button restarts the order at one matched press and logs
//     the lock's own restart line;
//   - any other button clears every flag and logs "all false".
// A completed order leaves every flag set, so the next press is a wrong one, and entering the
// whole order again repeats the opening.
//
// How an area uses it:
//   1. Its lock goes in the table in press_orders.cpp, beside the others:
//        const GameManager::PressOrder GameManager::PressOrder::cut{
//            .name = "cut", .buttons = {"CU1", "CU2", "CU3"},
//            .steps = {&GameManager::Lstep1, ..., &GameManager::Lstep8},
//            .restartLine = "step1 true other false",
//            .opened = [](GameManager& g) { show(g.unlock5); hide(g.cutlock); },
//            .key = "Gotcutlock"};
//      with `static const PressOrder cut;` declared in the struct below and &cut added to
//      `all`, so that the puzzle data must give its order.
//   2. Its order goes in scenes/MAPLEATTIC/22_puzzles.json under "PressOrders", by button
//      name: "cut": ["CU2", "CU1", ...], one per step (and a row in docs/puzzles.md). The
//      scene refuses, at load, an order that a player could miss or could find without its
//      clue (press_order_data.hpp says which).
//   3. Each button's handler makes one call, after its own sound or animation:
//        void GameManager::PushCU2() { press(PressOrder::cut, 1); play(Click); }
//      passing the button's place in `.buttons` (from 0).
//
// The variants: `gate` keys let the order advance only once they all exist; before them
// the first button still restarts the order (`BeforeGate::Restarts`, the pantry cabinet and
// the elevator's call buttons) or does nothing at all (`BeforeGate::DoesNothing`, the kitchen
// lights). `restartBarredBy` turns the first button's restart into a clear once that key
// exists (the perfumes, once solved). `openingLine` puts the last step's line after the
// opening's effects instead of before them (the happy lock, the curtain). `key`, when given,
// is set after everything else.
#include <array>
#include <string_view>
#include <vector>

#include "game/core/game_manager.hpp"
#include "game/exploration/puzzle_data.hpp"

namespace game {

// Before its gate, a press of the order's first button still restarts the order (the pantry
// cabinet) or does nothing at all (the kitchen lights).
enum class PressBeforeGate { Restarts, DoesNothing };

// How a lock's presses count, beside its order: the variant of the rule it follows.
struct PressVariant {
    bool gated = false;
    PressBeforeGate beforeGate = PressBeforeGate::Restarts;
    bool restartBarredOnceSolved = false;  // the lock's completion bars the first button's restart
};

// What one press does to the number of presses matched so far.
enum class PressStep {
    Nothing,  // before the gate, the first button of a lock that waits quietly
    Advance,  // the button the order expects next: one more matched
    Restart,  // the order's first button out of turn: one matched, this press
    Clear,    // any other button: none matched
};

// The one rule of every press-order lock. `matched` counts the presses matched so far (the
// flags set from the first one on); `gate`: the gate keys all exist; `barred`: the first
// button's restart is barred (the lock is solved and says so).
PressStep pressStep(const PressVariant& variant, const std::vector<int>& order, std::size_t matched, int button,
                    bool gate, bool barred);

struct GameManager::PressOrder {
    using BeforeGate = PressBeforeGate;
    enum class OpeningLine { BeforeOpening, AfterOpening };

    const char* name;                        // its order's name in the puzzle data
    std::vector<const char*> buttons;        // the buttons' names in the data; handlers pass the index
    std::vector<bool GameManager::*> steps;  // one flag per press of the order
    PuzzleGate gate{};                       // keys that must all exist before the order advances
    BeforeGate beforeGate = BeforeGate::Restarts;
    const char* restartLine = nullptr;      // logged when the first button restarts the order
    const char* restartBarredBy = nullptr;  // once this key exists the first button clears instead
    OpeningLine openingLine = OpeningLine::BeforeOpening;
    void (*opened)(GameManager&) = nullptr;  // the lock's own effects on completion
    const char* key = nullptr;

    // The kitchen's light switches, the pantry's cabinet 2, the pantry's cut door, the
    // elevator's call buttons, the bedroom's perfumes, the party's happy lock and the
    // curtain's tassels.
    static const PressOrder lights, pancabi, cut, elevator, perfume, happy, curtain;

    // Every press-order lock of the house; the puzzle data gives an order for each.
    static const std::vector<const PressOrder*> all;

    PressVariant variant() const;
};

// A press-order lock as the puzzle data sees it: a name, its buttons, its number of steps and
// the variant of the rule it follows.
struct PressOrderShape {
    std::string_view name;
    std::vector<std::string_view> buttons;
    int steps = 0;
    PressVariant variant{};
};

const std::vector<PressOrderShape>& pressOrderShapes();

}  // namespace game
