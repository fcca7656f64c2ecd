// The living room's rules where a harness walk cannot reach the state they need yet: the
// lamps' completion (the hangers' flags come from the bathroom's parts), a selection left on
// a used-up gum while the magazine still takes taps (play hides the page's control with the
// gum; tests/scripts/mechanisms/holding_rule.maple walks the rest of the magazine), the
// record player's timing, the pink record's greeting once it has played, the fur bag closed
// over the eyeliner, and the elevator's pink doors put back on entering the elevator wall.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "tests/game/played_scene.hpp"

namespace {

class LivingRoomTest : public gametest::PlayedSceneTest {
protected:
    // Game time passing, in frames of a twentieth of a second: fine enough for waits of
    // whole seconds, and quick under the sanitizers.
    void play(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 20 + 0.5); i < n; ++i) frame(0.05);
    }
    // A new game past its opening, on an empty save.
    void newGame() { freshSaveWith({"Gotopening"}); }
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
    bool active(const char* name) { return object(name).activeSelf(); }
    engine::Animation& animation(const char* name) { return *object(name).get<engine::Animation>(); }
    void hangAllParts() { gm_->lipset = gm_->handset = gm_->earset = gm_->eyeset = true; }
};

// The two steps that can complete the wall: each sets its own lamp and needs the other's.
struct SetStep {
    const char* handler;
    bool game::GameManager::*ownFlag;
    bool game::GameManager::*otherFlag;
};
const SetStep kSetSteps[] = {
    {"Pushlamp1btnC", &game::GameManager::lamppurpset, &game::GameManager::lampgrnset},
    {"Pushlamp2btnA", &game::GameManager::lampgrnset, &game::GameManager::lamppurpset},
};
const char* const kCloseUps[] = {"Roomlamp1", "Roomlamp2", "Roomhang1", "Roomhang2", "Roomhang3", "Roomhang4"};

TEST_F(LivingRoomTest, TheLampSetLastCompletesTheWallFromAnyCloseUp) {
    for (const SetStep& step : kSetSteps) {
        for (const char* closeUp : kCloseUps) {
            SCOPED_TRACE(std::string(step.handler) + " in " + closeUp);
            newGame();
            object("Room1").hide();
            object(closeUp).show();
            hangAllParts();
            gm_->*step.otherFlag = true;

            call(step.handler);
            EXPECT_TRUE(gm_->*step.ownFlag);
            EXPECT_TRUE(gm_->allset);
            EXPECT_TRUE(gm_->has("Gotallset"));
            EXPECT_TRUE(shown("Room1"));
            for (const char* v : kCloseUps) EXPECT_FALSE(active(v)) << v;
            EXPECT_TRUE(shown("floorAnim"));
            EXPECT_TRUE(shown("allsetA"));
            EXPECT_TRUE(shown("getchocolate"));

            if (closeUp != kCloseUps[0]) continue;
            // The glow plays its clip while it is there, and is gone two seconds later; the
            // garland and the chocolate stay.
            frame();
            EXPECT_TRUE(animation("floorAnim").isPlaying("floorAnim"));
            play(1.9);
            EXPECT_TRUE(shown("floorAnim"));
            play(0.2);
            EXPECT_FALSE(shown("floorAnim"));
            EXPECT_TRUE(shown("allsetA"));
            EXPECT_TRUE(shown("getchocolate"));
        }
    }
}

// Any one of the other lamp and the four hangers not set: the lamp only switches.
TEST_F(LivingRoomTest, OneThingUnsetKeepsTheWallUnsolved) {
    using Flag = bool game::GameManager::*;
    for (const SetStep& step : kSetSteps) {
        const Flag missing[] = {&game::GameManager::lipset, &game::GameManager::handset, &game::GameManager::earset,
                                &game::GameManager::eyeset, step.otherFlag};
        for (std::size_t m = 0; m < std::size(missing); ++m) {
            SCOPED_TRACE(std::string(step.handler) + ", unset flag " + std::to_string(m));
            newGame();
            object("Room1").hide();
            object("Roomlamp1").show();
            hangAllParts();
            gm_->*step.otherFlag = true;
            gm_->*missing[m] = false;

            call(step.handler);
            EXPECT_TRUE(gm_->*step.ownFlag);
            EXPECT_FALSE(gm_->allset);
            EXPECT_FALSE(gm_->has("Gotallset"));
            EXPECT_TRUE(active("Roomlamp1"));
            EXPECT_FALSE(active("Room1"));
            EXPECT_FALSE(active("floorAnim"));
            EXPECT_FALSE(active("allsetA"));
            EXPECT_FALSE(active("getchocolate"));
        }
    }
}

// Once solved the wall stays solved: pulling a lamp round to its colour again brings back
// neither the chocolate the player took nor the floor's glow, and leaves the player where
// they are.
TEST_F(LivingRoomTest, ASolvedWallIsNotSolvedAgain) {
    object("Room1").hide();
    object("Roomlamp2").show();
    hangAllParts();
    gm_->lamppurpset = true;
    call("Pushlamp2btnA");
    ASSERT_TRUE(gm_->has("Gotallset"));
    play(2.5);
    object("getchocolate").hide();  // taken, as its pickup would

    call("Pushtolamp2");
    for (const char* h : {"Pushlamp2btnB", "Pushlamp2btnC", "Pushlamp2btnD", "Pushlamp2btnE", "Pushlamp1btn2", "Pushlamp2btnA"})
        call(h);
    EXPECT_TRUE(gm_->lampgrnset);
    EXPECT_FALSE(active("getchocolate"));
    EXPECT_FALSE(active("floorAnim"));
    EXPECT_TRUE(shown("Roomlamp2"));
    EXPECT_TRUE(shown("lamp2grn"));
}

// --- the magazine ---

class MagazineTest : public LivingRoomTest {
protected:
    void SetUp() override {
        LivingRoomTest::SetUp();
        call("Pushtoroom2");
        call("Pushtoottoman");
        call("Pushmag1");
        frame();
    }
    void selectItem(const char* item) {
        object((std::string(item) + "_item").c_str()).show();
        frame();
        object((std::string(item) + "toggle").c_str()).get<engine::Toggle>()->setIsOn(true);
        frame();
    }
};

TEST_F(MagazineTest, TheHeldGumSticksAndTheBackPageIsAwayForOneSecond) {
    selectItem("chew");
    call("Pushsetgum");
    EXPECT_TRUE(gm_->has("Gotsetgum"));
    EXPECT_TRUE(animation("magmask").isPlaying("magAnim"));
    EXPECT_FALSE(active("chew_item"));
    EXPECT_FALSE(active("setgum"));
    EXPECT_FALSE(active("magback"));
    EXPECT_TRUE(shown("mag2")) << "the magazine stays open";
    EXPECT_FALSE(active("mag1"));

    play(0.9);
    EXPECT_FALSE(active("magback"));
    play(0.2);
    EXPECT_TRUE(shown("magback"));
    // The clip has left the gum stuck in the page.
    EXPECT_TRUE(shown("maggum"));
}

// The gum in the bar counts only while it is the selected item, and a selection left on a
// used-up gum counts for nothing: either way the tap closes the magazine.
TEST_F(MagazineTest, GumNotHeldOnlyClosesTheMagazine) {
    enum Case { NothingInTheBar, AnotherItemSelected, NothingSelected, GumUsedUp };
    for (Case c : {NothingInTheBar, AnotherItemSelected, NothingSelected, GumUsedUp}) {
        SCOPED_TRACE(c);
        newGame();
        call("Pushtoroom2");
        call("Pushtoottoman");
        call("Pushmag1");
        frame();
        switch (c) {
        case NothingInTheBar: break;
        case AnotherItemSelected:
            selectItem("chew");
            selectItem("eyeliner");
            break;
        case NothingSelected: object("chew_item").show(); break;
        case GumUsedUp:
            selectItem("chew");
            object("chew_item").hide();
            break;
        }
        bool gumInBar = active("chew_item");

        call("Pushsetgum");
        EXPECT_FALSE(gm_->has("Gotsetgum"));
        EXPECT_FALSE(active("mag2"));
        EXPECT_TRUE(shown("mag1"));
        EXPECT_TRUE(active("setgum"));
        EXPECT_TRUE(active("magback"));
        EXPECT_FALSE(animation("magmask").isPlaying());
        EXPECT_EQ(active("chew_item"), gumInBar) << "the gum is not used";
    }
}

// --- the record player ---

TEST_F(LivingRoomTest, TwoPlaysThreeSecondsApartBringTheCoverBackSevenSecondsAfterTheFirst) {
    call("Pushtoroom2");
    call("Pushtocabinet");
    call("Pushtorecord");
    call("Pushstartrec");
    EXPECT_TRUE(gm_->has("Gotlisten"));
    EXPECT_FALSE(active("recordback"));
    EXPECT_TRUE(animation("recordAnim").isPlaying("recordAnim"));
    play(3.0);
    call("Pushstartrec");
    EXPECT_TRUE(animation("recordAnim").isPlaying("recordAnim"));
    EXPECT_LT(animation("recordAnim").time(), 0.1f) << "the second tap plays the record from its start";
    play(3.9);
    EXPECT_FALSE(active("recordback"));
    play(0.2);
    EXPECT_TRUE(shown("recordback"));
    // The second tap's own seven seconds end later and leave the cover where it is.
    play(3.5);
    EXPECT_TRUE(shown("recordback"));
}

TEST_F(LivingRoomTest, ThePinkRecordGreetsEveryVisitOnceItHasPlayed) {
    call("Pushtoroom2");
    call("Pushtocabinet");
    object("simpAnim").show();  // the pink record on the player, as putting it on leaves it

    call("Pushtorecord");
    EXPECT_FALSE(animation("simpAnim").isPlaying()) << "not before the record has played";

    gm_->setKey("Gotplayrecord");
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        call("Pushtocabinet");
        call("Pushtorecord");
        EXPECT_TRUE(shown("Roomrecord"));
        EXPECT_FALSE(active("Roomcabinet"));
        EXPECT_TRUE(animation("simpAnim").isPlaying("simpAnim"));
        EXPECT_EQ(animation("simpAnim").time(), 0.f);
        play(3.0);
        EXPECT_FALSE(animation("simpAnim").isPlaying()) << "it plays once per visit";
    }
}

// --- the fur bag ---

TEST_F(LivingRoomTest, ClosingTheBagHidesTheEyelinerStillInIt) {
    call("Pushtoroom3");
    call("Pushtofurbag");
    call("Pushfur1");
    ASSERT_TRUE(shown("getliner"));
    call("Pushfur2");
    EXPECT_TRUE(shown("fur1"));
    EXPECT_FALSE(active("fur2"));
    EXPECT_FALSE(active("getliner"));
    EXPECT_FALSE(gm_->has("Goteyeliner"));
    call("Pushfur1");
    EXPECT_TRUE(shown("getliner")) << "it is still there to be taken";
}

// --- the elevator wall ---

// Whether the pink doors were opened or not, and whichever way the player comes (from the
// third wall or out of the car), the elevator wall puts them back to their first frame.
TEST_F(LivingRoomTest, TheElevatorWallPutsThePinkDoorsBack) {
    engine::Animation& doors = animation("pinkmask");
    ASSERT_TRUE(doors.clips.count("pinkAnim1")) << "the elevator's pink doors have no clip \"pinkAnim1\"";
    const engine::AnimClip& clip = doors.clips.at("pinkAnim1");
    std::vector<engine::Vec2> first;
    std::vector<engine::SceneObject*> moved;
    for (const engine::AnimTrack& t : clip.tracks)
        if (t.property == engine::AnimTrack::Property::Position) {
            moved.push_back(t.target);
            first.push_back(std::get<engine::Vec2>(t.keys.front().value));
        }
    ASSERT_FALSE(moved.empty());

    struct Way {
        const char* from;
        bool played;
    };
    for (Way way : {Way{"Room3", false}, Way{"Room3", true}, Way{"Roomelevator", true}, Way{"Roomelevator", false}}) {
        SCOPED_TRACE(std::string(way.from) + (way.played ? ", doors played" : ", doors not played"));
        object("Room1").hide();
        object(way.from).show();
        if (way.played) {
            object("Roomelepanel1").show();
            doors.play("pinkAnim1");
            play(clip.length + 0.1);
            object("Roomelepanel1").hide();
        }
        call("Pushtoelewall");
        EXPECT_TRUE(shown("Roomelewall"));
        EXPECT_FALSE(active(way.from));
        EXPECT_FALSE(doors.isPlaying());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_FLOAT_EQ(moved[i]->localPosition().x, first[i].x) << moved[i]->name();
            EXPECT_FLOAT_EQ(moved[i]->localPosition().y, first[i].y) << moved[i]->name();
        }
        object("Roomelewall").hide();
    }
}

}  // namespace
