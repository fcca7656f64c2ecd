// What Esc and Android's back key press: the close control of an open panel before the
// way back out of a close-up, and never something the player could not tap; on a small scene
// of its own and in the shipped house.
#include <gtest/gtest.h>

#include "platform/sdl/back_control.hpp"
#include "tests/engine/engine_fixture.hpp"
#include "tests/game/played_scene.hpp"

using engine::Vec2;
using enginetest::addObject;
using platform::BackRank;
using platform::backRankOfHandler;
using platform::findBackControl;

TEST(BackRank, NamesTheClosingAndBackingOutHandlers) {
    struct Case {
        const char* handler;
        BackRank rank;
    } cases[] = {
        {"Pushitemclose", BackRank::Close},
        {"Pushcabilockclose", BackRank::Close},
        {"Pushhintclose", BackRank::Close},
        {"PushAttentionclose", BackRank::Close},
        {"PushcloseBtn", BackRank::Close},
        {"Pushclosegreen", BackRank::Close},
        {"Pushhowto", BackRank::Close},
        {"Pushclosecocktail", BackRank::Close},
        {"PushBacktoroom1", BackRank::Back},
        {"PushBacktokitchen", BackRank::Back},
        // Leaving the game for the title, and closing furniture as a puzzle move, are not "back".
        {"PushbackBtn", BackRank::None},
        {"Pushcloseoven", BackRank::None},
        {"Pushclosedrawer", BackRank::None},
        {"Pushtoroom2", BackRank::None},
        {"", BackRank::None},
    };
    for (const Case& c : cases) EXPECT_EQ(backRankOfHandler(c.handler), c.rank) << c.handler;
}

namespace {

// A close-up with a way back, a zoom panel over it with its close button, and the menu's
// back-to-title button; as in the game, the buttons name their handlers in the scene data.
class BackControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.defineScene("Room", [this](engine::Scene& s) {
            engine::SceneObject* view = addObject(s.root(), "Roomcabinet");
            image(*view, "bg", {0, 0}, {720, 1280});
            back = button(*view, "backarrow", {0, -500}, "PushBacktoroom2");
            button(*view, "menuback", {-300, 560}, "PushbackBtn");
            panel = addObject(s.root(), "cabilockBig");
            panel->setLocalPosition({0, 100});
            image(*panel, "panelbg", {0, 0}, {600, 600});
            close = button(*panel, "closebtn", {250, 350}, "Pushcabilockclose");
        });
        ASSERT_TRUE(fx.engine().loadSceneNow("Room"));
        fx.engine().frame(1.0 / 60);
    }

    engine::SceneObject* image(engine::SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
        engine::SceneObject* o = addObject(parent, name);
        o->setLocalPosition(at);
        o->setSize(size);
        engine::addComponent<engine::Image>(*o);
        return o;
    }

    engine::Button* button(engine::SceneObject& parent, const std::string& name, Vec2 at, const std::string& handler) {
        engine::SceneObject* o = image(parent, name, at, {100, 100});
        auto* b = engine::addComponent<engine::Button>(*o);
        engine::HandlerRef ref;
        ref.typeName = "GameManager";
        ref.handler = handler;
        b->onClick.addPersistent(ref);
        return b;
    }

    engine::Button* chosen() {
        auto c = findBackControl(fx.engine());
        return c ? c->button : nullptr;
    }

    enginetest::EngineFixture fx;
    engine::SceneObject* panel = nullptr;
    engine::Button* back = nullptr;
    engine::Button* close = nullptr;
    engine::SceneObject* titlePanel = nullptr;
    engine::Button* titleClose = nullptr;
};

}  // namespace

TEST_F(BackControlTest, ClosesTheOpenPanelBeforeGoingBack) {
    auto c = findBackControl(fx.engine());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->button, close);
    EXPECT_FLOAT_EQ(c->at.x, 250);
    EXPECT_FLOAT_EQ(c->at.y, 450);  // the panel's position plus the button's
}

TEST_F(BackControlTest, GoesBackWhenNoPanelIsOpen) {
    panel->hide();
    EXPECT_EQ(chosen(), back);
}

TEST_F(BackControlTest, SkipsControlsThePlayerCouldNotTap) {
    panel->hide();
    // Covered by something drawn above it.
    image(fx.engine().scene()->root(), "curtain", {0, -500}, {300, 300});
    EXPECT_EQ(chosen(), nullptr);
}

TEST_F(BackControlTest, SkipsControlsThatAreNotInteractable) {
    close->interactable = false;
    EXPECT_EQ(chosen(), back);
    back->interactable = false;
    EXPECT_EQ(chosen(), nullptr);  // the menu's way to the title is never taken
}

// On the title the back key first closes what is open (the new-game question); with nothing
// open it offers to quit. In the game it never quits: nothing happens where nothing is open.
TEST_F(BackControlTest, OffersToQuitOnlyFromTheTitleWithNothingOpen) {
    fx.defineScene("TitleScene", [this](engine::Scene& s) {
        engine::SceneObject* title = addObject(s.root(), "Title");
        image(*title, "titlebg", {0, 0}, {720, 1280});
        button(*title, "start", {0, -200}, "PushStartButton");
        titlePanel = addObject(s.root(), "NewGamePanel");
        image(*titlePanel, "questionbg", {0, 0}, {600, 400});
        titleClose = button(*titlePanel, "no", {150, -100}, "PushNewGameclose");
    });
    ASSERT_TRUE(fx.engine().loadSceneNow("TitleScene"));
    fx.engine().frame(1.0 / 60);

    platform::BackAction open = platform::backAction(fx.engine());
    ASSERT_TRUE(open.control);
    EXPECT_EQ(open.control->button, titleClose);
    EXPECT_FALSE(open.offerQuit);

    titlePanel->hide();
    platform::BackAction nothingOpen = platform::backAction(fx.engine());
    EXPECT_FALSE(nothingOpen.control);
    EXPECT_TRUE(nothingOpen.offerQuit);

    ASSERT_TRUE(fx.engine().loadSceneNow("Room"));
    fx.engine().frame(1.0 / 60);
    panel->hide();
    back->interactable = false;
    platform::BackAction inGame = platform::backAction(fx.engine());
    EXPECT_FALSE(inGame.control);
    EXPECT_FALSE(inGame.offerQuit);
}

TEST(QuitQuestion, AsksInTheGamesLanguage) {
    EXPECT_STREQ(platform::quitQuestion("ja").message, "\u30b2\u30fc\u30e0\u3092\u7d42\u4e86\u3057\u307e\u3059\u304b\uff1f");
    EXPECT_STREQ(platform::quitQuestion("ja").quit, "\u7d42\u4e86\u3059\u308b");
    EXPECT_STREQ(platform::quitQuestion("en").message, "Quit Maple Attic?");
    EXPECT_STREQ(platform::quitQuestion("fr").quit, "Quit");
}

// --- the back key in the shipped house ---

namespace {

class BackKeyInTheHouse : public gametest::PlayedSceneTest {
protected:
    // What the back key does: a tap on the control it finds, then a frame. False when it
    // finds none and so does nothing.
    bool pressBack() {
        platform::BackAction action = platform::backAction(engine());
        EXPECT_FALSE(action.offerQuit) << "the game is never quit by the back key";
        if (!action.control) return false;
        engine().tap(action.control->at);
        frame();
        return true;
    }
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
};

}  // namespace

// The cabinet on the second wall: the back key closes the lock's panel first, then leaves the
// close-up for the wall, and on the wall itself it does nothing (the menu's way to the title
// is never taken). With the menu open it closes the menu before anything under it.
TEST_F(BackKeyInTheHouse, ClosesWhatIsOpenThenStepsBackOutToTheWall) {
    call("Pushtoroom2");
    call("Pushtocabinet");
    tap("cabilock");
    ASSERT_TRUE(shown("cabilockBig"));

    ASSERT_TRUE(pressBack());
    EXPECT_FALSE(shown("cabilockBig"));
    EXPECT_TRUE(shown("Roomcabinet"));

    tap("setBtn");
    if (shown("howto")) tap("howto");
    ASSERT_TRUE(shown("menuPanel"));
    ASSERT_TRUE(pressBack());
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_TRUE(shown("Roomcabinet"));

    ASSERT_TRUE(pressBack());
    EXPECT_FALSE(shown("Roomcabinet"));
    EXPECT_TRUE(shown("Room2"));

    EXPECT_FALSE(pressBack());
    EXPECT_TRUE(shown("Room2"));
    EXPECT_EQ(scene().name(), "MAPLEATTIC");
}

// The pantry door in the kitchen: the back key closes the lock's panel, then goes back to the
// kitchen, and that way back shuts the door the player had opened.
TEST_F(BackKeyInTheHouse, LeavesThePantryDoorForTheKitchenShuttingTheDoor) {
    object("Room1").hide();
    object("Roomkitchen").show();
    tap("Roomkitchen_toRoompantrydoor");
    ASSERT_TRUE(shown("Roompantrydoor"));
    tap("panlock");
    ASSERT_TRUE(shown("panlockBig"));
    ASSERT_TRUE(pressBack());
    EXPECT_FALSE(shown("panlockBig"));
    EXPECT_TRUE(shown("Roompantrydoor"));

    app_->save().setKey("Gotpanlock");
    tap("panknob");
    ASSERT_TRUE(shown("pandoor2"));
    ASSERT_TRUE(pressBack());
    EXPECT_TRUE(shown("Roomkitchen"));
    EXPECT_FALSE(object("Roompantrydoor").activeSelf());
    for (const char* closed : {"pandoor1", "panknob"}) EXPECT_TRUE(object(closed).activeSelf()) << closed;
    for (const char* open : {"pandoor2", "topantry"}) EXPECT_FALSE(object(open).activeSelf()) << open;
}

// Close-ups whose way back is a plain move drawn as the back arrow: the back key takes it as
// it takes any PushBackto... control.
TEST_F(BackKeyInTheHouse, TakesTheBackArrowOfEveryCloseUp) {
    struct Case {
        const char* closeUp;
        const char* backTo;
    } cases[] = {
        {"Roomrecord", "Roomcabinet"},
        {"Roombook", "Roomcabinet"},
        {"Roomgirlup", "Roomwallart"},
        {"Roompantry", "Roompantrydoor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeUp);
        for (const char* view : {"Room1", "Roomcabinet", "Roomwallart", "Roompantrydoor"}) object(view).hide();
        object(c.closeUp).show();
        frame();
        ASSERT_TRUE(pressBack());
        EXPECT_FALSE(shown(c.closeUp));
        EXPECT_TRUE(shown(c.backTo));
        object(c.backTo).hide();
    }
}
