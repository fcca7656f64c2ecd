// The puzzle data's dial-lock targets as the scene loader reads them: a good set binds, and
// each kind of bad entry is refused with its file and line.
#include "game/exploration/dial_lock_targets.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"
#include "tests/game/puzzle_data_fixture.hpp"

namespace {

// One target per line, the first on line 4 of the file.
const std::vector<std::string> kGoodTargets = {
    R"("CA": [1, 0, 0, 1, 1, 0, 1, 0])",
    R"("FR": [4, 1, 7, 2, 5, 0])",
    R"("PA": [19, 14, 12, 0, 19, 25])",
    R"("LI": [1, 0, 2, 2, 1, 0, 0, 2, 1])",
    R"("BA": [1, 0, 3, 9])",
    R"("DR": [3, 17, 4, 0, 12])",
    R"("G": [1, 6, 11])",
    R"("GGB": [1, 0, 0, 1, 0, 1, 1, 0])",
    R"("CR": [2, 0, 3, 1, 2])",
    R"("SP": [1, 3, 0, 0, 2, 1])",
    R"("CK": [6, 0, 3, 8, 1, 5])",
    R"("GF": [3, 1, 1, 0, 2])",
};

std::string puzzleFile(const std::vector<std::string>& targets) {
    return gametest::puzzleFile("DialLockTargets", "targets", targets);
}

class DialLockTargetsTest : public gametest::PuzzleDataTest {
protected:
    std::vector<engine::SceneProblem> load(const std::vector<std::string>& targets) { return loadFile(puzzleFile(targets)); }
};

// One row of the refusal table: a single edit to the good targets, and the one problem that edit
// must cause.
struct BadEntry {
    const char* name;
    int replace;  // which target line to change (-1: none), or to drop when `with` is empty
    std::string with;
    bool append;  // add `with` as a line of its own after the others instead
    int line;     // where the problem is reported
    // Matched as a part of the message, so a row can leave out wording it does not care about.
    std::string says;
};

const BadEntry kBadEntries[] = {
    {"TooFewDials", 0, R"("CA": [1, 0, 1])", false, 4, "dial lock 'CA' needs 8 values, one per dial, not 3"},
    {"ValuePastTheLastPicture", 1, R"("FR": [4, 1, 7, 2, 5, 9])", false, 5,
     "has pictures 0 to 8; its target cannot hold 9"},
    {"NegativeValue", 4, R"("BA": [-1, 0, 3, 9])", false, 8, "its target cannot hold -1"},
    {"NotAWholeNumber", 6, R"("G": [1, 6.5, 11])", false, 10, "its target cannot hold 6.5"},
    {"NotAList", 4, R"("BA": "1039")", false, 8, "the target of dial lock 'BA' needs a list of values, not"},
    {"NoSuchLock", -1, R"("XY": [1, 2])", true, 16, "no dial lock named 'XY'"},
    {"TheSameLockTwice", -1, R"("CA": [1, 1, 1, 1, 1, 1, 1, 1])", true, 16, "duplicate key 'CA' (first on line 4)"},
    {"ALockLeftOut", 11, "", false, 3, "no target for dial lock 'GF'"},
};

}  // namespace

TEST_F(DialLockTargetsTest, AGoodSetBindsEveryLocksTarget) {
    // Stops here if the set was refused, since the next line needs a loaded scene.
    ASSERT_TRUE(load(kGoodTargets).empty());
    auto* targets = scene_->findComponent<game::DialLockTargets>();
    ASSERT_NE(targets, nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(targets->target("PA"), (std::vector<int>{19, 14, 12, 0, 19, 25}));
    EXPECT_EQ(targets->target("G"), (std::vector<int>{1, 6, 11}));
}

TEST_F(DialLockTargetsTest, EachBadEntryIsReportedWithItsFileAndLine) {
    for (const BadEntry& bad : kBadEntries) {
        SCOPED_TRACE(bad.name);
        // A fresh copy for each row, so that one row's edit cannot add a second problem to the
        // next.
        std::vector<std::string> targets = kGoodTargets;
        // Must be tested first: the appended rows carry -1 in `replace`, which would index before
        // the start of the list in the last branch.
        if (bad.append)
            targets.push_back(bad.with);
        else if (bad.with.empty())
            targets.erase(targets.begin() + bad.replace);
        else
            targets[bad.replace] = bad.with;
        std::vector<engine::SceneProblem> problems = load(targets);
        // Exactly one problem, so the edit sets off no follow-on reports. A failure here ends the
        // whole test, leaving later rows unchecked, but it also keeps problems[0] from being read
        // when the list is empty.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, "scenes/T/puzzles.json");
        EXPECT_EQ(problems[0].line, bad.line);
        EXPECT_NE(problems[0].message.find(bad.says), std::string::npos) << problems[0].message;
        EXPECT_EQ(scene_, nullptr) << "the scene does not start";
    }
}

TEST_F(DialLockTargetsTest, NoTargetsAtAllIsReported) {
    std::ofstream(root_ / "scenes" / "T" / "puzzles.json")
        << "{\"objects\": [\n  {\"name\": \"Puzzles\", \"components\": [{\"type\": \"DialLockTargets\"}]}\n]}\n";
    engine::SceneLoader loader(root_ / "scenes", root_ / "assets");
    // Collects what the loader reports; the null result alone would not tell why the load was
    // refused.
    std::vector<engine::SceneProblem> problems;
    EXPECT_EQ(loader.load(nullptr, "T", problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_NE(problems[0].message.find("field 'targets' needs"), std::string::npos) << problems[0].message;
}
