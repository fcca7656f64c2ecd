// One reading of an [x, y] pair for every place a file gives one: an object's "pos" in a
// scene file, a component's Vec2 field, and a position in the save. Each takes what a float
// holds and refuses the rest with the file's line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/reflect.hpp"
#include "engine/save_document.hpp"
#include "engine/scene_loader.hpp"

namespace pairtest {

class PairHolder : public engine::Component {
public:
    static constexpr const char* kTypeName = "PairHolder";
    engine::Vec2 offset;
    static void describe(engine::Describe<PairHolder>& d) { BIND_FIELD(d, offset); }
};
REGISTER_COMPONENT(PairHolder)

}  // namespace pairtest

namespace {

namespace fs = std::filesystem;

struct PairCase {
    const char* pair;
    bool taken;
};

const PairCase kPairs[] = {
    {"[1, 2]", true},
    {"[-3.4e38, 3.4e38]", true},  // the largest a float holds
    {"[1e39, 0]", false},
    {"[0, -1e39]", false},
    {"[1]", false},
    {"[1, \"2\"]", false},
};

class PairReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("maple-pairs-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "scenes/pairs");
        fs::create_directories(root_ / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }

    // One object per case, on line 2 + its index, with the pair as its "pos" and as a field.
    std::vector<std::string> sceneProblems() const {
        std::ofstream out(root_ / "scenes/pairs/scene.json");
        out << "{\"objects\": [\n";
        for (std::size_t i = 0; i < std::size(kPairs); ++i)
            out << (i ? ",\n" : "") << "{\"name\": \"O" << i << "\", \"pos\": " << kPairs[i].pair
                << ", \"components\": [{\"type\": \"PairHolder\", \"offset\": " << kPairs[i].pair << "}]}";
        out << "\n]}\n";
        out.close();
        std::vector<std::string> lines;
        for (const engine::SceneProblem& p : engine::SceneLoader(root_ / "scenes", root_ / "assets").check("pairs").problems)
            lines.push_back(p.str());
        return lines;
    }

    fs::path root_;
};

TEST_F(PairReaderTest, SceneFilesAndTheSaveTakeThePairsAFloatHolds) {
    std::vector<std::string> problems = sceneProblems();
    std::size_t refused = 0;
    for (std::size_t i = 0; i < std::size(kPairs); ++i) {
        const PairCase& c = kPairs[i];
        SCOPED_TRACE(c.pair);
        std::string at = "scenes/pairs/scene.json:" + std::to_string(i + 2) + ": ";
        auto reported = [&](const std::string& start) {
            return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(at + start); });
        };
        EXPECT_EQ(reported("\"pos\" needs [x, y]"), !c.taken);
        EXPECT_EQ(reported("field 'offset' needs [x, y]"), !c.taken);
        refused += c.taken ? 0 : 2;

        std::string save = std::string("{\"version\":1,\"keys\":[],\"scenes\":{\"S\":{\"O\":{\"active\":true,\"pos\":") + c.pair + "}}}}";
        auto read = engine::parseSaveDocument(save);
        ASSERT_TRUE(std::holds_alternative<engine::ReadSaveDocument>(read));
        EXPECT_EQ(std::get<engine::ReadSaveDocument>(read).dropped.empty(), c.taken);
    }
    EXPECT_EQ(problems.size(), refused) << "nothing else is wrong with the scene";
}

TEST_F(PairReaderTest, APairPastAFloatSaysWhatItMayHold) {
    std::vector<std::string> problems = sceneProblems();
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "scenes/pairs/scene.json:4: \"pos\" needs [x, y] of numbers from -3.4e38 to 3.4e38"),
              problems.end());
}

}  // namespace
