// The scene check's tap-size rule on the house itself: a control too small for a finger,
// planted in any scene file whose objects are all drawn, fails the check with that file and
// line; planted in a file still in blockout it is only a warning. Which files count as finished
// is read from the files themselves, so a newly finished area needs no registering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"

namespace gametest {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Planted {
    std::string file;  // as the check names it, "scenes/MAPLEATTIC/x.json"
    int line = 0;
    bool finished = false;
};

// A copy of the house's scene files with a 40 x 40 knob planted first in every file's list.
class PlantedKnobs : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("maple-tap-size-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(MAPLE_SOURCE_DIR) / "scenes", root_ / "scenes", fs::copy_options::recursive);
        for (auto& e : fs::directory_iterator(root_ / "scenes" / "MAPLEATTIC")) plant(e.path());
    }
    void TearDown() override { fs::remove_all(root_); }

    void plant(const fs::path& file) {
        std::string text = readAll(file);
        const std::string list = "\"objects\": [";
        std::size_t at = text.find(list);
        ASSERT_NE(at, std::string::npos) << file;
        at += list.size();
        Planted p;
        p.file = "scenes/MAPLEATTIC/" + file.filename().string();
        p.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        p.finished = text.find("\"blockout\": true") == std::string::npos;
        std::string knob = "{\"name\": \"PlantedKnob" + std::to_string(planted_.size()) +
                           "\", \"size\": [40, 40], \"components\": [{\"type\": \"Image\", \"color\": \"#000000\"}, "
                           "{\"type\": \"Button\", \"onClick\": \"GameManager.Pushtobell\"}]}, ";
        text.insert(at, knob);
        std::ofstream(file, std::ios::binary) << text;
        planted_.push_back(p);
    }

    static bool names(const std::vector<engine::SceneProblem>& list, const Planted& p) {
        for (auto& q : list)
            if (q.file == p.file && q.line == p.line && q.message.find("PlantedKnob") != std::string::npos) return true;
        return false;
    }

    fs::path root_;
    std::vector<Planted> planted_;
};

TEST_F(PlantedKnobs, FailInEveryFinishedFileAndWarnInBlockout) {
    engine::SceneLoader loader(root_ / "scenes", fs::path(MAPLE_SOURCE_DIR) / "assets");
    engine::SceneCheck check = loader.check("MAPLEATTIC");
    int finished = 0;
    for (const Planted& p : planted_) {
        finished += p.finished ? 1 : 0;
        if (p.finished) {
            EXPECT_TRUE(names(check.problems, p)) << p.file << ": a knob too small for a finger passes a finished file";
            EXPECT_FALSE(names(check.warnings, p)) << p.file;
        } else {
            EXPECT_TRUE(names(check.warnings, p)) << p.file << ": a knob in a blockout file is not warned about";
            EXPECT_FALSE(names(check.problems, p)) << p.file;
        }
    }
    // The kitchen, the pantry, the bathroom and the elevator are drawn, so they count as finished.
    EXPECT_GT(finished, 0);
    for (const char* area : {"34_kitchen.json", "35_pantry.json", "36_bathroom.json", "37_elevator.json"}) {
        bool found = false;
        for (const Planted& p : planted_)
            if (p.file.ends_with(area)) found = p.finished;
        EXPECT_TRUE(found) << area << " counts as unfinished";
    }
}

}  // namespace
}  // namespace gametest
