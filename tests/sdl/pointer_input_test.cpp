// Taps and drags from SDL's mouse and touch events, through the same code the window uses,
// on a HiDPI window: which control a finger reaches, and that a touch counts once.
#include <gtest/gtest.h>

#include "platform/sdl/pointer_input.hpp"
#include "tests/engine/engine_fixture.hpp"

using engine::Vec2;
using enginetest::addObject;
using platform::PointerInput;
using platform::WindowGeometry;

namespace {

// Records the screen positions of the drags it is given.
class DragRecorder : public engine::Component, public engine::DragHandler {
public:
    static constexpr const char* kTypeName = "DragRecorder";
    void onDrag(Vec2 screen) override { drags.push_back(screen); }
    std::vector<Vec2> drags;
};

// The default window on a 2x display: 405 x 720 points, 810 x 1440 pixels, so one canvas
// unit is 1.125 pixels and 0.5625 points.
WindowGeometry hidpiWindow() {
    WindowGeometry g;
    g.windowWidth = 405;
    g.windowHeight = 720;
    g.box = platform::Letterbox::fit(810, 1440);
    return g;
}

// Window points of a canvas position.
Vec2 pointOf(Vec2 canvas) {
    Vec2 px = hidpiWindow().box.toPixels(canvas);
    return {px.x / 2, px.y / 2};
}

SDL_Event mouse(Uint32 type, Vec2 point, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = int(point.x);
        e.motion.y = int(point.y);
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(point.x);
        e.button.y = int(point.y);
    }
    return e;
}

SDL_Event finger(Uint32 type, Vec2 point, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = point.x / 405;
    e.tfinger.y = point.y / 720;
    return e;
}

class PointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.defineScene("Taps", [this](engine::Scene& s) { build(s); });
        ASSERT_TRUE(fx.engine().loadSceneNow("Taps"));
        fx.engine().frame(1.0 / 60);
    }

    void build(engine::Scene& s) {
        button(s.root(), "plain", {-200, 300});
        button(s.root(), "covered", {200, 300});
        button(s.root(), "behindGlass", {-200, -300});
        engine::SceneObject* hiddenPanel = addObject(s.root(), "hiddenPanel", false);
        button(*hiddenPanel, "underHiddenParent", {200, -300});
        // An opaque panel over `covered`, and a glass pane (raycast off) over `behindGlass`.
        image(s.root(), "cover", {200, 300}, true);
        image(s.root(), "glass", {-200, -300}, false);
        engine::SceneObject* handle = addObject(s.root(), "handle");
        handle->setLocalPosition({0, 0});
        engine::addComponent<engine::Image>(*handle);
        drag = engine::addComponent<DragRecorder>(*handle);
    }

    void button(engine::SceneObject& parent, const std::string& name, Vec2 at) {
        engine::SceneObject* o = addObject(parent, name);
        o->setLocalPosition(at);
        engine::addComponent<engine::Image>(*o);
        auto* b = engine::addComponent<engine::Button>(*o);
        clickCounts[name] = 0;
        b->onClick.addListener([this, name] { ++clickCounts[name]; });
    }

    void image(engine::SceneObject& parent, const std::string& name, Vec2 at, bool raycast) {
        engine::SceneObject* o = addObject(parent, name);
        o->setLocalPosition(at);
        engine::addComponent<engine::Image>(*o)->raycastTarget = raycast;
    }

    // Feeds the events and runs the frame that delivers them.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.handle(e, hidpiWindow());
        fx.engine().frame(1.0 / 60);
    }

    void clickWithMouse(Vec2 canvas) {
        Vec2 p = pointOf(canvas);
        feed({mouse(SDL_MOUSEBUTTONDOWN, p), mouse(SDL_MOUSEBUTTONUP, p)});
    }

    enginetest::EngineFixture fx;
    PointerInput input{fx.engine()};
    DragRecorder* drag = nullptr;
    std::map<std::string, int> clickCounts;
};

}  // namespace

TEST_F(PointerInputTest, AClickReachesOnlyTheTopMostRaycastTargetOnScreen) {
    struct Case {
        const char* control;
        Vec2 at;
        int clicks;
    } cases[] = {
        {"plain", {-200, 300}, 1},
        {"covered", {200, 300}, 0},            // the cover takes the tap
        {"behindGlass", {-200, -300}, 1},      // an image with raycasting off lets it through
        {"underHiddenParent", {200, -300}, 0}, // not on screen while its parent is hidden
    };
    for (const Case& c : cases) {
        clickWithMouse(c.at);
        EXPECT_EQ(clickCounts[c.control], c.clicks) << c.control;
    }
}

TEST_F(PointerInputTest, ATouchIsOneTapEvenWithTheMouseEventsSdlMakesFromIt) {
    Vec2 p = pointOf({-200, 300});
    feed({finger(SDL_FINGERDOWN, p), mouse(SDL_MOUSEBUTTONDOWN, p, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, p), mouse(SDL_MOUSEBUTTONUP, p, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(clickCounts["plain"], 1);
}

TEST_F(PointerInputTest, ASecondFingerDoesNotInterruptTheFirst) {
    Vec2 p = pointOf({-200, 300});
    Vec2 elsewhere = pointOf({200, 300});
    feed({finger(SDL_FINGERDOWN, p, 1), finger(SDL_FINGERDOWN, elsewhere, 2), finger(SDL_FINGERUP, elsewhere, 2),
          finger(SDL_FINGERUP, p, 1)});
    EXPECT_EQ(clickCounts["plain"], 1);
}

TEST_F(PointerInputTest, ReleasingOffTheControlOrLosingTheWindowIsNoClick) {
    Vec2 p = pointOf({-200, 300});
    feed({mouse(SDL_MOUSEBUTTONDOWN, p), mouse(SDL_MOUSEBUTTONUP, pointOf({0, 500}))});
    EXPECT_EQ(clickCounts["plain"], 0);
    feed({mouse(SDL_MOUSEBUTTONDOWN, p)});
    input.cancel();
    fx.engine().frame(1.0 / 60);
    EXPECT_FALSE(input.pressed());
    feed({mouse(SDL_MOUSEBUTTONUP, p)});  // the button comes up after focus returns
    EXPECT_EQ(clickCounts["plain"], 0);
}

TEST_F(PointerInputTest, DragsCarryThePointerPositionInScreenPixels) {
    Vec2 start = pointOf({0, 0});
    Vec2 moved = {start.x + 40, start.y + 10};  // points
    feed({finger(SDL_FINGERDOWN, start), finger(SDL_FINGERMOTION, moved)});
    ASSERT_EQ(drag->drags.size(), 1u);
    // 2x display: twice the points, and the camera brings it back to the canvas.
    EXPECT_NEAR(drag->drags[0].x, moved.x * 2, 0.5f);
    EXPECT_NEAR(drag->drags[0].y, moved.y * 2, 0.5f);
    Vec2 canvas = hidpiWindow().box.toCanvas(drag->drags[0]);
    EXPECT_NEAR(canvas.x, 40 / 0.5625f, 1);
    EXPECT_NEAR(canvas.y, -10 / 0.5625f, 1);
    // Moves of the mouse that SDL made from the touch are not a second drag.
    feed({mouse(SDL_MOUSEMOTION, moved, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, moved)});
    EXPECT_EQ(drag->drags.size(), 1u);
}

// What the player did while the quit question was up (a click on the title behind it, a second
// Esc, a touch) is dropped once it closes; the window's own events and a quit stay queued.
TEST(DropQueuedInput, DropsTapsAndKeysAndKeepsWindowAndQuitEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP), Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP),
                        Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP), Uint32(SDL_MOUSEMOTION), Uint32(SDL_WINDOWEVENT),
                        Uint32(SDL_QUIT)}) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    platform::dropQueuedInput();
    std::vector<Uint32> left;
    SDL_Event e;
    while (SDL_PollEvent(&e)) left.push_back(e.type);
    EXPECT_EQ(left, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_QUIT}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
