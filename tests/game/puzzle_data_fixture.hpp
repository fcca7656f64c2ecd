#pragma once
// One puzzle-data file in a scratch scene folder, loaded as the game loads its own, for the tests
// of each kind of puzzle data (dial targets, candle sets): a good table binds, a bad entry is
// refused with its file and line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_loader.hpp"

namespace gametest {

// A puzzle-data file holding one component of `type` whose table `field` has these entries, one
// per line, the first on line 4 of the file.
inline std::string puzzleFile(const std::string& type, const std::string& field, const std::vector<std::string>& entries) {
    std::string text = "{\n  \"objects\": [\n    {\"name\": \"Puzzles\", \"components\": [{\"type\": \"" + type + "\", \"" +
                       field + "\": {\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += "      " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    return text + "    }}]}\n  ]\n}\n";
}

class PuzzleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/maple-puzzles-XXXXXX";
        root_ = mkdtemp(tmpl);
        std::filesystem::create_directories(root_ / "scenes" / "T");
        std::filesystem::create_directories(root_ / "assets");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // Writes the scene's one file and loads it; the scene, if it starts, stays in scene_.
    std::vector<engine::SceneProblem> loadFile(const std::string& text) {
        std::ofstream(root_ / "scenes" / "T" / "puzzles.json") << text;
        engine::SceneLoader loader(root_ / "scenes", root_ / "assets");
        std::vector<engine::SceneProblem> problems;
        scene_ = loader.load(nullptr, "T", problems);
        return problems;
    }
    std::filesystem::path root_;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace gametest
