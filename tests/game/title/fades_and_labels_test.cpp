// The title's and the opening's small behaviours on scenes built in code: the loading text,
// the frame fades, the stepped fade and the language of labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components.hpp"
#include "game/title/endfade.hpp"
#include "game/title/fadein.hpp"
#include "game/title/localize_text.hpp"
#include "game/title/open_text.hpp"
#include "game/title/title_manager2.hpp"
#include "tests/engine/engine_fixture.hpp"

using enginetest::addObject;

namespace {

constexpr double kFrame = 1.0 / 60;

// --- the loading text ---

struct Loading {
    float value;
    const char* text;
};

class LoadingText : public testing::TestWithParam<Loading> {};

TEST_P(LoadingText, ShowsTheWholePercentRoundedDown) { EXPECT_EQ(game::loadingText(GetParam().value), GetParam().text); }

// These fractions separate rounding down from rounding to the nearest: 29.99 would turn into 30,
// 55.5 into 56 and 99.999 into 100. A full 100% may therefore appear at 100 itself, not just
// before it.
INSTANTIATE_TEST_SUITE_P(Title, LoadingText, testing::Values(
    Loading{0, "LOADING... 0%"}, Loading{0.4f, "LOADING... 0%"}, Loading{29.99f, "LOADING... 29%"},
    Loading{55.5f, "LOADING... 55%"}, Loading{99.999f, "LOADING... 99%"}, Loading{100, "LOADING... 100%"}));

// --- one object with its components, in a scene of its own ---

class OneObject : public testing::Test {
protected:
    // Builds the object, loads the scene and runs its first frame (the start-ups).
    template <class Build>
    void start(Build build) {
        // The tests' lambdas copy raw pointers to the components out of this build step. They are
        // set by the time start returns, and are meant for use while scene S stays loaded.
        fx.defineScene("S", [&](engine::Scene& s) { build(*addObject(s.root(), "Thing")); });
        // An ASSERT macro returns from the function it stands in, so start has to return void, and
        // a scene that fails to load runs no frame.
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
        frame();
    }
    void frame() { fx.engine().frame(kFrame); }
    // Call it only after start, since it needs a loaded scene with the object in it. It finds a
    // hidden object too, which the late-opening panel test relies on.
    engine::SceneObject& thing() { return *fx.engine().scene()->find("Thing"); }

    enginetest::EngineFixture fx;
};

// --- frame fades ---

TEST_F(OneObject, TheTextFadeShowsAlphaZeroFirstThenRisesBySpeedAFrameKeepingItsColour) {
    engine::Text* text = nullptr;
    start([&](engine::SceneObject& o) {
        text = engine::addComponent<engine::Text>(o);
        text->color = {0.2f, 0.4f, 0.6f, 1};
        engine::addComponent<game::OpenText>(o);
    });
    // The first frame has already run inside start, and it must show 0 although the object was
    // built with alpha 1.
    EXPECT_EQ(text->color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    frame();
    EXPECT_FLOAT_EQ(text->color.a, 0.009f);
    // One step was taken above, so these frames bring the total to 201 steps of 0.009, about 1.81,
    // well past 1.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_GT(text->color.a, 1);  // it never stops by itself; above 1 draws opaque
    EXPECT_FLOAT_EQ(text->color.r, 0.2f);
}

TEST_F(OneObject, TheImageFadeStepsByItsOwnSpeedAndStandsStillWhileStopped) {
    engine::Image* image = nullptr;
    game::Endfade* fade = nullptr;
    start([&](engine::SceneObject& o) {
        image = engine::addComponent<engine::Image>(o);
        fade = engine::addComponent<game::Endfade>(o);
    });
    frame();
    frame();
    // Three frames have run by now, counting the one in start. The two frames after the stop must
    // leave this figure where it is.
    EXPECT_FLOAT_EQ(image->color.a, 0.01f);
    fade->orikaesi = true;
    frame();
    frame();
    EXPECT_FLOAT_EQ(image->color.a, 0.01f);
}

// --- the stepped fade ---

class SteppedFade : public OneObject {
protected:
    void SetUp() override {
        start([&](engine::SceneObject& o) {
            rend = engine::addComponent<engine::SpriteRenderer>(o);
            // The three colour channels differ from each other and from 1, so a fade that wrote
            // more than the alpha would show in the checks.
            rend->color = {0.9f, 0.8f, 0.7f, 1};
            fade = engine::addComponent<game::Fadein>(o);
        });
    }
    // Every alpha the sprite shows over `seconds`, each once.
    std::vector<float> alphasOver(double seconds) {
        // The alpha at the moment of the call is the first entry, so a value set by startFading
        // itself is counted before any frame runs. After that only a change from the last entry is
        // added, which drops the repeats while a step is held.
        std::vector<float> seen{rend->color.a};
        for (int i = 0; i < seconds / kFrame; ++i) {
            frame();
            if (rend->color.a != seen.back()) seen.push_back(rend->color.a);
        }
        return seen;
    }
    engine::SpriteRenderer* rend = nullptr;
    game::Fadein* fade = nullptr;
};

TEST_F(SteppedFade, WaitsInvisibleUntilStartedKeepingItsColour) {
    for (int i = 0; i < 30; ++i) frame();
    // Half a second has passed without a start, long enough for several steps, and the alpha of 1
    // given in SetUp has been replaced by 0.
    EXPECT_EQ(rend->color, (engine::Color{0.9f, 0.8f, 0.7f, 0}));
}

TEST_F(SteppedFade, GivesNineteenAlphasFromFiveHundredthsAndStaysShortOfOpaque) {
    fade->startFading();
    std::vector<float> seen = alphasOver(3);
    // Steps of 0.05 from 0.05 to 0.95 make 19 values. If startFading left the first step to a
    // later frame, the list would begin with 0 instead. The 3 seconds go far beyond the fade's
    // length, so a twentieth step to 1 would be caught.
    ASSERT_EQ(seen.size(), 19u);
    EXPECT_FLOAT_EQ(seen.front(), 0.05f);
    EXPECT_NEAR(seen.back(), 0.95f, 1e-5);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i] - seen[i - 1], 0.05f, 1e-5);
    EXPECT_FLOAT_EQ(rend->color.r, 0.9f);
}

// Each step holds its alpha for 0.05 s: the 19 alphas come 0.05 s apart, the last of them
// 0.90 s after the start, and the fade stands at 0.95 from then on, about 0.95 s in all.
TEST_F(SteppedFade, StepsEveryFiveHundredthsOfASecondForAboutASecond) {
    // At 60 frames a second a step could be seen up to about 0.017 s late, a third of its length.
    // With 1 ms frames there are about 50 to a step, and the gaps can be checked to within 2 ms.
    constexpr double kTick = 0.001;  // frames much finer than a step
    fade->startFading();
    std::vector<float> alphas{rend->color.a};
    // Time 0 belongs to the alpha that startFading sets at once, before the first frame.
    std::vector<double> at{0};
    double now = 0;
    for (int i = 0; i < 1500; ++i) {
        fx.engine().frame(kTick);
        now += kTick;
        if (rend->color.a == alphas.back()) continue;
        alphas.push_back(rend->color.a);
        at.push_back(now);
    }
    ASSERT_EQ(alphas.size(), 19u);
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_NEAR(alphas[i], 0.05f * static_cast<float>(i + 1), 1e-5);
        if (i > 0) {
            EXPECT_NEAR(at[i] - at[i - 1], 0.05, 2 * kTick);
        }
    }
    // Nineteen alphas have 18 gaps between them, and 18 times 0.05 is 0.90. A delay of up to one 1
    // ms frame at each gap adds at most 0.018, which the tolerance of 0.02 covers.
    EXPECT_NEAR(at.back(), 0.90, 0.02);
    EXPECT_NEAR(rend->color.a, 0.95f, 1e-5);
}

TEST_F(SteppedFade, ASecondStartBeginsAgainFromTheFirstStep) {
    fade->startFading();
    for (int i = 0; i < 30; ++i) frame();
    // The first fade must be well under way here, or the drop back to 0.05 would prove nothing.
    ASSERT_GT(rend->color.a, 0.4f);
    fade->startFading();
    EXPECT_FLOAT_EQ(rend->color.a, 0.05f);
    // Called only to let 3 seconds pass; the list it returns is not needed. The restarted fade
    // must end at the same alpha as a single one.
    alphasOver(3);
    EXPECT_NEAR(rend->color.a, 0.95f, 1e-5);
}

// --- labels by system language ---

struct Language {
    const char* code;
    const char* text;
    const char* sprite;
};

// OneObject already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class LabelLanguage : public OneObject, public testing::WithParamInterface<Language> {};

TEST_P(LabelLanguage, JapaneseForJapaneseAndEnglishForEveryOtherLanguage) {
    // The language has to be set before start, because the label is expected to be in place after
    // the first frame.
    fx.device_.language = GetParam().code;
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    start([&](engine::SceneObject& o) {
        text = engine::addComponent<engine::Text>(o);
        image = engine::addComponent<engine::Image>(o);
        auto* label = engine::addComponent<game::LocalizeText>(o);
        label->m_text_jp = "はじめから";
        label->m_text_en = "New game";
        label->m_image_jp = {"art/jp.svg"};
        label->m_image_en = {"art/en.svg"};
    });
    EXPECT_EQ(text->text, GetParam().text);
    EXPECT_EQ(image->sprite.path, GetParam().sprite);
}

// "ja-JP" shows that a region after the language still counts as Japanese. "jv" shares only its
// first letter with "ja" and must come out English, as must "zh".
INSTANTIATE_TEST_SUITE_P(Title, LabelLanguage, testing::Values(
    Language{"ja", "はじめから", "art/jp.svg"}, Language{"ja-JP", "はじめから", "art/jp.svg"},
    Language{"en", "New game", "art/en.svg"}, Language{"fr", "New game", "art/en.svg"},
    Language{"jv", "New game", "art/en.svg"}, Language{"zh", "New game", "art/en.svg"}));

TEST_F(OneObject, AVersionTheSceneLeavesOutLeavesThatComponentAsDrawn) {
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    start([&](engine::SceneObject& o) {
        image = engine::addComponent<engine::Image>(o);
        image->sprite = {"art/plate.svg"};
        text = engine::addComponent<engine::Text>(o);
        text->text = "つづきから";
        // Only the English text is given, so the label has no picture for either language and the
        // plate must stay. The test sets no language itself: the fixture's own one yields the
        // English text.
        engine::addComponent<game::LocalizeText>(o)->m_text_en = "Continue";
    });
    EXPECT_EQ(image->sprite.path, "art/plate.svg");
    EXPECT_EQ(text->text, "Continue");
}

TEST_F(OneObject, ALabelOnAPanelThatOpensLaterIsInItsLanguageTheMomentItShows) {
    engine::Text* text = nullptr;
    start([&](engine::SceneObject& o) {
        // Hidden while being built, so the frame in start passes without the label changing its
        // text.
        o.setActive(false);
        text = engine::addComponent<engine::Text>(o);
        text->text = "はい";
        engine::addComponent<game::LocalizeText>(o)->m_text_en = "Yes";
    });
    EXPECT_EQ(text->text, "はい");
    // No frame runs between this call and the check, so the text has to change within show itself.
    // A label that waited for the next frame would be seen in Japanese first.
    thing().show();
    EXPECT_EQ(text->text, "Yes");
}

}  // namespace
