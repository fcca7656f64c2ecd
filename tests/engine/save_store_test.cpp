#include "engine/save_store.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The steps a save can fail at, as the disk would make them fail.
enum class Fault { None, WriteTemp, ShortWrite, FsyncTemp, Rename, SyncDir, Remove, Read };

// The real file system with one chosen step failing, and a gate that holds the writer inside
// a write so that tests can queue work behind it.
class FaultyFileSystem final : public FileSystem {
public:
    void failNext(Fault fault, int times = 1) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
        remaining_ = times;
    }
    void holdWrites() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        changed_.notify_all();
    }

    bool exists(const fs::path& p) override { return real_->exists(p); }
    bool createDirectories(const fs::path& dir, std::string& error) override {
        return real_->createDirectories(dir, error);
    }
    std::optional<std::string> readFile(const fs::path& p, std::string& error) override {
        if (take(Fault::Read)) {
            error = "read: Input/output error";
            return std::nullopt;
        }
        return real_->readFile(p, error);
    }
    // A failing write still leaves what reached the disk: nothing, half, or all of it.
    bool writeFileSynced(const fs::path& p, std::string_view data, std::string& error) override {
        waitWhileHeld();
        if (take(Fault::WriteTemp)) return writeThenFail(p, "", "write: Input/output error", error);
        if (take(Fault::ShortWrite)) {
            return writeThenFail(p, data.substr(0, data.size() / 2), "write: No space left on device", error);
        }
        if (take(Fault::FsyncTemp)) return writeThenFail(p, data, "fsync: Input/output error", error);
        return real_->writeFileSynced(p, data, error);
    }
    bool rename(const fs::path& from, const fs::path& to, std::string& error) override {
        if (take(Fault::Rename)) return fail(error, "rename: Permission denied");
        return real_->rename(from, to, error);
    }
    bool syncDirectory(const fs::path& dir, std::string& error) override {
        if (take(Fault::SyncDir)) return fail(error, "fsync folder: Input/output error");
        return real_->syncDirectory(dir, error);
    }
    bool remove(const fs::path& p, std::string& error) override {
        if (take(Fault::Remove)) return fail(error, "unlink: Permission denied");
        return real_->remove(p, error);
    }

private:
    static bool fail(std::string& error, const char* why) {
        error = why;
        return false;
    }
    bool writeThenFail(const fs::path& p, std::string_view written, const char* why, std::string& error) {
        real_->writeFileSynced(p, written, error);
        return fail(error, why);
    }
    bool take(Fault f) {
        std::lock_guard lock(mutex_);
        if (fault_ != f || remaining_ == 0) return false;
        --remaining_;
        return true;
    }
    void waitWhileHeld() {
        std::unique_lock lock(mutex_);
        held_ = hold_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !hold_; });
        held_ = false;
    }

    std::unique_ptr<FileSystem> real_ = makePosixFileSystem();
    std::mutex mutex_;
    std::condition_variable changed_;
    Fault fault_ = Fault::None;
    int remaining_ = 0;
    bool hold_ = false, held_ = false;
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<SaveStore> openStore() {
        auto store = std::make_unique<SaveStore>(dir_, files_);
        store->open();
        return store;
    }
    fs::path file() const { return dir_ / SaveStore::kFileName; }
    fs::path temp() const { return dir_ / "SaveFile.es3.tmp"; }
    nlohmann::json onDisk() const { return nlohmann::json::parse(readText(file())); }
    std::vector<std::string> keysOnDisk() const { return onDisk().at("keys").get<std::vector<std::string>>(); }

    std::vector<fs::path> brokenCopies() const {
        static const std::regex name(R"(SaveFile\.es3\.broken-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(dir_)) {
            if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (auto& line : log_.lines()) {
            if (line.level == LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    fs::path dir_;
    std::shared_ptr<FaultyFileSystem> files_ = std::make_shared<FaultyFileSystem>();
    LogCapture log_;
};

using Strings = std::vector<std::string>;

std::optional<ObjectState> stateOf(const SaveStore& store, std::string_view scene, std::string_view object) {
    const ObjectState* state = store.objectState(scene, object);
    return state ? std::optional(*state) : std::nullopt;
}

// ---- What is saved comes back ----

TEST_F(SaveStoreTest, KeysAndObjectStatesComeBackInANewStore) {
    {
        auto store = openStore();
        store->setKey("Gotcabilock");
        store->setKey("Gotallset");
        store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}},
                                                {"Piece", {true, Vec2{12.3f, -40.5f}}},
                                                {"引き出し", {true, std::nullopt}}});
        store->updateObjectStates("TitleScene", {{"Logo", {false, Vec2{0, 300}}}});
        store->flush();
        EXPECT_EQ(store->writesCompleted(), 1u);
    }
    auto store = openStore();
    EXPECT_EQ(store->keys(), (Strings{"Gotallset", "Gotcabilock"}));
    EXPECT_EQ(stateOf(*store, "GameScene", "Piece"), (ObjectState{true, Vec2{12.3f, -40.5f}}));
    EXPECT_EQ(stateOf(*store, "GameScene", "Door"), (ObjectState{false, std::nullopt}));
    EXPECT_EQ(stateOf(*store, "GameScene", "引き出し"), (ObjectState{true, std::nullopt}));
    EXPECT_EQ(stateOf(*store, "TitleScene", "Logo"), (ObjectState{false, Vec2{0, 300}}));
    EXPECT_EQ(stateOf(*store, "GameScene", "Logo"), std::nullopt);
    EXPECT_FALSE(store->dirty());
}

TEST_F(SaveStoreTest, FileHasTheDocumentedShape) {
    auto store = openStore();
    store->setKey("Gotb");
    store->setKey("Gota");
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}, {"Piece", {true, Vec2{12.3f, -4}}}});
    store->flush();
    nlohmann::json expected = {
        {"version", 1},
        {"keys", {"Gota", "Gotb"}},
        {"scenes",
         {{"GameScene", {{"Door", {{"active", false}}}, {"Piece", {{"active", true}, {"pos", {12.3, -4}}}}}}}}};
    EXPECT_EQ(onDisk(), expected);
}

// The writer is handed changes, not whole documents: whatever mix of them comes between two
// writes, and whether or not the writer was still busy, the file ends as the store answers.
TEST_F(SaveStoreTest, FileFollowsChangesHandedOverInPieces) {
    auto store = openStore();
    store->setKey("Gota");
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}, {"Piece", {true, Vec2{1, 2}}}});
    store->commit();
    store->setObjectState("GameScene", "Door", {true, std::nullopt});
    store->forgetObjectState("GameScene", "Piece");
    store->setKey("Gotb");
    store->flush();
    nlohmann::json expected = {
        {"version", 1}, {"keys", {"Gota", "Gotb"}}, {"scenes", {{"GameScene", {{"Door", {{"active", true}}}}}}}};
    EXPECT_EQ(onDisk(), expected);

    // A new game, then a little progress in it before the writer runs.
    store->deleteFile();
    store->setKey("Gotc");
    store->setObjectState("TitleScene", "Logo", {false, Vec2{0, 300}});
    store->flush();
    expected = {{"version", 1}, {"keys", {"Gotc"}}, {"scenes", {{"TitleScene", {{"Logo", {{"active", false}, {"pos", {0, 300}}}}}}}}};
    EXPECT_EQ(onDisk(), expected);

    // A scene whose last state goes is not written as an empty map.
    store->forgetObjectState("TitleScene", "Logo");
    store->flush();
    expected = {{"version", 1}, {"keys", {"Gotc"}}, {"scenes", nlohmann::json::object()}};
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(stateOf(*store, "TitleScene", "Logo"), std::nullopt);
}

TEST_F(SaveStoreTest, KeysAreAnsweredAtOnceWithoutAWrite) {
    auto store = openStore();
    store->setKey("Gotmenu");
    store->setKey("Gotmenu");
    EXPECT_TRUE(store->keyExists("Gotmenu"));
    EXPECT_FALSE(store->keyExists("Gotmenu2"));
    EXPECT_TRUE(store->load("Gotmenu", false));
    EXPECT_FALSE(store->load("Gotopening", false));
    EXPECT_TRUE(store->load("Gotopening", true));
    EXPECT_EQ(store->keys(), Strings{"Gotmenu"});
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SaveStoreTest, MissingFolderIsCreated) {
    const fs::path folder = dir_ / "deeper" / "maple-attic";
    SaveStore store(folder, files_);
    store.open();
    store.setKey("Gotgamestart");
    store.flush();
    EXPECT_EQ(store.filePath(), folder / "SaveFile.es3");
    EXPECT_TRUE(fs::exists(store.filePath()));
}

TEST_F(SaveStoreTest, DestructorFinishesTheLastWrite) {
    auto store = openStore();
    store->setKey("Gotquit");
    store->commit();
    store.reset();
    EXPECT_EQ(keysOnDisk(), Strings{"Gotquit"});
}

// A bad position must not turn into a file the next start cannot read.
TEST_F(SaveStoreTest, PositionThatIsNotANumberIsLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto store = openStore();
    store->updateObjectStates("GameScene", {{"Ball", {true, Vec2{nan, 1}}}});
    store->flush();
    store->updateObjectStates("GameScene", {{"Ball", {true, Vec2{nan, 1}}}});
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(errors().size(), 1u);

    auto reopened = openStore();
    EXPECT_EQ(stateOf(*reopened, "GameScene", "Ball"), (ObjectState{true, std::nullopt}));
    EXPECT_TRUE(brokenCopies().empty());
}

// ---- Dirty only on a real change ----

TEST_F(SaveStoreTest, DirtyOnlyWhenStatesDiffer) {
    const ObjectState shown{true, std::nullopt}, hidden{false, std::nullopt}, placed{true, Vec2{1, 2}};
    const ObjectStates base = {{"Door", shown}, {"Piece", placed}};
    struct Case {
        const char* name;
        const char* scene;
        ObjectStates states;
        bool dirty;
    };
    const Case cases[] = {
        {"same states", "GameScene", base, false},
        {"door closed", "GameScene", {{"Door", hidden}, {"Piece", placed}}, true},
        {"piece moved", "GameScene", {{"Door", shown}, {"Piece", {true, Vec2{1, 2.5f}}}}, true},
        {"position no longer saved", "GameScene", {{"Door", shown}, {"Piece", shown}}, true},
        {"object added", "GameScene", {{"Door", shown}, {"Piece", placed}, {"Key", shown}}, true},
        {"object gone", "GameScene", {{"Door", shown}}, true},
        {"scene emptied", "GameScene", {}, true},
        {"nothing for an unknown scene", "OtherScene", {}, false},
        {"new scene", "OtherScene", {{"Door", shown}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore store(dir_, files_);
        store.open();
        store.updateObjectStates("GameScene", base);
        store.commit();
        ASSERT_FALSE(store.dirty());
        store.updateObjectStates(c.scene, c.states);
        EXPECT_EQ(store.dirty(), c.dirty);
    }
}

TEST_F(SaveStoreTest, SettingAKeyAgainIsNoChange) {
    auto store = openStore();
    store->setKey("Gotbath");
    EXPECT_TRUE(store->dirty());
    store->flush();
    EXPECT_FALSE(store->dirty());
    store->setKey("Gotbath");
    EXPECT_FALSE(store->dirty());
}

// ---- Latest snapshot wins ----

TEST_F(SaveStoreTest, OnlyTheLatestPendingSnapshotIsWritten) {
    auto store = openStore();
    store->setKey("Got0");
    files_->holdWrites();
    store->commit();
    files_->waitUntilHeld();
    for (int i = 1; i <= 20; ++i) {
        store->setKey("Got" + std::to_string(i));
        store->updateObjectStates("GameScene", {{"Piece", {true, Vec2{float(i), 0}}}});
        store->commit();
    }
    files_->release();
    store->waitIdle();

    EXPECT_EQ(store->writesCompleted(), 2u);
    EXPECT_EQ(keysOnDisk().size(), 21u);
    EXPECT_EQ(onDisk()["scenes"]["GameScene"]["Piece"]["pos"], nlohmann::json({20, 0}));
}

// ---- New game ----

TEST_F(SaveStoreTest, DeleteIsNotUndoneByAnOlderPendingWrite) {
    auto store = openStore();
    store->setKey("Gota");
    store->flush();
    files_->holdWrites();
    store->setKey("Gotb");
    store->commit();  // being written
    files_->waitUntilHeld();
    store->setKey("Gotc");
    store->commit();  // waiting behind it
    store->deleteFile();
    EXPECT_TRUE(store->keys().empty());
    files_->release();
    store->waitIdle();

    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(openStore()->keys().empty());
}

TEST_F(SaveStoreTest, NewGameWritesOnlyWhatFollowsTheDelete) {
    auto store = openStore();
    store->setKey("Gotcake");
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}});
    store->flush();
    store->deleteFile();
    EXPECT_EQ(store->objectState("GameScene", "Door"), nullptr);
    store->setKey("Gotgamestart");
    store->flush();
    EXPECT_EQ(keysOnDisk(), Strings{"Gotgamestart"});
    EXPECT_TRUE(onDisk()["scenes"].empty());
}

// The old progress must not come back at the next start when the delete fails.
TEST_F(SaveStoreTest, FailedDeleteIsWrittenOverByTheNextSave) {
    auto store = openStore();
    store->setKey("Gotcake");
    store->flush();
    files_->failNext(Fault::Remove);
    store->deleteFile();
    store->waitIdle();
    EXPECT_EQ(store->writesFailed(), 1u);
    ASSERT_TRUE(store->dirty());
    store->flush();
    EXPECT_TRUE(keysOnDisk().empty());
}

// ---- A failing write keeps the old file whole ----

struct WriteFault {
    const char* name;
    Fault fault;
    const char* logged;  // part of the error line
    bool replaced;       // the new document reached the file before the failure
};

class SaveStoreWriteFault : public SaveStoreTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(SaveStoreWriteFault, OldFileSurvivesAndTheNextCommitSucceeds) {
    const WriteFault& c = GetParam();
    auto store = openStore();
    store->setKey("Gotold");
    store->flush();

    store->setKey("Gotnew");
    files_->failNext(c.fault);
    store->flush();
    EXPECT_EQ(store->writesFailed(), 1u);
    EXPECT_FALSE(fs::exists(temp()));
    EXPECT_EQ(keysOnDisk(), c.replaced ? (Strings{"Gotnew", "Gotold"}) : Strings{"Gotold"});
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find(c.logged), std::string::npos) << errors()[0];
    EXPECT_TRUE(store->dirty());

    store->flush();
    EXPECT_EQ(store->writesCompleted(), 2u);
    EXPECT_EQ(keysOnDisk(), (Strings{"Gotnew", "Gotold"}));
    EXPECT_FALSE(store->dirty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveStoreWriteFault,
    ::testing::Values(WriteFault{"WriteTemp", Fault::WriteTemp, "writing", false},
                      WriteFault{"DiskFull", Fault::ShortWrite, "No space left on device", false},
                      WriteFault{"FsyncTemp", Fault::FsyncTemp, "fsync: Input/output error", false},
                      WriteFault{"Rename", Fault::Rename, "renaming", false},
                      WriteFault{"SyncFolder", Fault::SyncDir, "syncing the folder", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that stays full fails at every frame; the log says so once, and again when it recovers.
TEST_F(SaveStoreTest, RepeatedFailureIsLoggedOnce) {
    auto store = openStore();
    files_->failNext(Fault::ShortWrite, 3);
    for (int i = 0; i < 3; ++i) {
        store->setKey("Got" + std::to_string(i));
        store->flush();
    }
    EXPECT_EQ(store->writesFailed(), 3u);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_FALSE(fs::exists(file()));

    store->flush();
    EXPECT_EQ(keysOnDisk().size(), 3u);
    EXPECT_TRUE(log_.contains("Saved " + file().string() + " again after 3 failed attempts"));
}

// ---- A broken file is moved aside ----

struct BrokenFile {
    const char* name;
    const char* content;
    const char* reason;  // part of the error line
    bool unreadable = false;
};

class SaveStoreBrokenFile : public SaveStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SaveStoreBrokenFile, IsMovedAsideAndAFreshSaveStarts) {
    const BrokenFile& c = GetParam();
    writeText(file(), c.content);
    if (c.unreadable) files_->failNext(Fault::Read);
    auto store = openStore();

    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(store->objectState("GameScene", "Door"), nullptr);
    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readText(broken[0]), c.content);
    ASSERT_EQ(errors().size(), 1u);
    const std::string line = errors()[0];
    EXPECT_NE(line.find(file().string()), std::string::npos) << line;
    EXPECT_NE(line.find(broken[0].string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char ch) { return ch >= 0x20 && ch < 0x7f; }))
        << "the file's bytes must not reach the log raw: " << line;

    store->setKey("Gotgamestart");
    store->flush();
    EXPECT_EQ(keysOnDisk(), Strings{"Gotgamestart"});
    EXPECT_EQ(readText(broken[0]), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SaveStoreBrokenFile,
    ::testing::Values(
        BrokenFile{"Garbage", "\x89PNG not a save", "parse error at line 1, column 1"},
        BrokenFile{"Truncated", R"({"version":1,"keys":["Gota","Go)", "parse error at line 1, column 32"},
        BrokenFile{"Empty", "", "unexpected end of input"},
        BrokenFile{"NotAnObject", "[1, 2]", "not a JSON object"},
        BrokenFile{"NoVersion", R"({"keys":[],"scenes":{}})", "no \"version\""},
        BrokenFile{"NewerVersion", R"({"version":2,"keys":[],"scenes":{}})", "version is 2"},
        BrokenFile{"KeysNotAList", R"({"version":1,"keys":{"Gota":true},"scenes":{}})", "\"keys\" is not a list"},
        BrokenFile{"KeyNotAString", R"({"version":1,"keys":["Gota",3],"scenes":{}})", "keys[1] is not a string"},
        BrokenFile{"ActiveNotABool", R"({"version":1,"keys":[],"scenes":{"S":{"Door":{"active":1}}}})",
                   "scenes.S.Door.active is not true or false"},
        BrokenFile{"PositionNotAPair", R"({"version":1,"keys":[],"scenes":{"S":{"Door":{"active":true,"pos":[1]}}}})",
                   "scenes.S.Door.pos is not a pair"},
        BrokenFile{"PositionTooLarge",
                   R"({"version":1,"keys":[],"scenes":{"S":{"Door":{"active":true,"pos":[1e300,0]}}}})",
                   "scenes.S.Door.pos[0] is out of range"},
        BrokenFile{"Unreadable", R"({"version":1,"keys":["Gota"],"scenes":{}})",
                   "cannot be read: read: Input/output error", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, SecondBrokenFileDoesNotReplaceTheFirst) {
    writeText(file(), "first broken");
    openStore();
    writeText(file(), "second broken");
    openStore();

    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 2u);
    Strings contents = {readText(broken[0]), readText(broken[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (Strings{"first broken", "second broken"}));
}

// Nothing may be written over a broken file that could not be kept aside.
TEST_F(SaveStoreTest, BrokenFileThatCannotBeMovedIsNeverWrittenOver) {
    writeText(file(), "{broken");
    files_->failNext(Fault::Rename);
    auto store = openStore();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("memory only"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];

    store->setKey("Gotgamestart");
    EXPECT_TRUE(store->keyExists("Gotgamestart"));
    store->flush();
    store->deleteFile();
    store->flush();
    EXPECT_EQ(readText(file()), "{broken");
    EXPECT_EQ(store->writesCompleted(), 0u);
}

TEST_F(SaveStoreTest, CommitBeforeOpenLeavesTheFileAlone) {
    const std::string saved = R"({"version":1,"keys":["Gota"],"scenes":{}})";
    writeText(file(), saved);
    SaveStore store(dir_, files_);
    store.setKey("Gotb");
    store.flush();
    EXPECT_EQ(readText(file()), saved);
    store.open();
    EXPECT_EQ(store.keys(), Strings{"Gota"});
}

}  // namespace
}  // namespace engine
