// The order of behaviour calls, on-screen state, and the fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "tests/engine/engine_fixture.hpp"

using namespace engine;
using enginetest::addObject;

namespace {

// Global because addComponent makes the probes without a link to the fixture. SetUp clears it, so
// tests do not see each other's calls.
std::vector<std::string> calls;
// SetUp turns this off because fixed steps do not fall once per frame: at 1/60 s the first frame
// has no step of 0.02 s and the second has one, which would clutter the other tests' lists.
bool noteFixedSteps = true;

// Writes every call it gets into `calls`, as "object.call".
class Probe : public Component {
public:
    static constexpr const char* kTypeName = "Probe";
    static void describe(Describe<Probe>&) {}
    std::function<void()> onUpdate;
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Runs after the note, so what the hook causes is listed behind this update. An empty
        // std::function would throw if called.
        if (onUpdate) onUpdate();
    }
    void fixedUpdate() override {
        if (noteFixedSteps) note("fixed");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }

private:
    void note(const char* what) { calls.push_back(object().name() + "." + what); }
};

}  // namespace

REGISTER_COMPONENT(Probe)

class LifecycleTest : public ::testing::Test {
protected:
    // Builds a with its child b, and c beside a but inactive. Loading already enables a and b, so
    // `calls` starts each test with two entries.
    void SetUp() override {
        calls.clear();
        noteFixedSteps = false;
        fx.defineScene("S", [this](Scene& s) {
            a = addObject(s.root(), "a");
            b = addObject(*a, "b");
            c = addObject(s.root(), "c", false);
            for (SceneObject* o : {a, b, c}) addComponent<Probe>(*o);
        });
        fx.defineScene("Other", [](Scene&) {});
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
    }
    enginetest::EngineFixture fx;
    SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(LifecycleTest, CallsComeInTheDocumentedOrder) {
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enable", "b.enable"}));
    calls.clear();
    noteFixedSteps = true;
    // A frame of exactly one fixed step. Starts come first for the whole tree, then fixed steps,
    // then updates.
    fx.engine().frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update"}));
}

TEST_F(LifecycleTest, AnObjectShownLaterStartsInItsNextFrame) {
    fx.engine().frame(1.0 / 60);
    // c is enabled in the middle of a's update but gets no update in that frame, although the walk
    // has yet to reach its place in the tree.
    a->get<Probe>()->onUpdate = [this] { c->show(); };
    calls.clear();
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "c.enable", "b.update"}));
    a->get<Probe>()->onUpdate = nullptr;
    calls.clear();
    // c now gets its start before the updates of the objects ahead of it in the tree.
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.start", "a.update", "b.update", "c.update"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    fx.engine().frame(1.0 / 60);
    calls.clear();
    // The calls arrive inside hide itself, parent before child, without waiting for a frame.
    a->hide();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "b.disable"}));
    calls.clear();
    fx.engine().frame(1.0 / 60);
    EXPECT_TRUE(calls.empty());
    a->show();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enable", "b.enable"}));
}

TEST_F(LifecycleTest, DisablingAComponentKeepsItsObjectOnScreen) {
    a->get<Probe>()->setEnabled(false);
    EXPECT_EQ(calls.back(), "a.disable");
    EXPECT_TRUE(a->activeInHierarchy());
    calls.clear();
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.start", "b.update"}));
}

TEST_F(LifecycleTest, AnObjectDestroyedDuringAWalkGoesAtTheEndOfTheFrame) {
    fx.engine().frame(1.0 / 60);
    a->get<Probe>()->onUpdate = [this] { b->destroy(); };
    calls.clear();
    fx.engine().frame(1.0 / 60);
    // b gets its disable call at once and misses its update in the same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.disable"}));
    EXPECT_EQ(fx.engine().scene()->find("b"), nullptr);
    EXPECT_TRUE(a->children().empty());
}

TEST_F(LifecycleTest, ASceneSwitchWaitsForTheEndOfTheFrame) {
    fx.engine().frame(1.0 / 60);
    a->get<Probe>()->onUpdate = [this] { fx.engine().requestScene("Other"); };
    calls.clear();
    fx.engine().frame(1.0 / 60);
    // b still gets its update in the frame the switch was asked for.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update"}));
    // The list above also shows that the old scene's objects get no disable call when it is left.
    EXPECT_EQ(fx.engine().scene()->name(), "Other");
}

TEST(FixedStep, RunsOncePerWholeStepOfGameTime) {
    // With a step of 0.02 s, three frames of 1/60 s are 0.05 s: two steps, with 0.01 s left over.
    // Two frames of 0.5 s must give the full 50, so frames of that length are not cut short.
    struct Case {
        double frameTime;
        int frames;
        int expectedSteps;
    } cases[] = {{1.0 / 60, 3, 2}, {1.0 / 60, 60, 50}, {0.1, 1, 5}, {0.02, 10, 10}, {0.5, 2, 50}};
    for (const Case& c : cases) {
        enginetest::EngineFixture fx;
        SceneObject* body = nullptr;
        fx.defineScene("S", [&](Scene& s) {
            body = addObject(s.root(), "body");
            addComponent<Rigidbody2D>(*body)->velocity = {50, 0};  // one unit per step
        });
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
        for (int i = 0; i < c.frames; ++i) fx.engine().frame(c.frameTime);
        EXPECT_NEAR(body->localPosition().x, c.expectedSteps, 1e-3) << c.frameTime << " x " << c.frames;
    }
}

TEST(ActiveInHierarchy, NeedsTheObjectAndEveryParentActive) {
    struct Case {
        bool grandparent, parent, self, shown;
    } cases[] = {{true, true, true, true},   {false, true, true, false}, {true, false, true, false},
                 {true, true, false, false}, {false, false, false, false}};
    for (const Case& c : cases) {
        Scene s(nullptr, "S");
        SceneObject* g = addObject(s.root(), "g", c.grandparent);
        SceneObject* p = addObject(*g, "p", c.parent);
        SceneObject* o = addObject(*p, "o", c.self);
        EXPECT_EQ(o->activeInHierarchy(), c.shown) << c.grandparent << c.parent << c.self;
        EXPECT_EQ(o->activeSelf(), c.self);
    }
}

TEST(SceneTree, FindsByNameAndPathAndKeepsWorldPositions) {
    Scene s(nullptr, "S");
    SceneObject* room = addObject(s.root(), "Room1");
    room->setLocalPosition({100, 50});
    SceneObject* door = addObject(*room, "door");
    door->setLocalPosition({10, -20});
    addObject(s.root(), "door");  // a second door, later in tree order
    // Depth-first: the door inside Room1 comes before the one directly under the root.
    EXPECT_EQ(s.find("door"), door);
    EXPECT_EQ(s.find("Room1/door"), door);
    EXPECT_EQ(s.findAll("door").size(), 2u);
    EXPECT_EQ(door->path(), "Room1/door");
    EXPECT_EQ(door->position(), (Vec2{110, 30}));
    door->setPosition({0, 0});
    // World position minus the parent's: 0 - 100 and 0 - 50.
    EXPECT_EQ(door->localPosition(), (Vec2{-100, -50}));
}
