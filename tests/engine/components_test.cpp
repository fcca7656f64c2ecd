// Toggle groups, animation sampling, play and rewind, and tap routing.
#include <gtest/gtest.h>

#include "engine/components.hpp"
#include "tests/engine/engine_fixture.hpp"

using namespace engine;
using enginetest::addObject;

namespace {

// Three toggles, t0 to t2, share one group, and each has its own check mark as graphic. The
// listeners append the toggle's index to `changes`, so the string shows who was told of a change
// and in which order.
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* g = addObject(scene.root(), "group");
        group = addComponent<ToggleGroup>(*g);
        for (int i = 0; i < 3; ++i) {
            SceneObject* o = addObject(*g, "t" + std::to_string(i));
            toggles[i] = addComponent<Toggle>(*o);
            toggles[i]->setGroup(group);
            toggles[i]->graphic = addObject(*o, "check", false);
            // i is captured by value because the listener outlives the loop.
            toggles[i]->onValueChanged.addListener([this, i] { changes += std::to_string(i); });
        }
    }
    // One digit per toggle with t0 first, so "010" means that t1 alone is on.
    std::string states() const {
        std::string s;
        for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    }
    Scene scene{nullptr, "S"};
    ToggleGroup* group = nullptr;
    Toggle* toggles[3] = {};
    std::string changes;
};

}  // namespace

TEST_F(ToggleGroupTest, AtMostOneIsOnAndTheOthersAreTold) {
    toggles[0]->click();
    EXPECT_EQ(states(), "100");
    toggles[2]->click();
    EXPECT_EQ(states(), "001");
    EXPECT_EQ(changes, "002");  // 0 on, then 0 off and 2 on
    EXPECT_EQ(group->activeToggle(), toggles[2]);
    EXPECT_TRUE(toggles[2]->graphic->activeSelf());
    EXPECT_FALSE(toggles[0]->graphic->activeSelf());
}

TEST_F(ToggleGroupTest, TappingTheOneThatIsOnKeepsItOnUnlessSwitchingOffIsAllowed) {
    toggles[1]->click();
    // The second click hits a toggle that is already on, and the group refuses to be left with
    // none on.
    toggles[1]->click();
    EXPECT_EQ(states(), "010");
    group->allowSwitchOff = true;
    toggles[1]->click();
    // The same click now switches t1 off and leaves the group without an active toggle.
    EXPECT_EQ(states(), "000");
    EXPECT_EQ(group->activeToggle(), nullptr);
}

TEST_F(ToggleGroupTest, SettingOnByCodeAlsoTurnsTheOthersOff) {
    toggles[0]->setIsOn(true);
    toggles[1]->setIsOn(true);
    EXPECT_EQ(states(), "010");
    toggles[1]->interactable = false;
    toggles[2]->interactable = false;
    // t2 takes no input now, so the click changes neither it nor t1, which stays on.
    toggles[2]->click();
    EXPECT_EQ(states(), "010");
}

namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = addObject(scene.root(), "lamp");
        door = addObject(*root, "door");
        addComponent<Image>(*door);
        anim = addComponent<Animation>(*root);
        AnimClip clip;
        clip.name = "open";
        AnimTrack active{"door", AnimTrack::Property::Active, {{0, false}, {0.5f, true}}, door};
        AnimTrack move{"door", AnimTrack::Property::Position, {{0, Vec2{0, 0}}, {1, Vec2{100, -50}}}, door};
        AnimTrack fade{"door", AnimTrack::Property::Alpha, {{0, 0.f}, {1, 1.f}}, door};
        AnimTrack sprite{"door", AnimTrack::Property::Sprite, {{0, Sprite{"a.svg"}}, {0.75f, Sprite{"b.svg"}}}, door};
        clip.tracks = {active, move, fade, sprite};
        clip.length = 1;
        anim->clips.emplace("open", clip);
    }
    Scene scene{nullptr, "S"};
    SceneObject *root = nullptr, *door = nullptr;
    Animation* anim = nullptr;
};

}  // namespace

TEST_F(AnimationTest, SamplingStepsActiveAndSpriteAndInterpolatesTheRest) {
    struct Case {
        float t;
        bool active;
        Vec2 pos;
        float alpha;
        const char* sprite;
    } cases[] = {{0, false, {0, 0}, 0, "a.svg"},        {0.25f, false, {25, -12.5f}, 0.25f, "a.svg"},
                 {0.5f, true, {50, -25}, 0.5f, "a.svg"}, {0.8f, true, {80, -40}, 0.8f, "b.svg"},
                 {2, true, {100, -50}, 1, "b.svg"}};
    // At 0.25 position and alpha are a quarter of the way, (25, -12.5) and 0.25, while the stepped
    // tracks still hold their first key. At exactly 0.5 the Active key already counts. At 2, past
    // the end, the last keys hold.
    for (const Case& c : cases) {
        // Sampling is static and takes the clip itself, so nothing has to be playing.
        Animation::sample(anim->clips.at("open"), c.t);
        EXPECT_EQ(door->activeSelf(), c.active) << c.t;
        EXPECT_NEAR(door->localPosition().x, c.pos.x, 1e-4) << c.t;
        EXPECT_NEAR(door->localPosition().y, c.pos.y, 1e-4) << c.t;
        EXPECT_NEAR(door->get<Image>()->color.a, c.alpha, 1e-4) << c.t;
        EXPECT_EQ(door->get<Image>()->sprite.path, c.sprite) << c.t;
    }
}

TEST_F(AnimationTest, PlayStartsFromTheFirstFrameAndStopsAtTheEnd) {
    anim->advance(0.3f);  // nothing plays yet
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->play("open"));
    // play() applies the first frame at once: the door is hidden before any advance().
    EXPECT_FALSE(door->activeSelf());
    anim->advance(0.6f);
    EXPECT_TRUE(anim->isPlaying("open"));
    EXPECT_TRUE(door->activeSelf());
    anim->play("open");  // again: back to the start
    EXPECT_FALSE(door->activeSelf());
    // The step overshoots the clip's length of 1, yet the door ends exactly on the last key.
    anim->advance(1.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(door->localPosition(), (Vec2{100, -50}));
}

TEST_F(AnimationTest, RewindPutsTheFirstFrameBackAndStops) {
    anim->play("open");
    anim->advance(0.9f);
    anim->rewind("open");
    // Unlike a second play(), rewind() shows the first frame and leaves the animation stopped.
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(door->localPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(anim->play("missing"));
}

namespace {

// Outside the fixture so that the button's listener needs no capture; SetUp zeroes it, or counts
// would carry over from test to test.
int clicks = 0;

// A button with a label inside it, and a hidden cover of 720 x 1280 added after it, so that it
// lies on top once shown. The point (0, 0) is on button and label, (300, 0) is beside them. The
// pointers are filled in while the scene loads, so they are usable only after loadSceneNow().
class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        clicks = 0;
        fx.defineScene("S", [this](Scene& s) {
            button = addObject(s.root(), "button");
            button->setSize({200, 100});
            addComponent<Image>(*button);
            addComponent<Button>(*button)->onClick.addListener([] { ++clicks; });
            label = addObject(*button, "label");  // a child that takes taps but has no button
            addComponent<Image>(*label);
            cover = addObject(s.root(), "cover", false);
            cover->setSize({720, 1280});
            addComponent<Image>(*cover);
        });
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
    }
    enginetest::EngineFixture fx;
    SceneObject *button = nullptr, *label = nullptr, *cover = nullptr;
};

}  // namespace

TEST_F(TapTest, ATapReachesTheNearestButtonUpTheParents) {
    fx.engine().tap({0, 0});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    // The hit is the label, which has no button, so the click counted above came from its parent.
    EXPECT_EQ(fx.engine().hitTest({0, 0}).target, label);
    fx.engine().tap({300, 0});  // beside the button
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, ACoverOnTopTakesTheTap) {
    cover->show();
    fx.engine().tap({0, 0});
    fx.engine().frame(1.0 / 60);
    // The cover has no button of its own or above it: the tap is used up there and does not fall
    // through to the button below.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(fx.engine().hitTest({0, 0}).target, cover);
    // A cover that lets taps through does not.
    cover->get<Image>()->raycastTarget = false;
    fx.engine().tap({0, 0});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, AFingerThatSlidesOffTheButtonDoesNotPressIt) {
    fx.engine().pointerDown({0, 0});
    // Pressed on the button but released outside it, which makes no click.
    fx.engine().pointerUp({300, 300});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
    // A complete tap on the button now, so the count stays 0 because of interactable alone.
    button->get<Button>()->interactable = false;
    fx.engine().tap({0, 0});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, TheOverlayIsAboveTheScene) {
    // The overlay has a tree of its own, and its objects are hit before those of the scene. The ad
    // has no button, so it swallows the tap as the cover does.
    SceneObject* ad = addObject(fx.engine().overlay().root(), "ad");
    ad->setSize({720, 1280});
    addComponent<Image>(*ad);
    EXPECT_EQ(fx.engine().hitTest({0, 0}).target, ad);
    fx.engine().tap({0, 0});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
}
