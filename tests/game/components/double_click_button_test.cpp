// The item slots' double-click button: which clicks make a double click, and that hiding and
// showing the button neither loses its listener nor doubles it.
#include <gtest/gtest.h>

#include <vector>

#include "game/components/double_click_button.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using enginetest::addObject;

class DoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.defineScene("S", [this](engine::Scene& s) {
            slot = addObject(s.root(), "slot");
            button = engine::addComponent<game::DoubleClickButton>(*slot);
            button->onClick.addListener([this] { ++clicks; });
            button->OnDoubleClick.addListener([this] { doubles.push_back(clicks); });
        });
        ASSERT_TRUE(fx.engine().loadSceneNow("S"));
        // Well past the start, so that the first click of a case has nothing to pair with.
        fx.run(2.0);
    }
    // A click at each of these times, in seconds from now.
    void clickAt(const std::vector<double>& times) {
        double start = fx.engine().time();
        for (double t : times) {
            while (fx.engine().time() < start + t - 1e-6) fx.engine().frame(0.01);
            button->click();
        }
    }

    enginetest::EngineFixture fx;
    engine::SceneObject* slot = nullptr;
    game::DoubleClickButton* button = nullptr;
    int clicks = 0;
    std::vector<int> doubles;  // the click count when each double click was raised
};

struct ClickCase {
    const char* name;
    std::vector<double> times;
    std::vector<int> doublesOnClick;  // which clicks (1 first) raise the double click
};

const ClickCase kClickCases[] = {
    {"TwoClicksAFifthApart", {0, 0.2}, {2}},
    {"TwoClicksTooFarApart", {0, 0.4}, {}},
    // The third click is still within the interval of the first, which the pair left in place.
    {"ThreeQuickClicks", {0, 0.1, 0.2}, {2, 3}},
    {"ThirdClickOutsideTheFirstsInterval", {0, 0.1, 0.35}, {2}},
    {"TwoPairs", {0, 0.1, 1.0, 1.1}, {2, 4}},
};

}  // namespace

TEST_F(DoubleClickTest, DoubleClicksByTheTimesOfTheClicks) {
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.name);
        fx.run(2.0);
        clicks = 0;
        doubles.clear();
        clickAt(c.times);
        EXPECT_EQ(doubles, c.doublesOnClick);
        EXPECT_EQ(clicks, static_cast<int>(c.times.size())) << "every click is an ordinary click as well";
    }
}

TEST_F(DoubleClickTest, TheIntervalIsTheButtonsOwn) {
    button->doubleClickTime = 0.5f;
    clickAt({0, 0.4});
    EXPECT_EQ(doubles, std::vector<int>{2});
}

TEST_F(DoubleClickTest, ADoubleClickLeavesTheTimeOfTheFirstClick) {
    clickAt({0});
    float first = button->lastClickTime;
    clickAt({0.1});
    EXPECT_EQ(button->lastClickTime, first);
}

TEST_F(DoubleClickTest, HiddenAndShownAgainItStillDoubleClicksOnce) {
    slot->hide();
    slot->show();
    button->setEnabled(false);
    button->setEnabled(true);
    clickAt({0, 0.1});
    EXPECT_EQ(doubles, std::vector<int>{2});
}

TEST_F(DoubleClickTest, WhileDisabledItHasNoListener) {
    std::size_t listening = button->onClick.listenerCount();
    button->setEnabled(false);
    EXPECT_EQ(button->onClick.listenerCount(), listening - 1);
    button->onClick.invoke();
    button->onClick.invoke();
    EXPECT_TRUE(doubles.empty());
}

// Nothing came before the first click of the game, so it cannot end a double click however
// soon after the start it comes.
TEST(DoubleClickAtStart, TheFirstClickOfTheGameIsASingleClick) {
    enginetest::EngineFixture fx;
    game::DoubleClickButton* button = nullptr;
    int doubles = 0;
    fx.defineScene("S", [&](engine::Scene& s) {
        button = engine::addComponent<game::DoubleClickButton>(*addObject(s.root(), "slot"));
        button->OnDoubleClick.addListener([&] { ++doubles; });
    });
    ASSERT_TRUE(fx.engine().loadSceneNow("S"));
    fx.engine().frame(0.05);
    button->click();
    EXPECT_EQ(doubles, 0);
    fx.engine().frame(0.05);
    button->click();
    EXPECT_EQ(doubles, 1);
}
