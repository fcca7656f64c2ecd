// The save file's bytes. The save is written by the engine's own JSON writer; saves written
// before came from a general JSON library laid out with one tab per level, and a save must
// not change a byte because of who wrote it: the same document gives the same file.
#include "engine/save_document.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A float as the game saves it: its shortest decimal, read as a double.
double savedNumber(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
    *end = '\0';
    double d = std::strtod(buf, nullptr);
    return static_cast<float>(d) == f ? d : double(f);
}

// The document as that library writes it, with what it does to bytes that are not UTF-8.
std::string libraryBytes(const SaveDocument& doc) {
    Json root = Json::object();
    root["version"] = SaveDocument::kVersion;
    root["keys"] = Json::array();
    for (const auto& key : doc.keys) root["keys"].push_back(key);
    root["scenes"] = Json::object();
    for (const auto& [scene, states] : doc.scenes) {
        Json objects = Json::object();
        for (const auto& [name, state] : states) {
            Json o = {{"active", state.active}};
            if (state.position) o["pos"] = {savedNumber(state.position->x), savedNumber(state.position->y)};
            objects[name] = o;
        }
        root["scenes"][scene] = objects;
    }
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

TEST(SaveDocumentBytes, NamesAreWrittenAsBefore) {
    // Control characters other than the short escapes are left out: the engine writes their
    // \u escapes in capitals, which read back the same.
    const std::string names[] = {
        "Door", "引き出し", "say \"hi\"", "back\\slash", "two\nlines\tand\ra\bb\fc", "a/b", "🍁 maple",
        "stray \x80 byte", "cut \xE5\xB1", "lead \xC3 then ascii", "overlong \xC0\xAF", "\xE0\x80\xAF",
        "surrogate \xED\xA0\x80", "past \xF4\x90\x80\x80", "\xF5\xFF", "\xF0\x9F\x8D", "\xF0\x9F\x8D\x81\xF0",
    };
    SaveDocument doc;
    for (const std::string& name : names) {
        doc.keys.insert("Got" + name);
        doc.scenes["Scene " + name][name] = ObjectState{true, std::nullopt};
    }
    EXPECT_EQ(toJson(doc), libraryBytes(doc));
}

TEST(SaveDocumentBytes, RandomNamesAreWrittenAsBefore) {
    std::mt19937 rng(7);
    const unsigned char pool[] = {'a', 'Z', '0', ' ', '"', '\\', '\n', '\t', 0x80, 0xBF, 0xC2, 0xC3, 0xE0, 0xE5,
                                  0xED, 0xF0, 0xF4, 0xF5, 0xA0, 0x9F, 0x90, 0x8F};
    SaveDocument doc;
    for (int i = 0; i < 4000; ++i) {
        std::string name;
        for (int n = int(rng() % 6) + 1; n > 0; --n) name += char(pool[rng() % sizeof pool]);
        doc.scenes["S"]["o" + std::to_string(i) + name] = ObjectState{i % 2 == 0, std::nullopt};
    }
    EXPECT_EQ(toJson(doc), libraryBytes(doc));
}

SaveDocument withPositions(const std::vector<float>& values) {
    SaveDocument doc;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        doc.scenes["S"]["o" + std::to_string(i)] = ObjectState{true, Vec2{values[i], values[i + 1]}};
    return doc;
}

void expectSameBytes(const std::string& ours, const std::string& theirs) {
    EXPECT_TRUE(ours == theirs);
    auto at = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end());
    if (at.first != ours.end()) {
        std::size_t from = std::size_t(at.first - ours.begin());
        from = from > 80 ? from - 80 : 0;
        ADD_FAILURE() << "first difference:\n" << ours.substr(from, 120) << "\n---\n" << theirs.substr(from, 120);
    }
}

// Positions on the canvas's grid (whole units, tenths, halves) and across magnitudes.
TEST(SaveDocumentBytes, PositionsAreWrittenAsBefore) {
    std::vector<float> values = {0.0f, -0.0f, 1, -4, 300, 12.3f, -40.5f, 0.1f, 1e-4f, 1.5e-5f, 123456.7f, 1e15f, 1e16f,
                                 3e20f, 16777216, 1234567.0f, 2.5e-7f, -720, 1280, 0.05f};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> canvas(-2000, 2000);
    for (int i = 0; i < 4000; ++i) values.push_back(std::round(canvas(rng) * 10) / 10);
    for (int i = 0; i < 2000; ++i) values.push_back(std::round(canvas(rng) * 2) / 2);
    const SaveDocument doc = withPositions(values);
    expectSameBytes(toJson(doc), libraryBytes(doc));
}

// Any other float (a dragged piece) is written as the shortest digits that read back as the
// very same number; the library now and then wrote 17 digits for it (246.03613000000001).
TEST(SaveDocumentBytes, AnyPositionReadsBackAsTheSameNumberInNoMoreDigits) {
    std::vector<float> values = {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::max(), 246.03613f};
    std::mt19937 rng(13);
    std::uniform_real_distribution<float> canvas(-2000, 2000);
    for (int i = 0; i < 3000; ++i) values.push_back(canvas(rng));
    for (int i = 0; i < 3000; ++i) {
        std::uint32_t bits = std::uint32_t(rng());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    const SaveDocument doc = withPositions(values);
    const std::string ours = toJson(doc), theirs = libraryBytes(doc);
    EXPECT_LE(ours.size(), theirs.size());
    const Json a = Json::parse(ours), b = Json::parse(theirs);
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const std::string name = "o" + std::to_string(i);
        const Json& pos = a["scenes"]["S"][name]["pos"];
        ASSERT_EQ(pos, b["scenes"]["S"][name]["pos"]) << name;
        EXPECT_EQ(float(pos[0].get<double>()), values[i]) << name;
        EXPECT_EQ(float(pos[1].get<double>()), values[i + 1]) << name;
    }
}

}  // namespace
}  // namespace engine
