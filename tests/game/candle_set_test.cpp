// The puzzle data's candle set as the scene loader reads it: a good set binds, and each kind
// of bad entry is refused with its file and line.
#include "game/exploration/candle_set.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"
#include "tests/game/puzzle_data_fixture.hpp"

namespace {

const std::string kGoodSet = R"("candles": [0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1])";

// The set's table with these entries, one per line, the first on line 4 of the file.
std::string puzzleFile(const std::vector<std::string>& entries) {
    return gametest::puzzleFile("CandleSets", "sets", entries);
}

class CandleSetTest : public gametest::PuzzleDataTest {
protected:
    std::vector<engine::SceneProblem> load(const std::string& text) { return loadFile(text); }
};

struct BadSet {
    const char* name;
    std::string text;  // the whole file
    int line;          // where the problem is reported
    std::string says;
};

const BadSet kBadSets[] = {
    {"ThirteenCandles", puzzleFile({R"("candles": [0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1])"}), 4,
     "needs 14 values, one per candle, not 13"},
    {"AValueNeitherLitNorDark", puzzleFile({R"("candles": [0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 2, 0, 1, 1])"}), 4,
     "has candles 1 (burning) or 0 (dark); its set cannot hold 2"},
    {"AValueThatIsNotANumber", puzzleFile({R"("candles": [0, 1, 1, 0, 0, 1, 0, 1, 0, 0, true, 0, 1, 1])"}), 4,
     "its set cannot hold a"},
    {"NotAList", puzzleFile({R"("candles": "01100100101011")"}), 4, "needs a list of values, not"},
    {"EveryCandleLit", puzzleFile({R"("candles": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1])"}), 4,
     "must light some candles and leave some dark"},
    {"NoCandleLit", puzzleFile({R"("candles": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])"}), 4,
     "must light some candles and leave some dark"},
    {"NoSuchPuzzle", puzzleFile({kGoodSet, R"("lamps": [1, 0])"}), 5, "no candle set named 'lamps'"},
    {"NoTable", "{\"objects\": [\n  {\"name\": \"Puzzles\", \"components\": [{\"type\": \"CandleSets\"}]}\n]}\n", 2,
     "field 'sets' needs"},
};

}  // namespace

TEST_F(CandleSetTest, AGoodSetBindsEachCandle) {
    ASSERT_TRUE(load(puzzleFile({kGoodSet})).empty());
    auto* sets = scene_->findComponent<game::CandleSets>();
    ASSERT_NE(sets, nullptr);
    for (int i = 1; i <= 14; ++i) {
        bool inSet = i == 2 || i == 3 || i == 6 || i == 8 || i == 11 || i == 13 || i == 14;
        EXPECT_EQ(sets->burns(i), inSet) << "candle " << i;
    }
}

TEST_F(CandleSetTest, EachBadSetIsReportedWithItsFileAndLine) {
    for (const BadSet& bad : kBadSets) {
        SCOPED_TRACE(bad.name);
        std::vector<engine::SceneProblem> problems = load(bad.text);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].file, "scenes/T/puzzles.json");
        EXPECT_EQ(problems[0].line, bad.line);
        EXPECT_NE(problems[0].message.find(bad.says), std::string::npos) << problems[0].message;
        EXPECT_EQ(scene_, nullptr) << "the scene does not start";
    }
}

// Left out, the set is named as missing, at the table's line.
TEST_F(CandleSetTest, ATableWithoutTheSetIsRefused) {
    std::vector<engine::SceneProblem> problems = load(puzzleFile({R"("lamps": [1, 0])"}));
    auto missing = std::ranges::find_if(problems, [](const engine::SceneProblem& p) {
        return p.message.find("no set for candle set 'candles'") != std::string::npos;
    });
    ASSERT_NE(missing, problems.end());
    EXPECT_EQ(missing->line, 3);
    EXPECT_EQ(scene_, nullptr);
}
