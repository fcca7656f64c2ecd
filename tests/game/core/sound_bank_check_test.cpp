// A game scene whose controller carries too few sound sources is refused at load, with the
// file and line of the controller, rather than failing when the start-up binds the bank.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/scene_loader.hpp"

namespace {

TEST(SoundBankCheck, TooFewSourcesIsAProblemOfTheScene) {
    char tmpl[] = "/tmp/maple-bank-XXXXXX";
    std::filesystem::path root = mkdtemp(tmpl);
    std::filesystem::create_directories(root / "scenes" / "Tiny");
    std::filesystem::create_directories(root / "assets");
    std::ofstream(root / "scenes" / "Tiny" / "00_tiny.json") << "{\n"
                                                               "  \"objects\": [\n"
                                                               "    {\"name\": \"GameManager\", \"components\": [\n"
                                                               "      {\"type\": \"GameManager\"},\n"
                                                               "      {\"type\": \"AudioSource\"}\n"
                                                               "    ]}\n"
                                                               "  ]\n"
                                                               "}\n";
    engine::SceneLoader loader(root / "scenes", root / "assets");
    engine::SceneCheck check = loader.check("Tiny");
    bool found = false;
    for (const auto& p : check.problems)
        if (p.message == "GameManager's object carries 1 sound sources; the sound bank needs 25") {
            found = true;
            EXPECT_EQ(p.line, 4);
            EXPECT_EQ(p.file, "scenes/Tiny/00_tiny.json");
        }
    EXPECT_TRUE(found);
    std::filesystem::remove_all(root);
}

}  // namespace
