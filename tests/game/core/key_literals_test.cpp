// A misspelt key reads as missing and fails silently in play, so every key literal in the
// game's code must be one the game knows. The scanner is shown on small texts first: what it
// takes as a key, what it leaves, and the line it names.
#include "tests/game/core/key_literals.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using gametest::KeyLiteral;

struct Text {
    const char* name;
    const char* source;
    std::vector<std::pair<int, std::string>> keys;  // line and text of each literal taken as a key
};

const Text kTexts[] = {
    {"MisspeltKeyInACheck", "void f() {\n    if (has(\"Gotfrid\")) play(Click);\n}\n", {{2, "Gotfrid"}}},
    {"KeyBeingSet", "setKey(\"Gotfried\");", {{1, "Gotfried"}}},
    {"LowerCaseStillLooksLikeAKey", "bool x = g.has(\"gotfried\");", {{1, "gotfried"}}},
    {"KeyNamedInAConstant", "constexpr const char* kSeen = \"Gotopening\";", {{1, "Gotopening"}}},
    {"AnyNameInAKeyPlace", "if (has(\"Fried\")) {}\nsave().load(\"fried\", false);", {{1, "Fried"}, {2, "fried"}}},
    {"TableFields", ".gate = {\"Gotcabilock\", \"Fried\"},\n.key = \"Cabilock\",\n.restartBarredBy = \"perfume\"",
     {{1, "Gotcabilock"}, {1, "Fried"}, {2, "Cabilock"}, {3, "perfume"}}},
    {"OtherTextsAreNoKeys", "logInfo(\"step1 true\");\nshow(\"Got it!\");\nd.field(\"Roomfridge\", &GameManager::Roomfridge);\n", {}},
    {"HasOfSomethingElse", "bool c = hash(\"Fried\");", {}},
    {"CommentsAreSkipped", "// if (has(\"Gotfrid\"))\n/* setKey(\"Gotfrid\");\n */ setKey(\"Gotfish\");",
     {{3, "Gotfish"}}},
    {"EscapedQuotesAndCharacters", "logInfo(\"say \\\"has(\\\"\");\nchar q = '\"'; has(\"Gotfish\");",
     {{2, "Gotfish"}}},
    {"RawStringsAreOneLiteral", "auto t = R\"(has(\"Gotfrid\"))\";\nhas(\"Gotfish\");", {{2, "Gotfish"}}},
};

}  // namespace

TEST(KeyLiterals, TheScannerTakesWhatStandsAsAKey) {
    for (const Text& t : kTexts) {
        SCOPED_TRACE(t.name);
        std::vector<std::pair<int, std::string>> found;
        for (const KeyLiteral& k : gametest::keyLiterals(t.source)) found.emplace_back(k.line, k.text);
        EXPECT_EQ(found, t.keys);
    }
}

// The whole check on a small copy of the game's folder: the misspelling is named with its
// file and line, a known key and the same name in a comment are not.
TEST(KeyLiterals, AMisspeltKeyInTheGameIsNamedWithItsFileAndLine) {
    char tmpl[] = "/tmp/maple-keys-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::create_directories(root / "game" / "areas");
    std::ofstream(root / "game" / "areas" / "kitchen.cpp")
        << "// \"Gotfrid\" in a comment\nvoid GameManager::Pushgettray() {\n    bool fried = has(\"Gotfrid\");\n"
           "    setKey(\"Gotfried\");\n}\n";
    std::ofstream(root / "game" / "areas" / "notes.txt") << "has(\"Gotfrid\")\n";
    std::vector<std::string> unknown = gametest::unknownKeyLiterals(root);
    fs::remove_all(root);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].substr(0, unknown[0].find(" is")), "game/areas/kitchen.cpp:3: \"Gotfrid\"");
}

TEST(KeyLiterals, EveryKeyInTheGameIsOneItKnows) {
    fs::path source = MAPLE_SOURCE_DIR;
    for (const std::string& problem : gametest::unknownKeyLiterals(source)) ADD_FAILURE() << problem;
}

// The scan sees the keys where the game really writes them, so the check above is not empty.
TEST(KeyLiterals, TheScanFindsTheGamesOwnKeys) {
    std::ifstream in(fs::path(MAPLE_SOURCE_DIR) / "game" / "exploration" / "dial_locks.cpp");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> found;
    for (const KeyLiteral& k : gametest::keyLiterals(text)) found.push_back(k.text);
    for (const char* key : {"Goteyeliner", "Gotcabilock", "Gotclean", "Gotclockwall", "Gotgiftlock"})
        EXPECT_NE(std::ranges::find(found, key), found.end()) << key;
}
