/*
 * Runs SaveStore on a real temporary folder and checks what it answers from memory, what JSON
 * reaches the disk, what it logs and which files it leaves. A fixture test has its own folder, log
 * capture and FaultyFileSystem, which the stores it opens share, so a fault armed before an open
 * or a flush hits the next matching step. Changes show in memory at once; commit hands them to the
 * writer, flush also waits for the file. Opening another store on the same folder plays the next
 * start of the game. The parameterised suites run one body over tables of failing steps, bad files
 * and odd things at the paths used.
 */
#include "engine/save_store.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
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
    // There is one slot, so arming a fault replaces the one before it. The count goes down only on
    // calls of the matching step: failNext(Fault::ShortWrite, 3) fails three writes and lets the
    // fourth through, however many renames come between.
    void failNext(Fault fault, int times = 1) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
        remaining_ = times;
    }
    // Has to come before the commit whose write is to be held. A write already past the gate is
    // not stopped, and waitUntilHeld would then wait for the next one.
    void holdWrites() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    // Returns once the writer stands inside a write, so what the test commits next is surely
    // behind it. Without this the writer might not have taken the first commit yet and would merge
    // the later ones into it, and the write counts would vary from run to run.
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        // The predicate also covers a writer that reached the gate first: its notification is past
        // by then, but held_ is already true.
        changed_.wait(lock, [&] { return held_; });
    }
    void release() {
        {
            // The lock ends before the notification, so the woken writer does not run straight
            // into a mutex that is still taken.
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        changed_.notify_all();
    }

    bool exists(const fs::path& p) override { return real_->exists(p); }
    bool createDirectories(const fs::path& dir, std::string& error) override {
        return real_->createDirectories(dir, error);
    }
    std::optional<std::string> readFile(const fs::path& p, std::size_t maxBytes, std::string& error) override {
        // The fault comes before the real file is touched, so its bytes stay whole and can be
        // compared with the copy moved aside.
        if (take(Fault::Read)) {
            error = "read: Input/output error";
            return std::nullopt;
        }
        return real_->readFile(p, maxBytes, error);
    }
    // A failing write still leaves what reached the disk: nothing, half, or all of it.
    bool writeFileSynced(const fs::path& p, std::string_view data, std::string& error) override {
        // The gate stands before the fault checks, so a fault armed while the writer is held still
        // hits this very write.
        waitWhileHeld();
        if (take(Fault::WriteTemp)) return writeThenFail(p, "", "write: Input/output error", error);
        if (take(Fault::ShortWrite)) {
            // Half is the first size / 2 bytes, so 101 bytes leave 50: the start of a JSON
            // document that could not be parsed if it ever took the save's name.
            return writeThenFail(p, data.substr(0, data.size() / 2), "write: No space left on device", error);
        }
        // The content is complete here, so only the returned failure tells the store not to go on
        // to the rename.
        if (take(Fault::FsyncTemp)) return writeThenFail(p, data, "fsync: Input/output error", error);
        return real_->writeFileSynced(p, data, error);
    }
    bool rename(const fs::path& from, const fs::path& to, std::string& error) override {
        // Fails without calling the real rename, so both names keep what they had.
        if (take(Fault::Rename)) return fail(error, "rename: Permission denied");
        return real_->rename(from, to, error);
    }
    // In a save this step follows the rename, so when it fails the new document already stands
    // under the save's name. That is why its row in the table of write faults has replaced set to
    // true.
    bool syncDirectory(const fs::path& dir, std::string& error) override {
        if (take(Fault::SyncDir)) return fail(error, "fsync folder: Input/output error");
        return real_->syncDirectory(dir, error);
    }
    bool remove(const fs::path& p, std::string& error) override {
        if (take(Fault::Remove)) return fail(error, "unlink: Permission denied");
        return real_->remove(p, error);
    }
    bool listFolder(const fs::path& dir, const std::function<void(std::string_view, EntryKind)>& each, std::string& error) override {
        return real_->listFolder(dir, each, error);
    }

private:
    static bool fail(std::string& error, const char* why) {
        error = why;
        return false;
    }
    // The real write's own result is dropped and its error text replaced, so the store sees the
    // chosen failure and nothing else.
    bool writeThenFail(const fs::path& p, std::string_view written, const char* why, std::string& error) {
        real_->writeFileSynced(p, written, error);
        return fail(error, why);
    }
    // Checks and counts down under one lock, because the test thread arms faults while the writer
    // thread uses them up. With two left it answers true, true, then false; fault_ keeps its
    // value, but a count of zero makes it harmless.
    bool take(Fault f) {
        std::lock_guard lock(mutex_);
        if (fault_ != f || remaining_ == 0) return false;
        --remaining_;
        return true;
    }
    // Copies the request into held_ and announces it before waiting; the wait then gives up the
    // mutex, which lets waitUntilHeld see the flag. With no hold asked for, held_ stays false and
    // the wait returns at once.
    void waitWhileHeld() {
        std::unique_lock lock(mutex_);
        held_ = hold_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !hold_; });
        held_ = false;
    }

    // Calls that do not fail end on the real disk, so the tests can look at real inodes, links and
    // permissions.
    std::unique_ptr<FileSystem> real_ = makePosixFileSystem();
    // Guards the fault, its count and both gate flags, which the test thread and the writer thread
    // share.
    std::mutex mutex_;
    std::condition_variable changed_;
    Fault fault_ = Fault::None;
    int remaining_ = 0;
    // hold_ is what the test asks for; held_ is the writer's answer that it is standing at the
    // gate.
    bool hold_ = false, held_ = false;
};

// A file that cannot be opened reads as empty text, so a missing file and an empty one look alike
// here. Tests ask fs::exists where the difference matters.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Goes straight to the disk and not through FaultyFileSystem, so preparing a file never uses up an
// armed fault. The stream closes on return, so the bytes are there before a store opens the file.
void writeText(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Stores are locals of the test body, so they are destroyed, with their last write finished,
// before TearDown removes the folder under them.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "maple-save-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so the pattern must be a
        // writable string and dir_ can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call builds a new store on the same folder, which shares nothing with an earlier one
    // but the files and the file system object. A fault meant for the opening itself must be armed
    // before this call.
    std::unique_ptr<SaveStore> openStore() {
        auto store = std::make_unique<SaveStore>(dir_, files_);
        store->open();
        return store;
    }
    fs::path file() const { return dir_ / SaveStore::kFileName; }
    // The name holds this process's id, as the store's own temp file does, so a test can plant
    // something there beforehand or look for leftovers afterwards.
    fs::path temp() const { return dir_ / ("SaveFile.es3." + std::to_string(::getpid()) + ".tmp"); }
    // A missing or malformed file makes the parser throw, which fails the test, so reading through
    // this also checks that the file is whole JSON.
    nlohmann::json onDisk() const { return nlohmann::json::parse(readText(file())); }
    std::vector<std::string> keysOnDisk() const { return onDisk().at("keys").get<std::vector<std::string>>(); }

    // Finds copies by the full shape of their name, eight digits, six digits and perhaps a number,
    // such as broken-12345678-123456-2. The last number allows two copies whose other digits
    // agree. The whole name must match, so the save file and the temp file are not counted.
    // Sorted, because a folder is listed in no fixed order.
    std::vector<fs::path> brokenCopies() const {
        static const std::regex name(R"(SaveFile\.es3\.broken-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(dir_)) {
            if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Covers the whole test, every store it opened included. Tests compare the exact count, so one
    // extra error line fails them too.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (auto& line : log_.lines()) {
            if (line.level == LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    fs::path dir_;
    // Shared with each store, so a test can arm faults or hold the writer while a store is using
    // it.
    std::shared_ptr<FaultyFileSystem> files_ = std::make_shared<FaultyFileSystem>();
    // Built with the fixture, so it already listens when the first store opens and logs about a
    // bad file.
    LogCapture log_;
};

using Strings = std::vector<std::string>;

// Copies the state out of the store, so an absent one compares as nullopt and a failed lookup
// never dereferences a null pointer.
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
        // One scene holds a hidden object without a position, a shown one with a position, and a
        // name outside ASCII that must pass through the JSON unchanged.
        store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}},
                                                {"Piece", {true, Vec2{12.3f, -40.5f}}},
                                                {"引き出し", {true, std::nullopt}}});
        store->updateObjectStates("TitleScene", {{"Logo", {false, Vec2{0, 300}}}});
        store->flush();
        // Four changes and one flush make one write.
        EXPECT_EQ(store->writesCompleted(), 1u);
    }
    // The first store is gone by now, so these answers can come only from the file.
    auto store = openStore();
    // Keys come back in sorted order, not in the order they were set.
    EXPECT_EQ(store->keys(), (Strings{"Gotallset", "Gotcabilock"}));
    // 12.3f has no exact binary form, so this equality holds only if the text carries enough
    // digits to give back the same float.
    EXPECT_EQ(stateOf(*store, "GameScene", "Piece"), (ObjectState{true, Vec2{12.3f, -40.5f}}));
    EXPECT_EQ(stateOf(*store, "GameScene", "Door"), (ObjectState{false, std::nullopt}));
    EXPECT_EQ(stateOf(*store, "GameScene", "引き出し"), (ObjectState{true, std::nullopt}));
    EXPECT_EQ(stateOf(*store, "TitleScene", "Logo"), (ObjectState{false, Vec2{0, 300}}));
    // Logo exists in the other scene; object names are looked up within their own scene.
    EXPECT_EQ(stateOf(*store, "GameScene", "Logo"), std::nullopt);
    EXPECT_FALSE(store->dirty());
}

TEST_F(SaveStoreTest, FileHasTheDocumentedShape) {
    auto store = openStore();
    store->setKey("Gotb");
    store->setKey("Gota");
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}, {"Piece", {true, Vec2{12.3f, -4}}}});
    store->flush();
    // The numbers are compared as doubles, so the file must say 12.3. The float widened to a
    // double would be about 12.30000019 and would not match. Door has no "pos" at all, not a null
    // one.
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
    // Not waited for, so the next changes may reach the store while this write is still running.
    store->commit();
    // setObjectState changes one object, while updateObjectStates replaces the whole scene. So the
    // move of Piece to (3, 4) is followed by a list without Piece, which removes it, and the last
    // call then shows Door: the file must end with Door alone, active.
    store->setObjectState("GameScene", "Piece", {true, Vec2{3, 4}});
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}});
    store->setObjectState("GameScene", "Door", {true, std::nullopt});
    store->setKey("Gotb");
    store->flush();
    nlohmann::json expected = {
        {"version", 1}, {"keys", {"Gota", "Gotb"}}, {"scenes", {{"GameScene", {{"Door", {{"active", true}}}}}}}};
    EXPECT_EQ(onDisk(), expected);

    // A new game, then a little progress in it before the writer runs.
    store->deleteFile();
    // What was set before the delete must not show up again: the next document holds Gotc and
    // TitleScene only, without Gota, Gotb or GameScene.
    store->setKey("Gotc");
    store->setObjectState("TitleScene", "Logo", {false, Vec2{0, 300}});
    store->flush();
    expected = {{"version", 1}, {"keys", {"Gotc"}}, {"scenes", {{"TitleScene", {{"Logo", {{"active", false}, {"pos", {0, 300}}}}}}}}};
    EXPECT_EQ(onDisk(), expected);

    // A scene whose last state goes is not written as an empty map.
    store->updateObjectStates("TitleScene", {});
    store->flush();
    expected = {{"version", 1}, {"keys", {"Gotc"}}, {"scenes", nlohmann::json::object()}};
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(stateOf(*store, "TitleScene", "Logo"), std::nullopt);
}

// A write after only a key reuses the scenes' text from the write before; each write, one
// after another, must still hold every state as the store answers it, old or just changed.
TEST_F(SaveStoreTest, EveryWriteHoldsTheLatestStatesWhateverChangedBeforeIt) {
    auto store = openStore();
    // Flushes first, so each call stands for one write, and then compares the whole document, so a
    // stale scene fails as surely as a missing key. The step's name tells which write went wrong.
    auto expect = [&](Strings keys, nlohmann::json scenes, const char* step) {
        store->flush();
        EXPECT_EQ(onDisk(), (nlohmann::json{{"version", 1}, {"keys", keys}, {"scenes", scenes}})) << step;
    };
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}, {"Piece", {true, Vec2{1, 2}}}});
    store->updateObjectStates("TitleScene", {{"Logo", {true, std::nullopt}}});
    nlohmann::json title = {{"Logo", {{"active", true}}}};
    // No key has been set yet, so "keys" must be there as an empty list.
    expect({}, {{"GameScene", {{"Door", {{"active", false}}}, {"Piece", {{"active", true}, {"pos", {1, 2}}}}}}, {"TitleScene", title}},
           "both scenes");
    store->setKey("Gota");
    expect({"Gota"}, {{"GameScene", {{"Door", {{"active", false}}}, {"Piece", {{"active", true}, {"pos", {1, 2}}}}}}, {"TitleScene", title}},
           "a key alone");
    // Changes one scene of two: Door must be new in the file while Piece and TitleScene stay as
    // they were.
    store->setObjectState("GameScene", "Door", {true, std::nullopt});
    expect({"Gota"}, {{"GameScene", {{"Door", {{"active", true}}}, {"Piece", {{"active", true}, {"pos", {1, 2}}}}}}, {"TitleScene", title}},
           "one state set");
    store->setKey("Gotb");
    expect({"Gota", "Gotb"},
           {{"GameScene", {{"Door", {{"active", true}}}, {"Piece", {{"active", true}, {"pos", {1, 2}}}}}}, {"TitleScene", title}},
           "a key after the state");
    // Door is given as it already stands, so the only change is that Piece is no longer listed. A
    // check that compared just the listed objects would miss it.
    store->updateObjectStates("GameScene", {{"Door", {true, std::nullopt}}});
    store->setKey("Gotc");
    expect({"Gota", "Gotb", "Gotc"}, {{"GameScene", {{"Door", {{"active", true}}}}}, {"TitleScene", title}}, "an object gone");
    // This time TitleScene changes and GameScene does not, the reverse of the steps before.
    store->updateObjectStates("TitleScene", {{"Logo", {false, Vec2{0, 300}}}});
    store->setKey("Gotd");
    expect({"Gota", "Gotb", "Gotc", "Gotd"},
           {{"GameScene", {{"Door", {{"active", true}}}}}, {"TitleScene", {{"Logo", {{"active", false}, {"pos", {0, 300}}}}}}},
           "a scene replaced");
    // A new game drops every scene's text with the document.
    store->deleteFile();
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}});
    store->setKey("Gote");
    expect({"Gote"}, {{"GameScene", {{"Door", {{"active", false}}}}}}, "after a new game");
}

TEST_F(SaveStoreTest, KeysAreAnsweredAtOnceWithoutAWrite) {
    auto store = openStore();
    store->setKey("Gotmenu");
    store->setKey("Gotmenu");
    EXPECT_TRUE(store->keyExists("Gotmenu"));
    EXPECT_FALSE(store->keyExists("Gotmenu2"));
    // The second argument is the answer for a key that is not saved: Gotopening gives false, then
    // true, while Gotmenu gives true in spite of a false default.
    EXPECT_TRUE(store->load("Gotmenu", false));
    EXPECT_FALSE(store->load("Gotopening", false));
    EXPECT_TRUE(store->load("Gotopening", true));
    EXPECT_EQ(store->keys(), Strings{"Gotmenu"});
    // Neither commit nor flush was called, so nothing may have reached the disk.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SaveStoreTest, MissingFolderIsCreated) {
    // Two levels are missing, so making the last folder alone would not be enough.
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
    // Hands the work over without waiting; the reset on the next line must wait for the writer, or
    // the file might not be there to read.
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
    // NaN is not equal to itself, so comparing this position with a kept NaN would find a change
    // on every call. The same bad state given again must leave the store unchanged and log no
    // second error.
    store->updateObjectStates("GameScene", {{"Ball", {true, Vec2{nan, 1}}}});
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(errors().size(), 1u);

    auto reopened = openStore();
    // The object keeps its active flag and loses only the position.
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
    // Two rows give a scene no objects. For GameScene that removes what was there and is a change;
    // for a scene the store has never held it is nothing, and must not count as one.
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
        // The cases share one folder, so a store may load what an earlier case wrote. Setting base
        // first gives GameScene the same start in each of them, and the commit clears the flag
        // before the call under test.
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
    // The key is already in the written document, so there is nothing new to save.
    store->setKey("Gotbath");
    EXPECT_FALSE(store->dirty());
}

// ---- Latest snapshot wins ----

TEST_F(SaveStoreTest, OnlyTheLatestPendingSnapshotIsWritten) {
    auto store = openStore();
    store->setKey("Got0");
    // The gate is closed before the commit, so the write holding only Got0 is surely the one that
    // stops there.
    files_->holdWrites();
    store->commit();
    files_->waitUntilHeld();
    // Twenty commits pile up behind the held write. Each newer one must take the place of the one
    // waiting, not queue after it.
    for (int i = 1; i <= 20; ++i) {
        store->setKey("Got" + std::to_string(i));
        store->updateObjectStates("GameScene", {{"Piece", {true, Vec2{float(i), 0}}}});
        store->commit();
    }
    files_->release();
    store->waitIdle();

    // One write for Got0 and one for everything after it. The second holds Got0 to Got20, 21 keys,
    // and the last position given, 20.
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
    // Must cancel the commit that waits, and must itself come after the write in progress, which
    // can no longer be called back. If the delete ran first, that write would bring the old
    // progress back once released.
    store->deleteFile();
    EXPECT_TRUE(store->keys().empty());
    files_->release();
    store->waitIdle();

    EXPECT_FALSE(fs::exists(file()));
    // A new store finds nothing to load, so the next start is a new game as well.
    EXPECT_TRUE(openStore()->keys().empty());
}

TEST_F(SaveStoreTest, NewGameWritesOnlyWhatFollowsTheDelete) {
    auto store = openStore();
    store->setKey("Gotcake");
    store->updateObjectStates("GameScene", {{"Door", {false, std::nullopt}}});
    store->flush();
    store->deleteFile();
    // Memory is emptied by the call itself, without waiting for the file to go.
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
    // A delete that fails is counted with the failed writes.
    EXPECT_EQ(store->writesFailed(), 1u);
    // Staying dirty is what makes the next flush write at all, as the test changes nothing in
    // between.
    ASSERT_TRUE(store->dirty());
    store->flush();
    // The file is still there, since reading it would throw otherwise, but it now holds an empty
    // list in place of Gotcake.
    EXPECT_TRUE(keysOnDisk().empty());
}

// ---- A failing write keeps the old file whole ----

struct WriteFault {
    const char* name;
    Fault fault;
    const char* logged;  // part of the error line
    bool replaced;       // the new document reached the file before the failure
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base, which SaveStoreTest already has.
class SaveStoreWriteFault : public SaveStoreTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(SaveStoreWriteFault, OldFileSurvivesAndTheNextCommitSucceeds) {
    const WriteFault& c = GetParam();
    auto store = openStore();
    store->setKey("Gotold");
    // This save has to succeed before the fault is armed: it makes the old file that must survive,
    // and it is the first of the two completed writes counted at the end.
    store->flush();

    store->setKey("Gotnew");
    files_->failNext(c.fault);
    store->flush();
    EXPECT_EQ(store->writesFailed(), 1u);
    // The temp file is cleaned up whichever step failed, so failing saves do not leave litter in
    // the folder.
    EXPECT_FALSE(fs::exists(temp()));
    // Only a failed folder sync comes after the rename and shows the new key; the earlier steps
    // leave the old document in place.
    EXPECT_EQ(keysOnDisk(), c.replaced ? (Strings{"Gotnew", "Gotold"}) : Strings{"Gotold"});
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find(c.logged), std::string::npos) << errors()[0];
    // Holds even where the new document is already in place: until the folder is synced, the
    // rename might not outlast a power cut, so the save still counts as unwritten.
    EXPECT_TRUE(store->dirty());

    // The fault was armed once and is used up, so this flush succeeds without any new change.
    store->flush();
    EXPECT_EQ(store->writesCompleted(), 2u);
    EXPECT_EQ(keysOnDisk(), (Strings{"Gotnew", "Gotold"}));
    EXPECT_FALSE(store->dirty());
}

// The third column is matched as a part of the error line. "writing", "renaming" and "syncing the
// folder" are the store's words for the step it was at; the other two are the text the file system
// reported, which must reach the log too.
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
    // Three faults for three flushes: this works out only if each flush tries its write once and
    // does not retry by itself.
    files_->failNext(Fault::ShortWrite, 3);
    for (int i = 0; i < 3; ++i) {
        store->setKey("Got" + std::to_string(i));
        store->flush();
    }
    EXPECT_EQ(store->writesFailed(), 3u);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_FALSE(fs::exists(file()));

    // No key is set here. The failed attempts left the store dirty, so this flush carries all
    // three keys at once.
    store->flush();
    EXPECT_EQ(keysOnDisk().size(), 3u);
    EXPECT_TRUE(log_.contains("Saved " + file().string() + " again after 3 failed attempts"));
}

// The reader refuses a file larger than kMaxFileBytes, so the writer never makes one: a save
// that would grow past it (a compact file near the limit, laid out again) fails loudly and
// the last file that fits stays, readable at the next start.
TEST_F(SaveStoreTest, SaveThatWouldPassTheReadLimitIsNotWritten) {
    std::string compact = R"({"version":1,"scenes":{},"keys":[)";
    std::size_t count = 0;
    // An entry such as ,"Gotk1000001" takes 14 bytes. The last one is added with at least 21 bytes
    // to spare, so after it and the closing "]}" the file is still at least 5 bytes under the
    // limit.
    while (compact.size() + 20 < SaveStore::kMaxFileBytes) {
        // Counting from 1000000 keeps each number at seven digits and each key different, so the
        // store must load exactly count keys.
        compact += (count ? ",\"Gotk" : "\"Gotk") + std::to_string(1000000 + count) + "\"";
        ++count;
    }
    compact += "]}";
    ASSERT_LE(compact.size(), SaveStore::kMaxFileBytes);
    writeText(file(), compact);

    auto store = openStore();
    ASSERT_TRUE(errors().empty()) << errors()[0];
    ASSERT_EQ(store->keys().size(), count);
    store->setKey("Gotnew");
    // The document holds about 300,000 keys, so even one more byte of layout for each adds some
    // 300 KB, far more than the few bytes left below the limit.
    store->flush();
    EXPECT_EQ(store->writesFailed(), 1u);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("larger than " + std::to_string(SaveStore::kMaxFileBytes) + " bytes"), std::string::npos)
        << errors()[0];
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    // The refused write costs nothing in memory; the game goes on with the new key.
    EXPECT_TRUE(store->keyExists("Gotnew"));
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 4 MiB.
    EXPECT_TRUE(readText(file()) == compact) << "the last good file is kept";
    EXPECT_FALSE(fs::exists(temp()));

    auto reopened = openStore();
    EXPECT_EQ(reopened->keys().size(), count);
    EXPECT_TRUE(brokenCopies().empty());
}

// ---- A broken file is moved aside ----

// A log line shows at most a short excerpt of what the file holds, and none of its raw bytes.
void expectFitForOneLogLine(const std::string& line) {
    EXPECT_LT(line.size(), 600u) << line.substr(0, 600);
    // Allows printable ASCII alone, 0x20 to 0x7e, so a line break, an escape or any byte of a
    // UTF-8 sequence fails. Taken as unsigned char, 0x89 compares as 137 and not as a negative
    // number.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char ch) { return ch >= 0x20 && ch < 0x7f; }))
        << "the file's bytes must not reach the log raw: " << line.substr(0, 600);
}

// A file the store must give up as a whole: nothing of it is loaded, and it is kept under another
// name.
struct BrokenFile {
    const char* name;
    std::string content;
    const char* reason;  // part of the error line
    // For a file whose content is good but whose read fails; the reason must then be the read
    // error and not something about the JSON.
    bool unreadable = false;
};

class SaveStoreBrokenFile : public SaveStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SaveStoreBrokenFile, IsMovedAsideAndAFreshSaveStarts) {
    const BrokenFile& c = GetParam();
    writeText(file(), c.content);
    // Armed before the store is built, because the file is read while it opens.
    if (c.unreadable) files_->failNext(Fault::Read);
    auto store = openStore();

    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(store->objectState("GameScene", "Door"), nullptr);
    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 1u);
    // The bytes must be the same to the last one, zero length included. Compared inside
    // EXPECT_TRUE because some of these files hold megabytes.
    EXPECT_TRUE(readText(broken[0]) == c.content);
    ASSERT_EQ(errors().size(), 1u);
    const std::string line = errors()[0];
    EXPECT_NE(line.find(file().string()), std::string::npos) << line.substr(0, 600);
    EXPECT_NE(line.find(broken[0].string()), std::string::npos) << line.substr(0, 600);
    EXPECT_NE(line.find(c.reason), std::string::npos) << line.substr(0, 600);
    expectFitForOneLogLine(line);

    store->setKey("Gotgamestart");
    store->flush();
    EXPECT_EQ(keysOnDisk(), Strings{"Gotgamestart"});
    // Saving afresh must not touch the copy that was set aside.
    EXPECT_TRUE(readText(broken[0]) == c.content);
}

// nested(3) gives [[[]]]. At a depth of 100000 a reader that calls itself for each level could run
// out of stack, so it has to stop at its own limit.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

INSTANTIATE_TEST_SUITE_P(
    Contents, SaveStoreBrokenFile,
    ::testing::Values(
        BrokenFile{"Garbage", "\x89PNG not a save", "line 1: expected a value, found byte 0x89"},
        BrokenFile{"Truncated", R"({"version":1,"keys":["Gota","Go)", "line 1: unterminated string"},
        BrokenFile{"Empty", "", "line 1: the document is empty"},
        BrokenFile{"NotAnObject", "[1, 2]", "line 1: the document is not a JSON object"},
        BrokenFile{"NoVersion", R"({"keys":[],"scenes":{}})", "line 1: there is no \"version\""},
        BrokenFile{"NewerVersion", "{\"version\":2,\n\"keys\":[],\"scenes\":{}}", "line 1: version is 2"},
        BrokenFile{"VersionNotANumber", R"({"version":"one","keys":[],"scenes":{}})", "version is \"one\""},
        BrokenFile{"VersionPastDoubleRange", R"({"version":1e400,"keys":["Gota"],"scenes":{}})",
                   "line 1: version: number '1e400' is out of range"},
        BrokenFile{"VersionNestedDeep", "{\"version\":" + nested(100000) + "}", "nested deeper than 256 levels"},
        BrokenFile{"HugeVersion", "{\"version\":\"" + std::string(3 << 20, 'v') + "\"}",
                   "version is \"vvvvvvvvvv"},
        BrokenFile{"HugeNumber", "{\"version\":1" + std::string(3 << 20, '0') + "}", "is out of range"},
        BrokenFile{"HugeKeyRepeated", "{\"" + std::string(1 << 20, 'k') + "\":1,\"" + std::string(1 << 20, 'k') + "\":2}",
                   "there is no \"version\""},
        BrokenFile{"ControlCharactersInAName", "{\"version\":1,\"ke\\u001b[31mys\" 5}", "after key 'ke\\x1B[31mys'"},
        BrokenFile{"Unreadable", R"({"version":1,"keys":["Gota"],"scenes":{}})",
                   "cannot be read: read: Input/output error", true}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands at the save path is not a file a save could be: it is refused by its type or
// size before anything is read, and moved aside like a broken file.
struct SpecialFile {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*make)(const fs::path& at);
    const char* reason;
};

class SaveStoreSpecialFile : public SaveStoreTest, public ::testing::WithParamInterface<SpecialFile> {};

// The highest resident memory of the whole process so far, which Linux gives in KB. It never
// falls, so the difference between two calls is how far the peak has risen.
long maxRssKb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_P(SaveStoreSpecialFile, IsRefusedUnreadAndMovedAside) {
    const SpecialFile& c = GetParam();
    c.make(file());
    struct stat before {};
    // lstat looks at the thing itself. For the link that is the link's own inode, not that of
    // /dev/zero behind it.
    ASSERT_EQ(lstat(file().c_str(), &before), 0);
    const long rssBefore = maxRssKb();
    auto store = openStore();
    // 16 * 1024 KB is 16 MiB: room for the store's own needs, but not for taking in the 50 MiB
    // file, let alone a device that never ends.
    EXPECT_LT(maxRssKb() - rssBefore, 16 * 1024) << "KB more at the peak after opening";

    EXPECT_TRUE(store->keys().empty());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find(c.reason), std::string::npos) << errors()[0];
    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 1u);
    struct stat aside {};
    ASSERT_EQ(lstat(broken[0].c_str(), &aside), 0);
    // The same inode means it was renamed and not copied. Copying would mean reading it, which is
    // what must not happen with a FIFO or /dev/zero.
    EXPECT_EQ(aside.st_ino, before.st_ino) << "the thing itself is kept aside";

    store->setKey("Gotgamestart");
    store->flush();
    EXPECT_EQ(keysOnDisk(), Strings{"Gotgamestart"});
    // symlink_status does not follow links, so this shows that a real file now stands at the path,
    // not a link the save was written through.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
}

// Each kind would hurt a store that simply read it: opening a FIFO for reading waits until someone
// writes to it, and /dev/zero never comes to an end. The link is judged by what it leads to, so
// the reason names a character device.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveStoreSpecialFile,
    ::testing::Values(SpecialFile{"Fifo", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
                                  "cannot be read: it is a FIFO"},
                      SpecialFile{"LinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                                  "cannot be read: it is a character device"},
                      SpecialFile{"Folder", [](const fs::path& at) { fs::create_directory(at); },
                                  "cannot be read: it is a folder"},
                      SpecialFile{"FiftyMegabytes",
                                  [](const fs::path& at) {
                                      // Begins like a good save, so that size is the first thing
                                      // that can be wrong with it.
                                      writeText(at, R"({"version":1,"keys":[)");
                                      // 50 << 20 is 52428800, the number the reason quotes.
                                      // Growing a file this way fills it with zero bytes without
                                      // the test having to write them.
                                      fs::resize_file(at, 50 << 20);
                                  },
                                  "cannot be read: it is 52428800 bytes, more than such a file can be (4194304)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A file with some bad entries keeps the rest ----

struct KeptState {
    const char* scene;
    const char* object;
    ObjectState state;
};

// A file sound enough to keep in part: what must still be there after loading, and what the one
// error line must say was dropped.
struct SalvagedFile {
    const char* name;
    // A plain C string will do, because the cases hold bytes such as 0xFF and 0x07 but no zero
    // byte, which would end it early.
    const char* content;
    Strings keys;                  // kept
    std::vector<KeptState> kept;   // object states kept
    Strings dropped;               // each named in the error line
};

class SaveStoreSalvage : public SaveStoreTest, public ::testing::WithParamInterface<SalvagedFile> {};

TEST_P(SaveStoreSalvage, KeepsEveryValidEntryAndACopyOfTheFile) {
    const SalvagedFile& c = GetParam();
    writeText(file(), c.content);
    auto store = openStore();

    EXPECT_EQ(store->keys(), c.keys);
    for (const KeptState& k : c.kept) EXPECT_EQ(stateOf(*store, k.scene, k.object), k.state) << k.scene << "/" << k.object;
    ASSERT_EQ(errors().size(), 1u);
    const std::string line = errors()[0];
    EXPECT_NE(line.find(file().string()), std::string::npos) << line;
    // Everything dropped is named in the same line, so a file with several bad entries still makes
    // one error.
    for (const std::string& d : c.dropped) EXPECT_NE(line.find(d), std::string::npos) << d << " in " << line;
    expectFitForOneLogLine(line);
    const auto copies = brokenCopies();
    // Unlike a file given up whole, this one is copied and not moved: right after opening, the
    // same bytes stand under both names.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(line.find(copies[0].string()), std::string::npos) << line;
    EXPECT_EQ(readText(copies[0]), c.content);
    // Until the next save the file is left as it was: a kill now loses nothing.
    EXPECT_EQ(readText(file()), c.content);

    // The test has changed nothing. The store is dirty because its document no longer matches the
    // file, and that is what lets the flush below write the repaired one.
    EXPECT_TRUE(store->dirty());
    store->flush();
    auto reopened = openStore();
    EXPECT_EQ(reopened->keys(), c.keys);
    for (const KeptState& k : c.kept) EXPECT_EQ(stateOf(*reopened, k.scene, k.object), k.state);
    // Still the one error from the first opening: the second store found nothing to drop in what
    // the first one wrote.
    EXPECT_EQ(errors().size(), 1u) << "the rewritten file reads clean";
    EXPECT_EQ(readText(copies[0]), c.content);
}

// Both have no position, so comparing with them also checks that none was made up for the object.
const ObjectState kShown{true, std::nullopt}, kHidden{false, std::nullopt};

// 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it fails as a
// position; 1e400 does not fit a double either and fails as a number. A bad "active" or "pos"
// costs the whole object, but a bad field the game does not know, like "tint", costs only that
// field, so Cup stays. Of nine bad keys five are named and the line ends with "and 4 more". Where
// a name is given twice, the first value wins.
INSTANTIATE_TEST_SUITE_P(
    Entries, SaveStoreSalvage,
    ::testing::Values(
        SalvagedFile{"PositionPastFloat",
                     R"({"version":1,"keys":["Gota","Gotb"],"scenes":{"S":{
                         "Ball":{"active":true,"pos":[1e39,0]},"Door":{"active":false},"Pin":{"active":true,"pos":[3,4]}}}})",
                     {"Gota", "Gotb"},
                     {{"S", "Door", kHidden}, {"S", "Pin", {true, Vec2{3, 4}}}},
                     {"line 2: scenes.S.Ball.pos[0] is out of range"}},
        SalvagedFile{"KeyNotAString", "{\"version\":1,\"keys\":[\"Gota\",\n3,\"Gotb\",null],\"scenes\":{}}",
                     {"Gota", "Gotb"},
                     {},
                     {"line 2: keys[1] is not a string", "line 2: keys[3] is not a string"}},
        SalvagedFile{"KeysNotAList", R"({"version":1,"keys":{"Gota":true},"scenes":{"S":{"Door":{"active":false}}}})",
                     {},
                     {{"S", "Door", kHidden}},
                     {"line 1: \"keys\" is not a list"}},
        SalvagedFile{"NoKeys", R"({"version":1,"scenes":{"S":{"Door":{"active":true}}}})",
                     {},
                     {{"S", "Door", kShown}},
                     {"line 1: there is no \"keys\""}},
        SalvagedFile{"ActiveNotABool",
                     "{\"version\":1,\"keys\":[\"Gota\"],\"scenes\":{\"S\":{\n\"Door\":{\"active\":1},\n\"Lid\":{\"active\":false}}}}",
                     {"Gota"},
                     {{"S", "Lid", kHidden}},
                     {"line 2: scenes.S.Door.active is not true or false"}},
        SalvagedFile{"NoActive", R"({"version":1,"keys":["Gota"],"scenes":{"S":{"Door":{"pos":[1,2]},"Lid":{"active":true}}}})",
                     {"Gota"},
                     {{"S", "Lid", kShown}},
                     {"scenes.S.Door has no \"active\""}},
        SalvagedFile{"PositionNotAPair",
                     R"({"version":1,"keys":["Gota"],"scenes":{"S":{"Door":{"active":true,"pos":[1]},"Lid":{"active":true}}}})",
                     {"Gota"},
                     {{"S", "Lid", kShown}},
                     {"scenes.S.Door.pos is not a pair"}},
        SalvagedFile{"StateNotAnObject", R"({"version":1,"keys":["Gota"],"scenes":{"S":{"Door":true,"Lid":{"active":false}}}})",
                     {"Gota"},
                     {{"S", "Lid", kHidden}},
                     {"scenes.S.Door is not an object"}},
        SalvagedFile{"SceneNotAnObject", R"({"version":1,"keys":["Gota"],"scenes":{"S":[],"T":{"Lid":{"active":false}}}})",
                     {"Gota"},
                     {{"T", "Lid", kHidden}},
                     {"scenes.S is not an object"}},
        SalvagedFile{"ScenesNotAnObject", R"({"version":1,"keys":["Gota"],"scenes":7})",
                     {"Gota"},
                     {},
                     {"\"scenes\" is not an object"}},
        SalvagedFile{"ManyBadKeys", R"({"version":1,"keys":["Gota",1,2,3,4,5,6,7,8,9],"scenes":{}})",
                     {"Gota"},
                     {},
                     {"keys[1] is not a string", "keys[5] is not a string", "and 4 more"}},
        // What the JSON text itself gets wrong inside one entry costs that entry alone.
        SalvagedFile{"NumberPastDoubleRange",
                     "{\"version\":1,\"keys\":[\"Gota\"],\"scenes\":{\"S\":{\n\"Ball\":{\"active\":true,\"pos\":[1e400,0]},"
                     "\"Lid\":{\"active\":false,\"pos\":[2,3]}}}}",
                     {"Gota"},
                     {{"S", "Lid", {false, Vec2{2, 3}}}},
                     {"line 2: scenes.S.Ball.pos: number '1e400' is out of range"}},
        SalvagedFile{"NotANumber",
                     "{\"version\":1,\"keys\":[\"Gota\",\nNaN,\"Gotb\"],\"scenes\":{\"S\":{\"Ball\":{\"active\":true,"
                     "\"pos\":[-Infinity,0]},\"Door\":{\"active\":NaN},\"Lid\":{\"active\":false}}}}",
                     {"Gota", "Gotb"},
                     {{"S", "Lid", kHidden}},
                     {"line 2: keys[1]: expected a value, found 'NaN'", "scenes.S.Ball.pos: bad number '-Infinity'",
                      "scenes.S.Door.active: expected a value, found 'NaN'"}},
        SalvagedFile{"InvalidUtf8",
                     "{\"version\":1,\"keys\":[\"Gota\",\"Go\xFFt\",\"Gotb\"],\"scenes\":{\"S\":{\"Do\xC3or\":{\"active\":true},"
                     "\"Lid\":{\"active\":false}},\"T\":{\"Cup\":{\"active\":true,\"tint\":\"r\xE5" "d\"}}}}",
                     {"Gota", "Gotb"},
                     {{"S", "Lid", kHidden}, {"T", "Cup", kShown}},
                     {"keys[1]: invalid UTF-8 in string", "scenes.S.Do\\xC3or: its name: invalid UTF-8 in string",
                      "scenes.T.Cup.tint: invalid UTF-8 in string"}},
        SalvagedFile{"RawControlCharacter",
                     "{\"version\":1,\"keys\":[\"Gota\",\"Go\x07t\",\"Gotb\"],\"scenes\":{\"S\":{\"Door\":{\"active\":true,"
                     "\"note\":\"a\tb\"},\"Lid\":{\"active\":false}}},\"playTime\":\"1\x1b[2J\"}",
                     {"Gota", "Gotb"},
                     {{"S", "Door", kShown}, {"S", "Lid", kHidden}},
                     {"keys[1]: control character U+0007 in string", "scenes.S.Door.note: control character U+0009",
                      "playTime: control character U+001B"}},
        SalvagedFile{"NameGivenTwice",
                     "{\"version\":1,\"keys\":[\"Gota\"],\"scenes\":{\"S\":{\"Door\":{\"active\":false},\n"
                     "\"Lid\":{\"active\":true,\"active\":false},\n\"Door\":{\"active\":true}},\"T\":{\"Cup\":{\"active\":true}},\n"
                     "\"T\":{\"Cup\":{\"active\":false}}},\n\"keys\":[\"Gotz\"]}",
                     {"Gota"},
                     {{"S", "Door", kHidden}, {"S", "Lid", kShown}, {"T", "Cup", kShown}},
                     {"line 3: scenes.S.Door: given twice (first on line 1); the first is kept",
                      "line 2: scenes.S.Lid.active: given twice (first on line 2)", "line 4: scenes.T: given twice",
                      "line 5: keys: given twice"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk at the start, when the file has a bad entry: the copy of the file as it was
// cannot be kept, so the file is not replaced yet, and no empty copy is left; once there is
// space again the copy is kept and saving works for the rest of the run.
TEST_F(SaveStoreTest, CopyOfASalvagedFileWaitsForSpaceAndThenSavingGoesOn) {
    const std::string content = R"({"version":1,"keys":["Gota",7,"Gotb"],"scenes":{"S":{"Lid":{"active":false}}}})";
    writeText(file(), content);
    files_->failNext(Fault::WriteTemp, 2);  // the copy at the start, and again at the first save
    auto store = openStore();
    EXPECT_EQ(store->keys(), (Strings{"Gota", "Gotb"}));
    ASSERT_EQ(errors().size(), 1u);
    // The failing write leaves an empty file behind, so the store must also remove that, or it
    // would pass for a copy of the save.
    EXPECT_NE(errors()[0].find("could not be kept"), std::string::npos) << errors()[0];
    EXPECT_TRUE(brokenCopies().empty()) << "no empty copy is left behind";

    store->setKey("Gotc");
    // The copy is tried again before the save itself and meets the second fault, so the flush
    // fails as a whole and the original stays the only place that holds the bad entry.
    store->flush();
    EXPECT_EQ(store->writesFailed(), 1u);
    EXPECT_EQ(readText(file()), content) << "not replaced before a copy is kept";
    EXPECT_TRUE(brokenCopies().empty());

    store->setKey("Gotd");
    // The faults are used up: the copy is made first, and then the save replaces the file. Gotc,
    // whose own flush failed, is written along with Gotd.
    store->flush();
    ASSERT_EQ(brokenCopies().size(), 1u);
    EXPECT_EQ(readText(brokenCopies()[0]), content);
    EXPECT_EQ(keysOnDisk(), (Strings{"Gota", "Gotb", "Gotc", "Gotd"}));
    store->setKey("Gote");
    store->flush();
    EXPECT_EQ(keysOnDisk().size(), 5u);
    // The original is copied once; later saves do not add more copies.
    EXPECT_EQ(brokenCopies().size(), 1u);
    EXPECT_EQ(stateOf(*openStore(), "S", "Lid"), kHidden);
}

// ---- What this game does not know is written back ----

TEST_F(SaveStoreTest, UnknownMembersAndFieldsSurviveEveryRewrite) {
    writeText(file(), R"({"version":1,"playTime":12.5,"keys":["Gota"],
        "scenes":{"S":{"Door":{"active":true,"tint":"red","hinge":{"side":[1,{"a":null}]}},"Lid":{"active":true}}},
        "cloud":{"id":"x\u00e9","rev":[1,2,3]}})");
    // The file spells the letter as a JSON escape, while this is the character itself. Comparing
    // parsed values leaves the writer free to use either form.
    const nlohmann::json playTime = 12.5, tint = "red", hinge = {{"side", {1, {{"a", nullptr}}}}},
                         cloud = {{"id", "x\u00e9"}, {"rev", {1, 2, 3}}};
    auto store = openStore();
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(stateOf(*store, "S", "Door"), kShown);
    // The second round starts from a file the store wrote itself, so the unknown parts must
    // survive being read back, not just being written once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        store->setKey("Got" + std::to_string(round));
        // The states passed in know nothing of "tint" or "hinge"; the store has to keep those when
        // it replaces the flag. Door is hidden in round 0 and shown in round 1, so each round is a
        // real change.
        store->updateObjectStates("S", {{"Door", {round == 0 ? false : true, std::nullopt}}, {"Lid", kHidden}});
        store->flush();
        const nlohmann::json disk = onDisk();
        EXPECT_EQ(disk["playTime"], playTime);
        EXPECT_EQ(disk["cloud"], cloud);
        EXPECT_EQ(disk["scenes"]["S"]["Door"]["active"], round != 0);
        EXPECT_EQ(disk["scenes"]["S"]["Door"]["tint"], tint);
        EXPECT_EQ(disk["scenes"]["S"]["Door"]["hinge"], hinge);
        // Lid had no unknown fields, so it must be exactly its flag, with nothing carried over
        // from Door.
        EXPECT_EQ(disk["scenes"]["S"]["Lid"], nlohmann::json({{"active", false}}));
        // The new store opens before the old one is destroyed. That does no harm, as the flush
        // left the old one nothing to write.
        store = openStore();
    }
    EXPECT_EQ(store->keys(), (Strings{"Got0", "Got1", "Gota"}));
    EXPECT_TRUE(errors().empty());
}

// ---- The temp file and the folder ----

// Whatever stands at the temp file's name is replaced by a new file; nothing is written
// through a link there.
struct AtTempName {
    const char* name;
    void (*make)(const fs::path& temp, const fs::path& elsewhere);
};

class SaveStoreTempName : public SaveStoreTest, public ::testing::WithParamInterface<AtTempName> {};

TEST_P(SaveStoreTempName, IsReplacedAndWhatItPointsToIsLeftAlone) {
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directory(elsewhere);
    // Planted before the store opens, so it is in the way of the first write.
    GetParam().make(temp(), elsewhere);
    // Takes the names and contents of the folder the links lead to. Run before and after the save,
    // it catches both a changed file and one newly made there; the map makes the order of listing
    // irrelevant.
    const auto before = [&] {
        std::map<std::string, std::string> files;
        for (auto& e : fs::directory_iterator(elsewhere)) files[e.path().filename()] = readText(e.path());
        return files;
    };
    const auto untouched = before();

    auto store = openStore();
    store->setKey("Gota");
    store->flush();
    EXPECT_EQ(store->writesFailed(), 0u) << (errors().empty() ? "" : errors()[0]);
    EXPECT_EQ(keysOnDisk(), Strings{"Gota"});
    EXPECT_EQ(before(), untouched);
    // Asks about the name itself. fs::exists on the plain path follows links, and would answer
    // false for a link to nowhere that is still standing there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp())));
}

// The link to nowhere is there because opening it to create a file would make the file at its
// target, where none was. The last case is half a document at the temp name, which must be neither
// added to nor taken for a save.
INSTANTIATE_TEST_SUITE_P(
    Things, SaveStoreTempName,
    ::testing::Values(AtTempName{"LinkToAFile",
                                 [](const fs::path& temp, const fs::path& elsewhere) {
                                     writeText(elsewhere / "notes.txt", "the player's own notes");
                                     fs::create_symlink(elsewhere / "notes.txt", temp);
                                 }},
                      AtTempName{"LinkToNowhere",
                                 [](const fs::path& temp, const fs::path& elsewhere) {
                                     fs::create_symlink(elsewhere / "made-through-the-link", temp);
                                 }},
                      AtTempName{"LeftByAKill",
                                 [](const fs::path& temp, const fs::path&) { writeText(temp, R"({"version":1,"ke)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Drops the file type and keeps the permission bits with setuid, setgid and sticky, so a
// comparison with 0700 also fails on a stray special bit. The struct starts zeroed, so a path that
// cannot be looked up gives 0.
mode_t permissions(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

TEST_F(SaveStoreTest, FolderRemovedWhileRunningIsMadeAgain) {
    const fs::path folder = dir_ / "maple-attic";
    SaveStore store(folder, files_);
    store.open();
    store.setKey("Gota");
    store.flush();
    // Takes the save file along with the folder, so the next write must bring back Gota from
    // memory as well as the new key.
    fs::remove_all(folder);

    store.setKey("Gotb");
    store.flush();
    EXPECT_EQ(store.writesFailed(), 0u) << (errors().empty() ? "" : errors()[0]);
    EXPECT_TRUE(log_.contains("The save folder " + folder.string() + " had gone; made it again"));
    SaveStore reopened(folder, files_);
    reopened.open();
    EXPECT_EQ(reopened.keys(), (Strings{"Gota", "Gotb"}));
    // The folder made again must be as private as the first one.
    EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(SaveStoreTest, FolderAndFileArePrivateToTheUser) {
    // With a mask of 022, a folder asked for as 0777 becomes 0755 and a file asked for as 0666
    // becomes 0644. The modes expected below can therefore come only from the store. The mask
    // belongs to the whole process, the writer thread included, so it is put back only after the
    // flush.
    const mode_t mask = umask(022);
    const fs::path folder = dir_ / "share" / "maple-attic";
    SaveStore store(folder, files_);
    store.open();
    store.setKey("Gota");
    store.flush();
    umask(mask);
    // A parent folder made on the way is private too.
    EXPECT_EQ(permissions(dir_ / "share"), 0700u);
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(store.filePath()), 0600u);
}

TEST_F(SaveStoreTest, SecondBrokenFileDoesNotReplaceTheFirst) {
    writeText(file(), "first broken");
    // The returned store is dropped at once. Both openings can fall so close together that the
    // copies would get the same name, and then the second needs its extra number.
    openStore();
    writeText(file(), "second broken");
    openStore();

    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 2u);
    Strings contents = {readText(broken[0]), readText(broken[1])};
    // Sorted, so the check does not depend on how the names of the two copies happen to sort.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (Strings{"first broken", "second broken"}));
}

// Nothing may be written over a broken file that could not be kept aside.
TEST_F(SaveStoreTest, BrokenFileThatCannotBeMovedIsNeverWrittenOver) {
    writeText(file(), "{broken");
    // Moving the file aside is a rename, so this makes the one step fail that would have cleared
    // the path for a new save.
    files_->failNext(Fault::Rename);
    auto store = openStore();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("memory only"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find(file().string()), std::string::npos) << errors()[0];

    store->setKey("Gotgamestart");
    EXPECT_TRUE(store->keyExists("Gotgamestart"));
    // The flush and the delete below must both leave the disk alone, while the key stays readable
    // from memory. No write is ever counted as completed.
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
    // Until open has run, the store does not know what the file holds, so writing now would
    // replace Gota with Gotb.
    store.setKey("Gotb");
    store.flush();
    EXPECT_EQ(readText(file()), saved);
    store.open();
    // Opening takes the document from the file in place of what was in memory, so the key set too
    // early is gone.
    EXPECT_EQ(store.keys(), Strings{"Gota"});
}

}  // namespace
}  // namespace engine
