// The press-order rule on a small fixture order of four presses over three buttons,
// A B C C, in each of the house's variants: the right order, a wrong press, a restart by the
// first button, the gate, the barred restart and where the last step's line goes. The
// fixture locks borrow four of the cut door's step flags in the shipped game scene.
#include "game/exploration/press_orders.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.hpp"
#include "game/exploration/press_order_data.hpp"
#include "tests/game/game_scene_fixture.hpp"

namespace {

using game::GameManager;
using Lock = GameManager::PressOrder;
using Lines = std::vector<std::string>;

void logOpened(GameManager&) { engine::logInfo("opened"); }

const std::vector<bool GameManager::*> kSteps = {&GameManager::Lstep1, &GameManager::Lstep2, &GameManager::Lstep3,
                                                  &GameManager::Lstep4};

// No gate.
const Lock kPlain{.name = "fixture", .buttons = {"A", "B", "C"}, .steps = kSteps,
                  .restartLine = "step1 true other false", .opened = logOpened, .key = "Gotcutlock"};
// Gated; before the gate the first button still restarts.
const Lock kGated{.name = "fixture", .buttons = {"A", "B", "C"}, .steps = kSteps, .gate = {"Gotpoke"},
                  .restartLine = "Pstep1 true others false", .opened = logOpened, .key = "Gotpancabilock"};
// Two gate keys, and the last step's line after the opening.
const Lock kTwoKeys{.name = "fixture", .buttons = {"A", "B", "C"}, .steps = kSteps,
                    .gate = {"Gotpiece", "GotsetallH"}, .restartLine = "ha1 true others false",
                    .openingLine = Lock::OpeningLine::AfterOpening, .opened = logOpened, .key = "Gothappylock"};
// Gated; before the gate the first button does nothing at all.
const Lock kQuiet{.name = "fixture", .buttons = {"A", "B", "C"}, .steps = kSteps, .gate = {"Gotlisten"},
                  .beforeGate = Lock::BeforeGate::DoesNothing, .restartLine = "step1 true all false",
                  .opened = logOpened, .key = "Gotclockwall"};
// Gated; once solved the first button clears instead of restarting.
const Lock kBarred{.name = "fixture", .buttons = {"A", "B", "C"}, .steps = kSteps, .gate = {"Gothealed"},
                   .restartLine = "step1 true others false", .restartBarredBy = "Gotperfume", .opened = logOpened,
                   .key = "Gotperfume"};

const Lines kOpens = {"step1 true", "step2 true", "step3 true", "step4 true", "opened"};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    const Lock* lock;
    const char* startFlags;  // the four flags before the first press, "1" for set
    // Presses by button name, and "+Key" to set a key at that moment.
    std::vector<std::string> play;
    Lines lines;
    const char* flags;  // after the last press
    bool keySet;        // the lock's key exists at the end
};

const Case kCases[] = {
    // The plain rule.
    {"RightOrderOpens", &kPlain, "0000", {"A", "B", "C", "C"}, kOpens, "1111", true},
    {"WrongPressClears", &kPlain, "0000", {"A", "B", "B"}, {"step1 true", "step2 true", "all false"}, "0000", false},
    {"WrongFirstPressClears", &kPlain, "0000", {"C"}, {"all false"}, "0000", false},
    {"FirstButtonMidwayRestartsAtOne", &kPlain, "0000", {"A", "B", "C", "A"},
     {"step1 true", "step2 true", "step3 true", "step1 true other false"}, "1000", false},
    {"RestartedOrderGoesOnFromStepTwo", &kPlain, "0000", {"A", "B", "A", "B", "C", "C"},
     Lines{"step1 true", "step2 true", "step1 true other false"} + Lines{"step2 true", "step3 true", "step4 true", "opened"},
     "1111", true},
    {"FirstButtonFirstIsStepOneNotARestart", &kPlain, "0000", {"A"}, {"step1 true"}, "1000", false},
    {"OpenedThenFirstButtonRestarts", &kPlain, "0000", {"A", "B", "C", "C", "A"}, kOpens + Lines{"step1 true other false"},
     "1000", true},
    {"OpenedThenOtherButtonClears", &kPlain, "0000", {"A", "B", "C", "C", "C"}, kOpens + Lines{"all false"}, "0000", true},
    {"WholeOrderAgainOpensAgain", &kPlain, "0000", {"A", "B", "C", "C", "A", "B", "C", "C"},
     kOpens + Lines{"step1 true other false", "step2 true", "step3 true", "step4 true", "opened"}, "1111", true},

    // A gate, before which the first button still restarts.
    {"BeforeGateTheOrderNeverAdvances", &kGated, "0000", {"A", "B", "C", "C"},
     {"Pstep1 true others false", "all false", "all false", "all false"}, "0000", false},
    {"BeforeGateFirstButtonRestarts", &kGated, "0000", {"A", "A"},
     {"Pstep1 true others false", "Pstep1 true others false"}, "1000", false},
    {"FirstPressBeforeGateCountsAfterIt", &kGated, "0000", {"A", "+Gotpoke", "B", "C", "C"},
     {"Pstep1 true others false", "step2 true", "step3 true", "step4 true", "opened"}, "1111", true},
    {"WithGateOpens", &kGated, "0000", {"+Gotpoke", "A", "B", "C", "C"}, kOpens, "1111", true},
    {"WithGateWrongPressClears", &kGated, "0000", {"+Gotpoke", "A", "C"}, {"step1 true", "all false"}, "0000", false},

    // Two gate keys: either one missing holds the order; the last line follows the opening.
    {"OnlyTheFirstGateKey", &kTwoKeys, "0000", {"+Gotpiece", "A", "B", "C", "C"},
     {"ha1 true others false", "all false", "all false", "all false"}, "0000", false},
    {"OnlyTheSecondGateKey", &kTwoKeys, "0000", {"+GotsetallH", "A", "B", "C", "C"},
     {"ha1 true others false", "all false", "all false", "all false"}, "0000", false},
    {"BothGateKeysOpenLineLast", &kTwoKeys, "0000", {"+Gotpiece", "+GotsetallH", "A", "B", "C", "C"},
     {"step1 true", "step2 true", "step3 true", "opened", "step4 true"}, "1111", true},

    // A gate, before which the first button does nothing.
    {"BeforeGateFirstButtonDoesNothing", &kQuiet, "0000", {"A"}, {}, "0000", false},
    {"BeforeGateOtherButtonClears", &kQuiet, "0000", {"A", "B", "C"}, {"all false", "all false"}, "0000", false},
    {"QuietWithGateRestartsAtOne", &kQuiet, "0000", {"+Gotlisten", "A", "B", "A"},
     {"step1 true", "step2 true", "step1 true all false"}, "1000", false},
    {"QuietWithGateOpens", &kQuiet, "0000", {"+Gotlisten", "A", "B", "C", "C"}, kOpens, "1111", true},

    // A restart barred once solved.
    {"UnsolvedFirstButtonRestarts", &kBarred, "0000", {"+Gothealed", "A", "B", "A"},
     {"step1 true", "step2 true", "step1 true others false"}, "1000", false},
    {"BeforeGateOnlyRestarts", &kBarred, "0000", {"A", "B", "A"},
     {"step1 true others false", "all false", "step1 true others false"}, "1000", false},
    {"SolvedFirstButtonClears", &kBarred, "0000", {"+Gothealed", "A", "B", "C", "C", "A", "A", "B", "C", "C"},
     kOpens + Lines{"all false"} + kOpens, "1111", true},
    {"SolvedStillStartsFromNothing", &kBarred, "0000", {"+Gothealed", "+Gotperfume", "A", "B", "A"},
     {"step1 true", "step2 true", "all false"}, "0000", true},
    // Solved before a restart: only the last flag is set again, which stops the first
    // attempt one step short; the second one opens.
    {"LastFlagAloneStopsTheFirstAttempt", &kBarred, "0001",
     {"+Gothealed", "+Gotperfume", "A", "B", "C", "C", "A", "B", "C", "C"},
     Lines{"step1 true", "step2 true", "step3 true", "all false"} + kOpens, "1111", true},
};

class PressOrderTest : public gametest::GameSceneTest {
protected:
    void freshHouse() {
        stopGame();
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
        startGame();
        // The order A B C C, by button place.
        gm_->Puzzles->get<game::PressOrders>()->setOrder("fixture", {0, 1, 2, 2});
    }
    void setFlags(const char* flags) {
        for (std::size_t k = 0; k < kSteps.size(); ++k) gm_->*kSteps[k] = flags[k] == '1';
    }
    std::string flags() {
        std::string out;
        for (bool GameManager::*step : kSteps) out += gm_->*step ? '1' : '0';
        return out;
    }
    Lines lines() {
        Lines out;
        for (const engine::LogLine& l : log_.lines()) out.push_back(l.text);
        return out;
    }
};

TEST_F(PressOrderTest, EachVariantFollowsItsRule) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        freshHouse();
        setFlags(c.startFlags);
        log_.clear();
        for (const std::string& step : c.play) {
            if (step[0] == '+')
                gm_->setKey(step.substr(1));
            else
                gm_->press(*c.lock, step[0] - 'A');
        }
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(flags(), c.flags);
        EXPECT_EQ(gm_->has(c.lock->key), c.keySet);
    }
}

}  // namespace

namespace {

// Whatever stray presses came before, the right order opens: A B C C is fair.
TEST_F(PressOrderTest, TheRightOrderOpensAfterAnyStrayPresses) {
    freshHouse();
    for (const char* start : {"0000", "1000", "1100", "1110", "1111"}) {
        SCOPED_TRACE(start);
        setFlags(start);
        log_.clear();
        for (int button : {0, 1, 2, 2}) gm_->press(kPlain, button);
        EXPECT_EQ(lines().back(), "opened");
    }
}

// Why the puzzle data refuses an unfair order: A A B C, after a stray A, takes the right
// attempt's first A as step two and loses the attempt.
TEST_F(PressOrderTest, AnUnfairOrderLosesARightAttempt) {
    freshHouse();
    gm_->Puzzles->get<game::PressOrders>()->setOrder("fixture", {0, 0, 1, 2});
    gm_->press(kPlain, 0);
    log_.clear();
    for (int button : {0, 0, 1, 2}) gm_->press(kPlain, button);
    EXPECT_EQ(lines(), (Lines{"step2 true", "step1 true other false", "all false", "all false"}));
    EXPECT_FALSE(gm_->has("Gotcutlock"));
}

// The house's press orders, as the designer's table gives them, each opened by one right
// attempt from every state stray presses can leave it in (k presses matched, the order
// done), played through the lock's own buttons with its gate keys there.
struct HouseOrder {
    const Lock* lock;
    std::vector<const char*> order;  // button names, as docs/puzzles.md gives the solution
    std::vector<const char*> gate;
    const char* opened;  // the key its opening sets
};

TEST_F(PressOrderTest, EveryHouseOrderOpensWithOneRightAttemptFromEveryState) {
    const HouseOrder kHouse[] = {
        {&Lock::lights, {"L", "R", "R", "L", "R", "R", "L"}, {"Gotlisten"}, "Gotclockwall"},
        {&Lock::pancabi, {"PC2", "PC3", "PC1", "PC4", "PC3", "PC5"}, {"Gotpoke"}, "Gotpancabilock"},
        {&Lock::cut, {"CU2", "CU1", "CU3", "CU1", "CU3", "CU3", "CU1", "CU3"}, {}, "Gotcutlock"},
        {&Lock::elevator, {"E3", "E1", "E4", "E2"}, {"Gotchocolate"}, "Gotelevator"},
        {&Lock::happy, {"H3", "H1", "H4", "H2", "H4", "H1"}, {"Gotpiece", "GotsetallH"}, "Gothappylock"},
    };
    for (const HouseOrder& house : kHouse) {
        std::vector<int> order;
        for (const char* name : house.order) {
            auto it = std::ranges::find(house.lock->buttons, std::string_view(name), [](const char* b) {
                return std::string_view(b);
            });
            ASSERT_NE(it, house.lock->buttons.end()) << name;
            order.push_back(static_cast<int>(it - house.lock->buttons.begin()));
        }
        for (std::size_t matched = 0; matched <= order.size(); ++matched) {
            SCOPED_TRACE(std::string(house.lock->name) + " with " + std::to_string(matched) + " presses matched");
            freshHouse();
            EXPECT_EQ(gm_->Puzzles->get<game::PressOrders>()->order(house.lock->name), order)
                << "the shipped order is the designer's";
            for (const char* key : house.gate) gm_->setKey(key);
            for (std::size_t k = 0; k < house.lock->steps.size(); ++k) gm_->*house.lock->steps[k] = k < matched;
            log_.clear();
            for (int button : order) gm_->press(*house.lock, button);
            EXPECT_TRUE(gm_->has(house.opened));
            EXPECT_TRUE(log_.contains("step" + std::to_string(order.size()) + " true"));
        }
    }
}

}  // namespace
