// Tap targets a finger can hit: the scene check names every control whose tap area is under 88
// canvas units on its short side, with the file and line, and a small-looking control with a
// larger invisible target around it passes. In a file whose objects are all drawn such a control
// is a fault that fails the check; in a file still holding blockout objects it is a warning.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"

namespace {

namespace fs = std::filesystem;

class TapAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "scenes/Taps");
        fs::create_directories(dir / "assets");
    }
    void TearDown() override { fs::remove_all(dir); }

    engine::SceneCheck check(const std::string& objects, bool finished) {
        // An unfinished file keeps one placeholder shape, last, so the lines above stay put.
        std::string rest = finished ? "" : ",\n{\"name\": \"Placeholder\", \"blockout\": true}";
        std::ofstream(dir / "scenes/Taps/10_controls.json") << "{\"objects\": [\n" << objects << rest << "\n]}\n";
        return engine::SceneLoader(dir / "scenes", dir / "assets").check("Taps");
    }

    // The process id keeps test processes that run side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("maple-taps-" + std::to_string(::getpid()));
};

TEST_F(TapAreaTest, WarnsAboutEachSmallControlWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::string objects;
        std::vector<std::string> warned;  // "line: name"
    };
    const std::string image = R"({"type": "Image", "color": "#806040"})";
    const std::string clear = R"({"type": "Image", "color": "#00000000"})";
    const std::string button = R"({"type": "Button"})";
    const Case cases[] = {
        {"a finger-sized button", R"({"name": "Big", "size": [88, 120], "components": [)" + image + "," + button + "]}", {}},
        {"too narrow", R"({"name": "Thin", "size": [87, 300], "components": [)" + image + "," + button + "]}",
         {"2: Thin"}},
        {"too low, on the second line", "{\"name\": \"Ok\", \"size\": [100, 100], \"components\": [" + image + "," +
                                            button + "]},\n" + R"({"name": "Flat", "size": [300, 40], "components": [)" +
                                            image + "," + button + "]}",
         {"3: Flat"}},
        {"a toggle counts as a control",
         R"({"name": "Box", "size": [60, 60], "components": [)" + image + R"(, {"type": "Toggle"}]})", {"2: Box"}},
        {"a larger invisible area around a small picture",
         R"({"name": "Gear", "size": [120, 120], "components": [)" + clear + "," + button +
             R"(], "children": [{"name": "GearPicture", "size": [48, 48], "components": [)" + image + "]}]}",
         {}},
        {"a small picture on a control without a target of its own",
         R"({"name": "Dot", "size": [200, 200], "components": [)" + button +
             R"(], "children": [{"name": "DotPicture", "size": [48, 48], "components": [)" + image + "]}]}",
         {"2: Dot"}},
        {"a child control's own area does not count for its parent",
         R"({"name": "Outer", "size": [40, 40], "components": [)" + image + "," + button +
             R"(], "children": [{"name": "Inner", "size": [200, 200], "components": [)" + image + "," + button + "]}]}",
         {"2: Outer"}},
        {"nothing to tap is no control", R"({"name": "Ghost", "size": [10, 10], "components": [)" + button + "]}", {}},
    };
    for (bool finished : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (finished ? ", in a finished file" : ", in a blockout file"));
            engine::SceneCheck result = check(c.objects, finished);
            // What a blockout file only warns about, a finished file counts as its problems.
            const auto& named = finished ? result.problems : result.warnings;
            const auto& other = finished ? result.warnings : result.problems;
            ASSERT_EQ(other.size(), 0u) << other[0].str();
            std::vector<std::string> warned;
            for (auto& w : named) {
                EXPECT_EQ(w.file, "scenes/Taps/10_controls.json");
                EXPECT_NE(w.message.find("88"), std::string::npos) << w.message;
                warned.push_back(std::to_string(w.line) + ": " + w.message.substr(w.message.find('\'') + 1,
                                                                                  w.message.find('\'', w.message.find('\'') + 1) -
                                                                                      w.message.find('\'') - 1));
            }
            EXPECT_EQ(warned, c.warned);
        }
    }
}

}  // namespace
