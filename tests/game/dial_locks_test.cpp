// The twelve dial locks in the shipped game scene, turned by taps on their dial buttons: the
// pictures, the wrap, the gate, the opening with its sounds and its own steps, the repeated
// opening, a lock kept shut by any one dial off its target or by a missing gate key, and what
// a new visit keeps. The targets are those of the designer's puzzle table (docs/puzzles.md),
// written out here: a redrawn clue changes them here as well as in the scene's puzzle data.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/save_store.hpp"
#include "tests/game/played_scene.hpp"

namespace {

using game::GameManager;
using Sounds = std::vector<std::string>;

struct Lock {
    const char* name;
    std::vector<int> target;  // one picture number per dial, from 0
    const char* open;
    const char* close;
    const char* panel;
    std::vector<engine::SceneObject*> GameManager::*dials;
    std::vector<engine::Sprite> GameManager::*pictures;
    const char* forward;   // the dial buttons, numbered from 1 after this
    const char* backward;  // the pantry lock's second row of buttons
    int values;
    std::vector<const char*> gate;
    const char* lockObject;
    const char* opened;
    const char* key;
    Sounds opening;         // the sounds of the tap that opens it
    const char* usedUp;     // the item slot its opening empties
    const char* alsoShown;  // what else its opening brings
};

const Sounds kOpening{"Unlock", "Click"};

// Each lock's solution as the puzzle table gives it, and the pictures of its dials in their
// order: a dial's value is the number of its picture, from 0.
const Lock kLocks[] = {
    // blue red red blue blue red blue red, of the pictures red, blue
    {"CA", {1, 0, 0, 1, 1, 0, 1, 0}, "Pushcabilock", "Pushcabilockclose", "cabilockBig", &GameManager::CALock,
     &GameManager::CALockpicture, "CAbtn", nullptr, 2, {"Goteyeliner"}, "cabilock", "unlock1", "Gotcabilock", kOpening,
     "eyeliner_item", nullptr},
    // 5 2 8 3 6 1, of the digits 1 to 9
    {"FR", {4, 1, 7, 2, 5, 0}, "Pushfridgelock", "Pushfridgelockclose", "fridgelockBig", &GameManager::FRLock,
     &GameManager::FRLockpicture, "FRbtn", nullptr, 9, {"Gotcabilock"}, "fridgelock", "unlock2", "Gotfridgelock",
     kOpening, nullptr, nullptr},
    // P I Z Z A S, of the letters A to Z
    {"PA", {15, 8, 25, 25, 0, 18}, "Pushpanlock", "Pushpanlockclose", "panlockBig", &GameManager::PALock,
     &GameManager::PALockpicture, "PAup", "PAdown", 26, {"Gotfried"}, "panlock", "unlock3", "Gotpanlock", kOpening,
     nullptr, nullptr},
    // triangle circle square / square triangle circle / circle square triangle, of circle, triangle, square
    {"LI", {1, 0, 2, 2, 1, 0, 0, 2, 1}, "Pushlidlock", "Pushlidlockclose", "lidlockBig", &GameManager::LILock,
     &GameManager::LILockpicture, "LIbtn", nullptr, 3, {"Gotmason"}, "lidlock", "unlock4", "Gotlidlock", kOpening,
     nullptr, nullptr},
    // 1 0 3 5, of the digits 0 to 9
    {"BA", {1, 0, 3, 5}, "Pushbathlock", "Pushbathlockclose", "bathlockBig", &GameManager::BALock,
     &GameManager::BALockpicture, "BAbtn", nullptr, 10, {"Gotclean", "Gotclockwall"}, "bathlock", "unlock6", "Gotbath",
     kOpening, nullptr, nullptr},
    // D R E A M, of the letters A to Z
    {"DR", {3, 17, 4, 0, 12}, "Pushdrawerlock", "Pushdrawerlockclose", "drawerlockBig", &GameManager::DRLock,
     &GameManager::DRLockpicture, "DRbtn", nullptr, 26, {}, "drawerlock", "unlock8", "Gotdrawerlock", kOpening, nullptr,
     nullptr},
    // 2, 7 and 11 o'clock, of the clock faces 1 to 12
    {"G", {1, 6, 10}, "Pushgreenlock1", "Pushgreenlock1close", "greenlock1Big", &GameManager::GLock,
     &GameManager::GLockpicture, "Gbtn", nullptr, 12, {"Gotsetgum"}, "greenlock1", "unlock9", "Gotgreenlock1", kOpening,
     nullptr, nullptr},
    // black white white black white black black white, of white, black
    {"GGB", {1, 0, 0, 1, 0, 1, 1, 0}, "Pushgreenlock2", "Pushgreenlock2close", "greenlock2Big", &GameManager::GGBLock,
     &GameManager::GGBLockpicture, "GGBbtn", nullptr, 2, {"Gotsnake"}, "greenlock2", "unlock10", "Gotgreenlock2",
     kOpening, nullptr, nullptr},
    // green red yellow blue green, of red, blue, green, yellow
    {"CR", {2, 0, 3, 1, 2}, "Pushchairlock", "Pushchairlockclose", "chairlockBig", &GameManager::CRLock,
     &GameManager::CRLockpicture, "CRbtn", nullptr, 4, {"Gottrash"}, "chairlock", "unlock11", "Gotchairlock",
     {"Unlock", "Unlock", "Click"}, "trash_item", nullptr},
    // star triangle heart heart circle star, of heart, star, circle, triangle
    {"SP", {1, 3, 0, 0, 2, 1}, "Pushspicelock", "Pushspicelockclose", "spicelockBig", &GameManager::SPLock,
     &GameManager::SPLockpicture, "SPbtn", nullptr, 4, {"Gotdrunk"}, "spicelock", "unlock12", "Gotspicelock", kOpening,
     nullptr, nullptr},
    // 7 1 4 9 2 6, of the digits 1 to 9
    {"CK", {6, 0, 3, 8, 1, 5}, "Pushcakelock", "Pushcakelockclose", "fridgelockBig2", &GameManager::CKLock,
     &GameManager::CKLockpicture, "CKbtn", nullptr, 9, {"Gotfridgepass"}, "cakelock", "unlock13", "Gotcakelock",
     kOpening, nullptr, nullptr},
    // circle star star heart square, of heart, star, square, circle
    {"GF", {3, 1, 1, 0, 2}, "Pushgiftlock", "Pushgiftlockclose", "giftlockBig", &GameManager::GFLock,
     &GameManager::GFLockpicture, "GFbtn", nullptr, 4, {}, "giftlock", "unlock14", "Gotgiftlock", kOpening, nullptr,
     "opengift"},
};

class DialLockTest : public gametest::PlayedSceneTest {
protected:
    void SetUp() override {
        PlayedSceneTest::SetUp();
        freshHouse();
    }
    // A new save, past the opening, so that nothing lies over the panels.
    void freshHouse() {
        freshSaveWith({"Gotopening"});
        engine().takeSounds();
    }
    // A tap on dial button i (from 1) of the row, as a finger gives it; the sounds it made.
    Sounds turn(const std::string& row, int i) {
        engine().takeSounds();
        tap(row + std::to_string(i));
        return engine().takeSounds();
    }
    Sounds turnTimes(const std::string& row, int i, int times) {
        Sounds last;
        for (int k = 0; k < times; ++k) last = turn(row, i);
        return last;
    }
    int dialCount(const Lock& l) { return static_cast<int>((gm_->*l.dials).size()); }
    const std::string& shown(const Lock& l, int dial) {
        return (gm_->*l.dials)[dial]->get<engine::Image>()->sprite.path;
    }
    const std::string& picture(const Lock& l, int value) { return (gm_->*l.pictures)[value].path; }
    // Every dial from its first picture onto its target, dial by dial.
    Sounds dialTarget(const Lock& l) {
        Sounds last;
        for (int d = 0; d < dialCount(l); ++d)
            if (l.target[d] > 0) last = turnTimes(l.forward, d + 1, l.target[d]);
        return last;
    }
    bool isOpen(const Lock& l) {
        return object(l.opened).activeSelf() && !object(l.lockObject).activeSelf() && app_->save().keyExists(l.key);
    }
    void expectShut(const Lock& l) {
        EXPECT_FALSE(object(l.opened).activeSelf());
        EXPECT_TRUE(object(l.lockObject).activeSelf());
        EXPECT_FALSE(app_->save().keyExists(l.key));
    }
};

}  // namespace

// The scene agrees with the values every start-up sets: each dial shows its first picture,
// each lock has a picture per value and a button per dial.
TEST_F(DialLockTest, EveryDialStartsOnTheLocksFirstPicture) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(static_cast<int>((gm_->*l.pictures).size()), l.values);
        EXPECT_EQ(static_cast<int>(l.target.size()), dialCount(l));
        for (int d = 0; d < dialCount(l); ++d) {
            EXPECT_EQ(shown(l, d), picture(l, 0)) << "dial " << d + 1;
            EXPECT_NE(scene().find(l.forward + std::to_string(d + 1)), nullptr);
        }
        EXPECT_EQ(scene().find(l.forward + std::to_string(dialCount(l) + 1)), nullptr);
    }
}

TEST_F(DialLockTest, EveryDialTurnsForwardAndComesBackAfterAFullTurn) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.name);
        call(l.open);
        EXPECT_TRUE(object(l.panel).activeSelf());
        for (int d = 0; d < dialCount(l); ++d) {
            EXPECT_EQ(turn(l.forward, d + 1), Sounds{"Click"});
            EXPECT_EQ(shown(l, d), picture(l, 1)) << "dial " << d + 1 << " after one tap";
            turnTimes(l.forward, d + 1, l.values - 2);
            EXPECT_EQ(shown(l, d), picture(l, l.values - 1));
            turn(l.forward, d + 1);
            EXPECT_EQ(shown(l, d), picture(l, 0)) << "dial " << d + 1 << " after " << l.values << " taps";
        }
        call(l.close);
        EXPECT_FALSE(object(l.panel).activeSelf());
    }
}

// Each of the six backward buttons turns its own dial, and only that one, a step back from
// the first picture to the last; the backward buttons alone open the lock too.
TEST_F(DialLockTest, EachPantryDialAlsoTurnsBackwardOnItsOwnButton) {
    const Lock& pa = kLocks[2];
    call(pa.open);
    for (int d = 0; d < dialCount(pa); ++d) {
        SCOPED_TRACE("dial " + std::to_string(d + 1));
        EXPECT_EQ(turn("PAdown", d + 1), Sounds{"Click"});
        EXPECT_EQ(shown(pa, d), picture(pa, 25));
        turn("PAdown", d + 1);
        EXPECT_EQ(shown(pa, d), picture(pa, 24));
        for (int other = 0; other < dialCount(pa); ++other) {
            if (other == d) continue;
            EXPECT_EQ(shown(pa, other), picture(pa, 0)) << "dial " << other + 1 << " stays";
        }
        turnTimes("PAup", d + 1, 2);
        EXPECT_EQ(shown(pa, d), picture(pa, 0));
    }

    app_->save().setKey(pa.gate.front());
    Sounds last;
    for (int d = 0; d < dialCount(pa); ++d)
        if (pa.target[d] > 0) last = turnTimes("PAdown", d + 1, pa.values - pa.target[d]);
    EXPECT_EQ(last, pa.opening);
    EXPECT_TRUE(isOpen(pa));
}

// On its target before the gate exists a lock stays shut; with the gate it opens on the next
// tap that leaves every dial on the target, here the last of a full turn of the first dial.
TEST_F(DialLockTest, EveryLockOpensOnItsTargetOnlyOnceItsGateExists) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.name);
        freshHouse();
        if (l.usedUp) object(l.usedUp).show();
        call(l.open);
        Sounds last = dialTarget(l);
        for (int d = 0; d < dialCount(l); ++d) EXPECT_EQ(shown(l, d), picture(l, l.target[d]));
        if (!l.gate.empty()) {
            EXPECT_EQ(last, Sounds{"Click"}) << "on the target without its gate";
            expectShut(l);
            for (const char* key : l.gate) {
                if (key != l.gate.front()) expectShut(l);  // one of two keys is not enough
                app_->save().setKey(key);
                turnTimes(l.forward, 1, l.values - 1);
                expectShut(l);
                last = turn(l.forward, 1);
            }
        }
        EXPECT_EQ(last, l.opening);
        EXPECT_TRUE(isOpen(l));
        if (l.usedUp) {
            EXPECT_FALSE(object(l.usedUp).activeSelf()) << l.usedUp << " is used up";
        }
        if (l.alsoShown) {
            EXPECT_TRUE(object(l.alsoShown).activeSelf());
        }
        EXPECT_TRUE(object(l.panel).activeSelf()) << "the panel stays until it is closed";

        // Turning away and back onto the target opens it again, with nothing new to store.
        EXPECT_EQ(turn(l.forward, 1), Sounds{"Click"});
        EXPECT_EQ(turnTimes(l.forward, 1, l.values - 1), l.opening);
        EXPECT_TRUE(isOpen(l));
    }
}

// With its gate there, a lock stays shut while any one dial, a later one as much as the
// first, is off its target. One dial at a time is off: the next one is turned off before the
// one before it comes back onto its target, so every dial is the only one off in turn, and
// the last one coming on opens the lock.
TEST_F(DialLockTest, EveryLockStaysShutWhileAnyOneDialIsOff) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.name);
        freshHouse();
        for (const char* key : l.gate) app_->save().setKey(key);
        call(l.open);
        // Dial 1 goes off first, while every other dial still shows its first picture.
        turnTimes(l.forward, 1, (l.target[0] + 1) % l.values);
        for (int d = 1; d < dialCount(l); ++d) turnTimes(l.forward, d + 1, l.target[d]);
        {
            SCOPED_TRACE("only dial 1 off");
            expectShut(l);
        }
        for (int d = 1; d < dialCount(l); ++d) {
            SCOPED_TRACE("only dial " + std::to_string(d + 1) + " off");
            EXPECT_EQ(turn(l.forward, d + 1), Sounds{"Click"});
            EXPECT_EQ(turnTimes(l.forward, d, l.values - 1), Sounds{"Click"});
            EXPECT_EQ(shown(l, d - 1), picture(l, l.target[d - 1]));
            expectShut(l);
        }
        EXPECT_EQ(turnTimes(l.forward, dialCount(l), l.values - 1), l.opening);
        EXPECT_TRUE(isOpen(l));
    }
}

// A lock whose gate has two keys stays shut on its target with either one of them alone.
TEST_F(DialLockTest, ATwoKeyGateRefusesWithEitherKeyMissing) {
    for (const Lock& l : kLocks) {
        if (l.gate.size() < 2) continue;
        for (const char* key : l.gate) {
            SCOPED_TRACE(std::string(l.name) + " with only " + key);
            freshHouse();
            app_->save().setKey(key);
            call(l.open);
            EXPECT_EQ(dialTarget(l), Sounds{"Click"});
            expectShut(l);
        }
    }
}

TEST_F(DialLockTest, AnOpenedLockStaysOpenOnTheNextVisitWithItsDialsBackAtTheStart) {
    const Lock& ca = kLocks[0];
    app_->save().setKey("Goteyeliner");
    call(ca.open);
    dialTarget(ca);
    ASSERT_TRUE(isOpen(ca));

    restartWith({});
    EXPECT_TRUE(isOpen(ca));
    call(ca.open);
    for (int d = 0; d < dialCount(ca); ++d) EXPECT_EQ(shown(ca, d), picture(ca, 0));
    turn(ca.forward, 1);
    EXPECT_EQ(shown(ca, 0), picture(ca, 1)) << "the values start again at 0";
}
