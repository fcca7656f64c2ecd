// One game per save folder, with real processes: a second game started on a folder that a
// running game holds writes nothing there (no save, no log), says why and ends; once the
// first game is gone, even by a kill, the folder is free again and nothing was lost.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/save_document.hpp"
#include "engine/save_store.hpp"
#include "platform/log_file.hpp"
#include "platform/save_folder_lock.hpp"
#include "tests/platform/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testchild::Child;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

engine::KeySet keysIn(const fs::path& saveFile) {
    auto read = engine::parseSaveDocument(readText(saveFile));
    auto* doc = std::get_if<engine::ReadSaveDocument>(&read);
    return doc ? doc->doc.keys : engine::KeySet{};
}

// How wide a line is in a fixed-width font: a CJK character takes two columns.
int displayColumns(const std::string& utf8) {
    int columns = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

class SaveFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // A second window must not wait for a click on a real display.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path save() const { return dir_ / "save"; }
    fs::path saveFile() const { return save() / engine::SaveStore::kFileName; }
    fs::path errors() const { return dir_ / "stderr.txt"; }

    // A game that sets a new key every frame until it is killed.
    std::vector<std::string> driver() const {
        const fs::path data = fs::path(MAPLE_SOURCE_DIR) / "tests" / "data";
        return {MAPLE_PROGRESS_DRIVER, "--save-dir", save().string(), "--scene", "HarnessTest", "--report-fd", "3",
                "--seed", "1", "--scenes", (data / "scenes").string(), "--assets", (data / "assets").string()};
    }

    // The game's own scene played headless on the folder: its start-up sets "Gotgamestart".
    std::optional<int> playHeadless() {
        const fs::path script = dir_ / "start.maple";
        std::ofstream(script) << "scene MAPLEATTIC\nwait 0.1\n";
        Child game({MAPLE_GAME_BINARY, "--headless", "--save-dir", save().string(), "--script", script.string()}, errors());
        return game.wait(milliseconds(120000));
    }

    fs::path dir_;
};

TEST_F(SaveFolderLockTest, SecondHeadlessGameWritesNothingAndTheFirstLosesNoKey) {
    Child first(driver(), errors());
    ASSERT_TRUE(first.spawned());
    ASSERT_EQ(first.nextLine(milliseconds(60000)), "start clean") << readText(errors());
    // Wait until the first game has made its progress durable a few times.
    for (int durable = 0; durable < 3;) {
        auto line = first.nextLine(milliseconds(60000));
        ASSERT_TRUE(line) << readText(errors());
        durable += line->starts_with("durable ");
    }

    EXPECT_EQ(playHeadless(), 1);
    const std::string said = readText(errors());
    EXPECT_NE(said.find("already running on the save folder " + save().string()), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(save() / platform::LogFile::kFileName)) << "the second game wrote its log there";

    first.kill();
    const auto kept = keysIn(saveFile());
    ASSERT_TRUE(kept.contains("Gotrun1")) << readText(saveFile()).substr(0, 400);
    EXPECT_FALSE(kept.contains("Gotgamestart")) << "the second game saved over the first";

    // The kill left no stale lock: the next game starts, keeping everything the first saved.
    EXPECT_EQ(playHeadless(), 0) << readText(errors());
    const auto after = keysIn(saveFile());
    EXPECT_TRUE(after.contains("Gotgamestart"));
    for (const std::string& key : kept) EXPECT_TRUE(after.contains(key)) << key;
}

TEST_F(SaveFolderLockTest, SecondWindowSaysWhyInBothLanguagesAndQuits) {
    platform::SaveFolderLock::Taken held = platform::SaveFolderLock::take(save());
    ASSERT_TRUE(held.lock) << held.error;

    Child window({MAPLE_GAME_BINARY, "--save-dir", save().string()}, errors());
    ASSERT_TRUE(window.spawned());
    EXPECT_EQ(window.wait(milliseconds(60000)), 1) << "the second window should quit at once";
    const std::string said = readText(errors());
    EXPECT_NE(said.find("already running on the save folder " + save().string()), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(save() / platform::LogFile::kFileName));
    EXPECT_FALSE(fs::exists(saveFile()));
    // What the window shows.
    const std::string shown = platform::secondGameMessage(save());
    std::string joined;
    for (char c : shown) {
        if (c != '\n') joined += c;
        else if (!joined.empty() && static_cast<unsigned char>(joined.back()) < 0x80) joined += ' ';
    }
    EXPECT_NE(joined.find("already running on this save folder"), std::string::npos) << shown;
    EXPECT_NE(joined.find("\u3059\u3067\u306b\u3053\u306e\u30bb\u30fc\u30d6\u30d5\u30a9\u30eb\u30c0\u3067\u8d77\u52d5"),
              std::string::npos)
        << shown;
    // The X11 message box breaks lines only where the text does: a long line runs off both
    // sides of a narrow screen, so each line but the folder's own fits a phone-wide box.
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
        if (line == save().string()) continue;
        EXPECT_LE(displayColumns(line), 44) << line;
    }
}

// Within one process the folder's lock is one: a restart, or a second store in a test, gets
// it again; and it goes with the last holder.
TEST_F(SaveFolderLockTest, OneProcessSharesItsLockAndFreesItWithTheLastHolder) {
    auto a = platform::SaveFolderLock::take(save());
    auto b = platform::SaveFolderLock::take(save() / ".");
    ASSERT_TRUE(a.lock) << a.error;
    EXPECT_EQ(a.lock, b.lock);
    EXPECT_FALSE(b.busy);
    a.lock.reset();
    b.lock.reset();
    Child game(driver(), errors());
    EXPECT_EQ(game.nextLine(milliseconds(60000)), "start clean") << readText(errors());
}

// Temp files a killed game left are removed once the folder is ours; nothing else is.
TEST_F(SaveFolderLockTest, TempFilesLeftByKilledGamesAreRemoved) {
    fs::create_directories(save());
    const std::vector<std::string> left = {"SaveFile.es3.4242.tmp", "SaveFile.es3.tmp"};
    const std::vector<std::string> kept = {"SaveFile.es3", "SaveFile.es3.broken-20260101-120000", "notes.tmp"};
    for (const auto& name : left) std::ofstream(save() / name) << "{\"version\":1,\"ke";
    for (const auto& name : kept) std::ofstream(save() / name) << "kept";
    auto taken = platform::SaveFolderLock::take(save());
    ASSERT_TRUE(taken.lock) << taken.error;
    for (const auto& name : left) EXPECT_FALSE(fs::exists(save() / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(readText(save() / name), "kept") << name;
}

}  // namespace
