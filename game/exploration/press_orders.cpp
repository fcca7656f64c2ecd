// The press-order locks of the house and the one rule they share (press_orders.hpp).
#include "game/exploration/press_orders.hpp"

#include <string>

#include "engine/log.hpp"
#include "game/exploration/press_order_data.hpp"

namespace game {

// The kitchen lights wake only once the record has been heard; the completed order lights
// the kitchen and turns the clock wall round.
const GameManager::PressOrder GameManager::PressOrder::lights{
    .name = "lights",
    .buttons = {"L", "R"},
    .steps = {&GameManager::step1, &GameManager::step2, &GameManager::step3, &GameManager::step4, &GameManager::step5,
              &GameManager::step6, &GameManager::step7},
    .gate = {"Gotlisten"},
    .beforeGate = BeforeGate::DoesNothing,
    .restartLine = "step1 true all false",
    .opened = [](GameManager& g) { g.lightsOn(); }};

// The pantry's cabinet 2 takes its order only once the girl figure has been poked.
const GameManager::PressOrder GameManager::PressOrder::pancabi{
    .name = "pancabi",
    .buttons = {"PC1", "PC2", "PC3", "PC4", "PC5"},
    .steps = {&GameManager::Pstep1, &GameManager::Pstep2, &GameManager::Pstep3, &GameManager::Pstep4,
              &GameManager::Pstep5, &GameManager::Pstep6},
    .gate = {"Gotpoke"},
    .beforeGate = BeforeGate::Restarts,
    .restartLine = "Pstep1 true others false",
    .opened =
        [](GameManager& g) {
            show(g.unlock7);
            hide(g.pancabilock);
        },
    .key = "Gotpancabilock"};

// The pantry's cut door.
const GameManager::PressOrder GameManager::PressOrder::cut{
    .name = "cut",
    .buttons = {"CU1", "CU2", "CU3"},
    .steps = {&GameManager::Lstep1, &GameManager::Lstep2, &GameManager::Lstep3, &GameManager::Lstep4,
              &GameManager::Lstep5, &GameManager::Lstep6, &GameManager::Lstep7, &GameManager::Lstep8},
    .restartLine = "step1 true other false",
    .opened =
        [](GameManager& g) {
            show(g.unlock5);
            hide(g.cutlock);
        },
    .key = "Gotcutlock"};

// The elevator's call buttons count only once the chocolate has been picked up, but the first
// button of the order starts it even before. The completed call brings the car down: the
// buttons go under their cover, the chocolate is used up and the car arrives.
const GameManager::PressOrder GameManager::PressOrder::elevator{
    .name = "elevator",
    .buttons = {"E1", "E2", "E3", "E4"},
    .steps = {&GameManager::elestep1, &GameManager::elestep2, &GameManager::elestep3, &GameManager::elestep4},
    .gate = {"Gotchocolate"},
    .beforeGate = BeforeGate::Restarts,
    .restartLine = "step1 true others false",
    .opened =
        [](GameManager& g) {
            show({g.elebtncover, g.elevatormini});
            hide(g.chocolate_item);
            g.setKey("Gotelevator");
            g.elevatorAnim->get<engine::Animation>()->play("elevatorAnim");
        }};

// The perfumes count only once the figure in the healing corner is healed; before, the
// order's first perfume still starts it. Solved, they stay solved: the first perfume then
// clears the order, and a whole order again opens the drawer again.
const GameManager::PressOrder GameManager::PressOrder::perfume{
    .name = "perfume",
    .buttons = {"redper", "greenper", "blueper", "purper"},
    .steps = {&GameManager::ps1, &GameManager::ps2, &GameManager::ps3, &GameManager::ps4, &GameManager::ps5,
              &GameManager::ps6},
    .gate = {"Gothealed"},
    .beforeGate = BeforeGate::Restarts,
    .restartLine = "step1 true others false",
    .restartBarredBy = "Gotperfume",
    .opened = [](GameManager& g) { g.hikimask->get<engine::Animation>()->play("hikiAnim"); },
    .key = "Gotperfume"};

// The happy lock's placed pieces count only once all four lie on it and the cake piece has
// been found; before, the order's first piece still starts it. Opened, the door swings aside
// onto the curtain's way, and the knife and the cake piece are used up.
const GameManager::PressOrder GameManager::PressOrder::happy{
    .name = "happy",
    .buttons = {"H1", "H2", "H3", "H4"},
    .steps = {&GameManager::ha1, &GameManager::ha2, &GameManager::ha3, &GameManager::ha4, &GameManager::ha5,
              &GameManager::ha6},
    .gate = {"Gotpiece", "GotsetallH"},
    .beforeGate = BeforeGate::Restarts,
    .restartLine = "ha1 true others false",
    .openingLine = OpeningLine::AfterOpening,
    .opened =
        [](GameManager& g) {
            show(g.unlock15);
            hide(g.happylock);
            show(g.happydoor2);
            hide({g.happydoor1, g.mH1, g.mH2, g.mH3, g.mH4, g.tohappyart, g.piece_item, g.knife_item});
            show(g.tocurtain);
        },
    .key = "Gothappylock"};

// The curtain's tassels need no key; a whole order opens the curtain, again each time.
const GameManager::PressOrder GameManager::PressOrder::curtain{
    .name = "curtain",
    .buttons = {"tasselOR", "tasselYEL", "tasselPUR"},
    .steps = {&GameManager::cu1, &GameManager::cu2, &GameManager::cu3, &GameManager::cu4, &GameManager::cu5,
              &GameManager::cu6},
    .beforeGate = BeforeGate::Restarts,
    .restartLine = "cu1 true others false",
    .openingLine = OpeningLine::AfterOpening,
    .opened = [](GameManager& g) { g.openCurtain(); }};

// Each area adds its locks here as it is built, with their orders in the puzzle data.
const std::vector<const GameManager::PressOrder*> GameManager::PressOrder::all{&lights,    &pancabi, &cut,    &elevator,
                                                                               &perfume,   &happy,   &curtain};

PressVariant GameManager::PressOrder::variant() const {
    return {.gated = gate[0] || gate[1], .beforeGate = beforeGate, .restartBarredOnceSolved = restartBarredBy != nullptr};
}

PressStep pressStep(const PressVariant& variant, const std::vector<int>& order, std::size_t matched, int button,
                    bool gate, bool barred) {
    bool first = button == order.front();
    if (!gate && variant.beforeGate == PressBeforeGate::DoesNothing) return first ? PressStep::Nothing : PressStep::Clear;
    if (gate && matched < order.size() && order[matched] == button) return PressStep::Advance;
    if (first && !barred) return PressStep::Restart;
    return PressStep::Clear;
}

const std::vector<PressOrderShape>& pressOrderShapes() {
    static const std::vector<PressOrderShape> shapes = [] {
        std::vector<PressOrderShape> out;
        for (const GameManager::PressOrder* lock : GameManager::PressOrder::all)
            out.push_back({lock->name, {lock->buttons.begin(), lock->buttons.end()}, static_cast<int>(lock->steps.size()),
                           lock->variant()});
        return out;
    }();
    return shapes;
}

namespace {

using PressOrder = GameManager::PressOrder;

// The number of steps matched: the flags set from the first one on.
std::size_t matchedSteps(const GameManager& g, const PressOrder& lock) {
    std::size_t k = 0;
    while (k < lock.steps.size() && g.*lock.steps[k]) ++k;
    return k;
}

void clearSteps(GameManager& g, const PressOrder& lock) {
    for (bool GameManager::*step : lock.steps) g.*step = false;
    engine::logInfo("all false");
}

void restartSteps(GameManager& g, const PressOrder& lock) {
    for (bool GameManager::*step : lock.steps) g.*step = false;
    g.*lock.steps.front() = true;
    engine::logInfo(lock.restartLine);
}

// Only the flag of the step just matched is set: a flag further on that is already true
// (a solved lock after a restart) stays as it is and stops the order short of it.
void advance(GameManager& g, const PressOrder& lock, std::size_t matched) {
    g.*lock.steps[matched] = true;
    std::string line = "step" + std::to_string(matched + 1) + " true";
    if (matched + 1 < lock.steps.size()) {
        engine::logInfo(line);
        return;
    }
    bool lineFirst = lock.openingLine == PressOrder::OpeningLine::BeforeOpening;
    if (lineFirst) engine::logInfo(line);
    if (lock.opened) lock.opened(g);
    if (!lineFirst) engine::logInfo(line);
    if (lock.key) g.setKey(lock.key);
}

}  // namespace

void GameManager::press(const PressOrder& lock, int button) {
    const std::vector<int>& order = Puzzles->get<PressOrders>()->order(lock.name);
    bool barred = lock.restartBarredBy && has(lock.restartBarredBy);
    std::size_t matched = matchedSteps(*this, lock);
    switch (pressStep(lock.variant(), order, matched, button, gateOpen(*this, lock.gate), barred)) {
    case PressStep::Nothing: return;
    case PressStep::Advance: advance(*this, lock, matched); return;
    case PressStep::Restart: restartSteps(*this, lock); return;
    case PressStep::Clear: clearSteps(*this, lock); return;
    }
}

}  // namespace game
