// Timed routines and slider tweens, measured in game time.
#include <gtest/gtest.h>

#include "engine/routine.hpp"
#include "engine/tween.hpp"
#include "tests/engine/engine_fixture.hpp"

using namespace engine;
using enginetest::addObject;

namespace {

// Checks waits in routines and slider tweens by advancing the engine's game time by known amounts
// and looking at the state between. A coroutine notes its progress and the time of each step in a
// Steps that the test owns, so that object must outlive any resumption of the routine. The slider
// belongs to the scene that the fixture loads before each test, and the easing curve is also
// checked alone, without an engine.
struct Steps {
    int reached = 0;
    double at[3] = {};
};

Routine threeWaits(Engine& e, Steps& s, double first, double second) {
    s.reached = 1;
    s.at[0] = e.time();
    co_await wait(first);
    s.reached = 2;
    s.at[1] = e.time();
    co_await wait(second);
    s.reached = 3;
    s.at[2] = e.time();
}

class TimingTest : public ::testing::Test {
protected:
    // The scene's builder sets the slider pointer, so it is usable once "S" has loaded and only
    // while that scene lives. "Other" is empty and just gives a test somewhere to go.
    void SetUp() override {
        fx.defineScene("S", [this](Scene& s) {
            SceneObject* bar = addObject(s.root(), "bar");
            slider = addComponent<Slider>(*bar);
            slider->minValue = 0;
            slider->maxValue = 100;
        });
        fx.defineScene("Other", [](Scene&) {});
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
    }
    enginetest::EngineFixture fx;
    Slider* slider = nullptr;
};

}  // namespace

TEST_F(TimingTest, ARoutineRunsToItsFirstWaitAtOnceAndResumesAfterGameSeconds) {
    Steps s;
    fx.engine().startRoutine(threeWaits(fx.engine(), s, 1.0, 0.5));
    EXPECT_EQ(s.reached, 1);
    fx.run(0.9);
    EXPECT_EQ(s.reached, 1);
    fx.run(0.2);
    EXPECT_EQ(s.reached, 2);
    // A wait can end only on a frame, so it may run over by up to one frame of 1/60 s; the 1e-9
    // absorbs rounding.
    EXPECT_NEAR(s.at[1] - s.at[0], 1.0, 1.0 / 60 + 1e-9);
    fx.run(0.5);
    EXPECT_EQ(s.reached, 3);
    EXPECT_NEAR(s.at[2] - s.at[1], 0.5, 1.0 / 60 + 1e-9);
}

TEST_F(TimingTest, LongFramesDoNotShortenAWait) {
    Steps s;
    fx.engine().startRoutine(threeWaits(fx.engine(), s, 3.0, 0));
    // Two of the three seconds pass in a single frame, and the next frame brings the total to
    // exactly 3.0, which is enough to end the wait.
    fx.engine().frame(2.0);
    EXPECT_EQ(s.reached, 1);
    fx.engine().frame(1.0);
    EXPECT_EQ(s.reached, 2);
    // Even a zero wait gives the frame back: the routine goes on in the next one.
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(s.reached, 3);
}

TEST_F(TimingTest, UnloadingTheSceneEndsItsRoutines) {
    Steps s;
    fx.engine().startRoutine(threeWaits(fx.engine(), s, 1.0, 1.0));
    fx.engine().requestScene("Other");
    fx.engine().frame(1.0 / 60);
    ASSERT_EQ(fx.engine().scene()->name(), "Other");
    // Longer than both waits together, so a routine that survived the scene change would have
    // reached step 3.
    fx.run(3);
    EXPECT_EQ(s.reached, 1);
}

// The curve is 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. Times outside 0 to 1 are clamped
// first: unclamped, 1.5 would give 0.75 and -1 would give -3.
TEST(Ease, OutQuadStartsFastAndEndsSoftly) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {{Ease::Linear, 0.25f, 0.25f}, {Ease::OutQuad, 0, 0},        {Ease::OutQuad, 0.25f, 0.4375f},
                 {Ease::OutQuad, 0.5f, 0.75f}, {Ease::OutQuad, 1, 1},        {Ease::OutQuad, 1.5f, 1},
                 {Ease::OutQuad, -1, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(applyEase(c.ease, c.t), c.expected) << c.t;
}

TEST_F(TimingTest, ATweenEasesTheSliderToExactlyItsTarget) {
    fx.engine().tweenSlider(*slider, 100, 6.0);
    fx.run(3.0);
    EXPECT_NEAR(slider->value(), 75.f, 1.0f);  // out-quad is three quarters there at half time
    // At 6.1 s the tween is over: the value must equal the target exactly, and the scene must have
    // dropped the tween.
    fx.run(3.1);
    EXPECT_EQ(slider->value(), 100.f);
    EXPECT_EQ(fx.engine().scene()->tweens().size(), 0u);
}

TEST_F(TimingTest, ANewerTweenOfTheSameSliderReplacesTheOlder) {
    fx.engine().tweenSlider(*slider, 100, 6.0);
    fx.run(1.0);
    fx.engine().tweenSlider(*slider, 10, 1.0);
    // The older tween would be at its half time by now, near 75, if it were still moving the
    // slider.
    fx.run(2.0);
    EXPECT_EQ(slider->value(), 10.f);
}

TEST_F(TimingTest, SliderValuesStayInRangeAndSnapOnlyWhenWholeNumbersAreAsked) {
    struct Case {
        bool whole;
        float set, expected;
    } cases[] = {{false, 42.4f, 42.4f}, {true, 42.6f, 43.f}, {false, 140, 100}, {false, -5, 0}};
    for (const Case& c : cases) {
        slider->wholeNumbers = c.whole;
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
}
