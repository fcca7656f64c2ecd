// The auto-save: what the scene marks comes back when the scene loads again, and keys and
// object states reach the disk together.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/save_store.hpp"
#include "tests/engine/engine_fixture.hpp"

using namespace engine;
using enginetest::addObject;
namespace fs = std::filesystem;

namespace {

// A house of three things: a door whose state is saved, a mover whose position is saved too,
// and a lamp that the scene always starts the same way.
void buildRoom(Scene& s) {
    SceneObject* room = addObject(s.root(), "Room1");
    SceneObject* door = addObject(*room, "door");
    door->autosave = true;
    SceneObject* mover = addObject(*room, "mover");
    mover->autosave = mover->autosavePosition = true;
    mover->setLocalPosition({10, 20});
    addObject(*room, "lamp");
}

class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/maple-autosave-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A fresh app on the same save folder, as after quitting and starting again.
    void startApp(void (*build)(Scene&) = buildRoom) {
        fx.reset();
        store = std::make_unique<SaveStore>(dir);
        store->open();
        fx = std::make_unique<enginetest::EngineFixture>(store.get());
        fx->defineScene("House", build);
        ASSERT_TRUE(fx->engine().loadSceneNow("House"));
    }
    SceneObject* find(const char* name) { return fx->engine().scene()->find(name); }

    fs::path dir;
    std::unique_ptr<enginetest::EngineFixture> fx;
    std::unique_ptr<SaveStore> store;
};

}  // namespace

TEST_F(AutosaveTest, MarkedObjectsComeBackAsTheyWereLeft) {
    startApp();
    find("door")->hide();
    find("mover")->setLocalPosition({-300, 42.5f});
    find("lamp")->hide();
    fx->engine().frame(1.0 / 60);
    store->waitIdle();  // a kill after this frame keeps what it wrote

    fx.reset();
    startApp();
    EXPECT_FALSE(find("door")->activeSelf());
    EXPECT_EQ(find("mover")->localPosition(), (Vec2{-300, 42.5f}));
    EXPECT_TRUE(find("lamp")->activeSelf()) << "the lamp is not saved, so it starts as the scene says";
}

// Marked objects whose paths sort otherwise than the tree lists them, one inside another,
// and two at one path (the first in the tree is the one saved, and both get its state back).
void buildCluttered(Scene& s) {
    SceneObject* room = addObject(s.root(), "Room1");
    for (const char* name : {"zeta", "door", "door2", "alpha", "twin", "twin"}) addObject(*room, name)->autosave = true;
    SceneObject* knob = addObject(*room->child("door"), "knob");
    knob->autosave = knob->autosavePosition = true;
}

TEST_F(AutosaveTest, EveryMarkedObjectComesBackWhereverItIsInTheTree) {
    startApp(buildCluttered);
    Scene& scene = *fx->engine().scene();
    std::vector<SceneObject*> twins = scene.findAll("twin");
    ASSERT_EQ(twins.size(), 2u);
    for (const char* name : {"zeta", "door2", "alpha"}) find(name)->hide();
    find("knob")->setLocalPosition({5, 6});
    twins[0]->hide();
    fx->engine().frame(1.0 / 60);
    store->waitIdle();

    startApp(buildCluttered);
    for (const char* name : {"zeta", "door2", "alpha"}) EXPECT_FALSE(find(name)->activeSelf()) << name;
    EXPECT_TRUE(find("door")->activeSelf());
    EXPECT_EQ(find("knob")->localPosition(), (Vec2{5, 6}));
    for (SceneObject* twin : fx->engine().scene()->findAll("twin")) EXPECT_FALSE(twin->activeSelf()) << "both twins take the first's state";

    // Shown again after the load, each is saved again as it changes.
    find("alpha")->show();
    fx->engine().frame(1.0 / 60);
    store->waitIdle();
    SaveStore reread(dir);
    reread.open();
    ASSERT_NE(reread.objectState("House", "Room1/alpha"), nullptr);
    EXPECT_TRUE(reread.objectState("House", "Room1/alpha")->active);
    ASSERT_NE(reread.objectState("House", "Room1/zeta"), nullptr);
    EXPECT_FALSE(reread.objectState("House", "Room1/zeta")->active);
}

TEST_F(AutosaveTest, KeysAndRoomStateReachTheDiskInTheSameWrite) {
    startApp();
    std::uint64_t before = store->writesCompleted();
    find("door")->hide();
    store->setKey("Gotcabilock");
    fx->engine().frame(1.0 / 60);
    store->waitIdle();
    EXPECT_EQ(store->writesCompleted(), before + 1);

    SaveStore reread(dir);
    reread.open();
    EXPECT_TRUE(reread.keyExists("Gotcabilock"));
    const ObjectState* door = reread.objectState("House", "Room1/door");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->active);
}

TEST_F(AutosaveTest, AQuietFrameWritesNothing) {
    startApp();
    fx->engine().frame(1.0 / 60);
    store->waitIdle();
    std::uint64_t before = store->writesCompleted();
    for (int i = 0; i < 10; ++i) fx->engine().frame(1.0 / 60);
    store->waitIdle();
    EXPECT_EQ(store->writesCompleted(), before);
}

TEST_F(AutosaveTest, PauseWaitsForTheWrite) {
    startApp();
    find("door")->hide();
    fx->engine().onPause();  // between frames, as the app goes to the background
    SaveStore reread(dir);
    reread.open();
    ASSERT_NE(reread.objectState("House", "Room1/door"), nullptr);
    EXPECT_FALSE(reread.objectState("House", "Room1/door")->active);
}
