// The puzzle data's press orders as the scene loader reads them: a good set binds as button
// places, and each kind of bad order is refused with its line, the unfair ones included (an
// order a right attempt can miss after stray presses, an order one button pressed again and
// again finds). Two small locks stand in for the house's.
#include "game/exploration/press_order_data.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"

namespace {

namespace fs = std::filesystem;
namespace json = engine::json;

const std::vector<game::PressOrderShape> kLocks = {
    {"door", {"A", "B", "C", "D"}, 4},
    {"lights", {"L", "R"}, 3},
};

// Keeps what the reader reports; the reader needs nothing else from the scene.
class Reports : public engine::BindContext {
public:
    struct Problem {
        int line;
        std::string message;
    };
    std::vector<Problem> problems;

    engine::SceneObject* object(std::string_view, int, std::string_view) override { return nullptr; }
    engine::Sprite sprite(const json::Node&, std::string_view) override { return {}; }
    engine::AudioClip clip(const json::Node&, std::string_view) override { return {}; }
    bool handler(const json::Node&, std::string_view, engine::HandlerRef&) override { return false; }
    void error(int line, std::string message) override { problems.push_back({line, std::move(message)}); }
    int componentLine() const override { return 1; }
    engine::Scene& scene() override { std::abort(); }
};

// One order per line, the first on line 2.
std::string ordersText(const std::vector<std::string>& orders) {
    std::string text = "{\n";
    for (std::size_t i = 0; i < orders.size(); ++i) text += "  " + orders[i] + (i + 1 < orders.size() ? ",\n" : "\n");
    return text + "}\n";
}

const std::vector<std::string> kGoodOrders = {
    R"("door": ["B", "A", "A", "C"])",  // a later button may come twice, and D not at all
    R"("lights": ["R", "L", "R"])",     // the first button may come back where no attempt trips on it
};

struct Read {
    game::PressOrderMap orders;
    std::vector<Reports::Problem> problems;
};

Read read(const std::vector<std::string>& orders) {
    json::DocumentResult parsed = json::parseDocument(ordersText(orders));
    EXPECT_TRUE(parsed.ok) << parsed.error;
    Reports reports;
    Read out;
    out.orders = game::readPressOrders(&parsed.document.root(), kLocks, reports);
    out.problems = reports.problems;
    return out;
}

struct BadOrder {
    const char* name;
    int replace;  // which order line to change, or to drop when `with` is empty; -1 to add one
    std::string with;
    int line;  // where the problem is reported
    std::string says;
};

const BadOrder kBadOrders[] = {
    // A A B C: after a stray A the right attempt's first A counts as step two, its second A
    // restarts, and B then clears it.
    {"MissedAfterAStrayFirstButton", 0, R"("door": ["A", "A", "B", "C"])", 2,
     "the order of press-order lock 'door' can be missed: after A, the whole order pressed once does not open the lock"},
    {"MissedFromMidOrder", 0, R"("door": ["A", "B", "A", "C"])", 2, "can be missed: after A B,"},
    {"OneButtonAgainAndAgain", 0, R"("door": ["A", "B", "B", "B"])", 2,
     "the order of press-order lock 'door' can be found without its clue: it presses 'B' 3 times in a row of its 4 "
     "presses"},
    {"OneButtonOnly", 1, R"("lights": ["L", "L", "L"])", 3, "it presses 'L' 3 times in a row of its 3 presses"},
    {"TooFewPresses", 0, R"("door": ["B", "A"])", 2, "lock 'door' needs 4 presses, one per step, not 2"},
    {"TooManyPresses", 1, R"("lights": ["R", "L", "R", "L"])", 3, "lock 'lights' needs 3 presses, one per step, not 4"},
    {"AButtonTheLockLacks", 0, R"("door": ["B", "A", "E", "C"])", 2,
     "press-order lock 'door' has the buttons A, B, C, D; its order cannot hold 'E'"},
    {"ButtonNamesAreExact", 1, R"("lights": ["R", "l", "R"])", 3, "its order cannot hold 'l'"},
    {"ANumberForAButton", 0, R"("door": ["B", 0, "A", "C"])", 2, "its order cannot hold a number"},
    {"NotAList", 1, R"("lights": "RLL")", 3, "the order of press-order lock 'lights' needs a list of button names, not a string"},
    {"NoSuchLock", -1, R"("attic": ["A"])", 4, "no press-order lock named 'attic'; the press-order locks are door, lights"},
    {"ALockLeftOut", 1, "", 1, "no order for press-order lock 'lights'"},
};

}  // namespace

TEST(PressOrderData, AGoodSetBindsEachOrderAsButtonPlaces) {
    Read r = read(kGoodOrders);
    ASSERT_TRUE(r.problems.empty()) << r.problems[0].message;
    EXPECT_EQ(r.orders.at("door"), (std::vector<int>{1, 0, 0, 2}));
    EXPECT_EQ(r.orders.at("lights"), (std::vector<int>{1, 0, 1}));
}

// The first button may come back: B C D B still opens from every state (after B C D the
// attempt's first B completes it), so only the property, not the shape, refuses an order.
TEST(PressOrderData, AnOrderComingBackToItsFirstButtonCanBeFair) {
    Read r = read({R"("door": ["B", "C", "D", "B"])", R"("lights": ["R", "L", "R"])"});
    EXPECT_TRUE(r.problems.empty()) << r.problems[0].message;
}

// The gate and a solved lock count among the states: a lock whose restart is barred once it
// is solved is judged only while unsolved, and stray presses before a quiet gate leave
// nothing to spoil. The same order on a plain lock is refused, naming the stray presses.
TEST(PressOrderData, FairnessFollowsTheLocksOwnVariant) {
    struct Variant {
        const char* name;
        game::PressVariant variant;
        std::vector<int> order;
        std::string says;  // "" when fair
    };
    const Variant kVariants[] = {
        {"plain", {}, {0, 0, 1, 2}, "can be missed: after A,"},
        {"gated, restarting before the gate", {.gated = true}, {0, 0, 1, 2}, "can be missed: after [its gate opens] A,"},
        {"gated, quiet before the gate", {.gated = true, .beforeGate = game::PressBeforeGate::DoesNothing},
         {0, 0, 1, 2}, "can be missed: after [its gate opens] A,"},
        // Once solved its first button clears instead of restarting, so from the solved state
        // A B C C would fail; a solved lock needs no attempt, and it is judged unsolved only.
        {"solved and barred", {.gated = true, .restartBarredOnceSolved = true}, {0, 1, 2, 2}, ""},
    };
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        game::PressOrderShape lock{"door", {"A", "B", "C", "D"}, 4, v.variant};
        std::string why = game::unfairness(v.order, lock);
        if (v.says.empty())
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(v.says), std::string::npos) << why;
    }
}

TEST(PressOrderData, EachBadOrderIsReportedAtItsLine) {
    for (const BadOrder& bad : kBadOrders) {
        SCOPED_TRACE(bad.name);
        std::vector<std::string> orders = kGoodOrders;
        if (bad.replace < 0)
            orders.push_back(bad.with);
        else if (bad.with.empty())
            orders.erase(orders.begin() + bad.replace);
        else
            orders[bad.replace] = bad.with;
        Read r = read(orders);
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_EQ(r.problems[0].line, bad.line);
        EXPECT_NE(r.problems[0].message.find(bad.says), std::string::npos) << r.problems[0].message;
    }
}

// The house's own press orders go through the scene check like any scene data: a bad entry,
// an unfair one as much as one naming no lock, stops the scene with the file and line.
TEST(PressOrderData, TheSceneCheckRefusesABadOrderWithItsFileAndLine) {
    struct Entry {
        std::string line;
        std::string says;
    };
    const Entry kEntries[] = {
        {R"("attic": ["A", "B"])", "no press-order lock named 'attic'"},
        {R"("lights": ["L", "R", "R", "R", "R", "R", "R"])",
         "the order of press-order lock 'lights' can be found without its clue: it presses 'R' 6 times in a row"},
        {R"("lights": ["L", "L", "R", "L", "R", "R", "L"])", "the order of press-order lock 'lights' can be missed"},
    };
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.line);
        char tmpl[] = "/tmp/maple-press-XXXXXX";
        fs::path root = mkdtemp(tmpl);
        fs::create_directories(root / "scenes" / "T");
        fs::create_directories(root / "assets");
        std::ofstream(root / "scenes" / "T" / "puzzles.json")
            << "{\"objects\": [\n  {\"name\": \"Puzzles\", \"components\": [{\"type\": \"PressOrders\", \"orders\": {\n"
               "    " << entry.line << "\n  }}]}\n]}\n";
        engine::SceneLoader loader(root / "scenes", root / "assets");
        std::vector<engine::SceneProblem> problems;
        EXPECT_EQ(loader.load(nullptr, "T", problems), nullptr);
        fs::remove_all(root);
        auto it = std::ranges::find_if(problems, [&](const engine::SceneProblem& p) {
            return p.message.find(entry.says) != std::string::npos;
        });
        ASSERT_NE(it, problems.end()) << (problems.empty() ? "no problem" : problems[0].message);
        EXPECT_EQ(it->file, "scenes/T/puzzles.json");
        EXPECT_EQ(it->line, 3);
    }
}

TEST(PressOrderData, NoOrdersFieldIsReported) {
    Reports reports;
    game::readPressOrders(nullptr, kLocks, reports);
    ASSERT_EQ(reports.problems.size(), 1u);
    EXPECT_NE(reports.problems[0].message.find("field 'orders' needs"), std::string::npos);
}
