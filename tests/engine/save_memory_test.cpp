// Reading a save costs memory in proportion to it, whatever it holds: a child process opens
// the store on a save of nearly the 4 MiB the reader takes, and reports the most heap it held
// at once (tests/drivers/save_read_driver.cpp counts every allocation). A tree of the file's
// values would cost tens of bytes for every two-byte value; the store keeps only what it
// needs: the text while it reads, the document, and the writer's copy of it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "engine/save_document.hpp"
#include "engine/save_store.hpp"
#include "tests/platform/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Each save is made by repeating an entry until the file is just under the reader's limit.
constexpr std::size_t kTarget = engine::SaveStore::kMaxFileBytes - 4096;

std::string compactList(const char* head, const std::function<std::string(std::size_t)>& entry, const char* tail) {
    std::string text = head;
    for (std::size_t i = 0; text.size() + 64 < kTarget; ++i) text += (i ? "," : "") + entry(i);
    return text + tail;
}

// As the game writes it: laid out with tabs, progress keys and object states with positions.
std::string asTheGameWritesIt() {
    engine::SaveDocument doc;
    std::size_t bytes = 0;
    for (std::size_t i = 0; bytes < kTarget - 200; ++i) {
        if (i % 4 == 0) {
            doc.keys.insert("Gotprogress" + std::to_string(100000 + i));
            bytes += 22;
        } else {
            engine::Vec2 at{float(i % 700) - 350.5f, float(i % 1200) * 0.5f};
            doc.scenes["MAPLEATTIC"]["Roomobject" + std::to_string(100000 + i)] = {i % 3 != 0, i % 2 ? std::optional(at) : std::nullopt};
            bytes += i % 2 ? 95 : 50;
        }
    }
    std::string text = engine::toJson(doc);
    while (text.size() > engine::SaveStore::kMaxFileBytes) {
        doc.keys.erase(std::prev(doc.keys.end()));
        text = engine::toJson(doc);
    }
    return text;
}

struct SaveShape {
    const char* name;
    std::function<std::string()> make;
};

class SaveReadMemory : public ::testing::TestWithParam<SaveShape> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-memory-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A small multiple of the file: the text while it is read, the document and the writer's
// copy of it take it all (from about 4 times the file as the game writes it to about 10
// times for a file of nothing but short keys). A tree of the values took up to 75 times.
constexpr double kMaxTimesTheFile = 12;

TEST_P(SaveReadMemory, PeaksAtASmallMultipleOfTheFile) {
    const std::string text = GetParam().make();
    ASSERT_LE(text.size(), engine::SaveStore::kMaxFileBytes);
    ASSERT_GT(text.size(), engine::SaveStore::kMaxFileBytes / 2);
    std::ofstream(dir_ / engine::SaveStore::kFileName, std::ios::binary) << text;

    testchild::Child reader({MAPLE_SAVE_READ_DRIVER, dir_.string()}, dir_ / "stderr.txt");
    ASSERT_TRUE(reader.spawned());
    auto line = reader.nextLine(milliseconds(120000));
    ASSERT_TRUE(line) << "the reader reported nothing";
    long long peak = 0;
    std::size_t keys = 0;
    ASSERT_EQ(std::sscanf(line->c_str(), "peak %lld keys %zu", &peak, &keys), 2) << *line;
    std::cout << GetParam().name << ": " << peak << " bytes at the peak for a file of " << text.size() << "\n";
    EXPECT_LE(double(peak), kMaxTimesTheFile * double(text.size()))
        << "peak " << peak << " bytes for a file of " << text.size() << " (" << double(peak) / double(text.size()) << " times)";
    EXPECT_FALSE(fs::exists(dir_ / (std::string(engine::SaveStore::kFileName) + ".broken"))) << "the file read whole";
    EXPECT_GT(keys, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SaveReadMemory,
    ::testing::Values(
        SaveShape{"AsTheGameWritesIt", asTheGameWritesIt},
        SaveShape{"ManyShortKeys",
                  [] {
                      return compactList(R"({"version":1,"scenes":{},"keys":[)",
                                         [](std::size_t i) { return "\"G" + std::to_string(i) + "\""; }, "]}");
                  }},
        SaveShape{"ManyObjects",
                  [] {
                      return compactList(R"({"version":1,"keys":["Gota"],"scenes":{"S":{)",
                                         [](std::size_t i) {
                                             return "\"o" + std::to_string(i) + "\":{\"active\":true,\"pos\":[1.5,2]}";
                                         },
                                         "}}}");
                  }},
        SaveShape{"ALongListTheGameDoesNotKnow",
                  [] {
                      return compactList(R"({"version":1,"keys":["Gota"],"scenes":{},"later":[)",
                                         [](std::size_t) { return std::string("0"); }, "]}");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
