// The twelve dial locks in the shipped game scene, turned by taps on their dial buttons: the
// pictures, the wrap, the gate, the opening with its sounds and its own steps, the repeated
// opening, and what a new visit keeps. The targets come from the puzzle data, so the tests
// follow a clue that is redrawn.
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/save_store.hpp"
#include "game/exploration/dial_lock_targets.hpp"
#include "tests/game/played_scene.hpp"

namespace {

using game::GameManager;
using Sounds = std::vector<std::string>;

struct Lock {
    const char* name;  // its target's name in the puzzle data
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

const Lock kLocks[] = {
    {"CA", "Pushcabilock", "Pushcabilockclose", "cabilockBig", &GameManager::CALock, &GameManager::CALockpicture,
     "CAbtn", nullptr, 2, {"Goteyeliner"}, "cabilock", "unlock1", "Gotcabilock", kOpening, "eyeliner_item", nullptr},
    {"FR", "Pushfridgelock", "Pushfridgelockclose", "fridgelockBig", &GameManager::FRLock,
     &GameManager::FRLockpicture, "FRbtn", nullptr, 9, {"Gotcabilock"}, "fridgelock", "unlock2", "Gotfridgelock",
     kOpening, nullptr, nullptr},
    {"PA", "Pushpanlock", "Pushpanlockclose", "panlockBig", &GameManager::PALock, &GameManager::PALockpicture, "PAup",
     "PAdown", 26, {"Gotfried"}, "panlock", "unlock3", "Gotpanlock", kOpening, nullptr, nullptr},
    {"LI", "Pushlidlock", "Pushlidlockclose", "lidlockBig", &GameManager::LILock, &GameManager::LILockpicture, "LIbtn",
     nullptr, 3, {"Gotmason"}, "lidlock", "unlock4", "Gotlidlock", kOpening, nullptr, nullptr},
    {"BA", "Pushbathlock", "Pushbathlockclose", "bathlockBig", &GameManager::BALock, &GameManager::BALockpicture,
     "BAbtn", nullptr, 10, {"Gotclean", "Gotclockwall"}, "bathlock", "unlock6", "Gotbath", kOpening, nullptr, nullptr},
    {"DR", "Pushdrawerlock", "Pushdrawerlockclose", "drawerlockBig", &GameManager::DRLock,
     &GameManager::DRLockpicture, "DRbtn", nullptr, 26, {}, "drawerlock", "unlock8", "Gotdrawerlock", kOpening, nullptr,
     nullptr},
    {"G", "Pushgreenlock1", "Pushgreenlock1close", "greenlock1Big", &GameManager::GLock, &GameManager::GLockpicture,
     "Gbtn", nullptr, 12, {"Gotsetgum"}, "greenlock1", "unlock9", "Gotgreenlock1", kOpening, nullptr, nullptr},
    {"GGB", "Pushgreenlock2", "Pushgreenlock2close", "greenlock2Big", &GameManager::GGBLock,
     &GameManager::GGBLockpicture, "GGBbtn", nullptr, 2, {"Gotsnake"}, "greenlock2", "unlock10", "Gotgreenlock2",
     kOpening, nullptr, nullptr},
    {"CR", "Pushchairlock", "Pushchairlockclose", "chairlockBig", &GameManager::CRLock, &GameManager::CRLockpicture,
     "CRbtn", nullptr, 4, {"Gottrash"}, "chairlock", "unlock11", "Gotchairlock", {"Unlock", "Unlock", "Click"},
     "trash_item", nullptr},
    {"SP", "Pushspicelock", "Pushspicelockclose", "spicelockBig", &GameManager::SPLock, &GameManager::SPLockpicture,
     "SPbtn", nullptr, 4, {"Gotdrunk"}, "spicelock", "unlock12", "Gotspicelock", kOpening, nullptr, nullptr},
    {"CK", "Pushcakelock", "Pushcakelockclose", "fridgelockBig2", &GameManager::CKLock, &GameManager::CKLockpicture,
     "CKbtn", nullptr, 9, {"Gotfridgepass"}, "cakelock", "unlock13", "Gotcakelock", kOpening, nullptr, nullptr},
    {"GF", "Pushgiftlock", "Pushgiftlockclose", "giftlockBig", &GameManager::GFLock, &GameManager::GFLockpicture,
     "GFbtn", nullptr, 4, {}, "giftlock", "unlock14", "Gotgiftlock", kOpening, nullptr, "opengift"},
};

class DialLockTest : public gametest::PlayedSceneTest {
protected:
    void SetUp() override {
        PlayedSceneTest::SetUp();
        freshHouse();
    }
    // A new save, past the opening, so that nothing lies over the panels.
    void freshHouse() {
        stopGame();
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
        restartWith({"Gotopening"});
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
    const std::vector<int>& target(const Lock& l) {
        return object("Puzzles").get<game::DialLockTargets>()->target(l.name);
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
        EXPECT_EQ(static_cast<int>(target(l).size()), dialCount(l));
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

TEST_F(DialLockTest, ThePantryDialsAlsoTurnBackward) {
    const Lock& pa = kLocks[2];
    call(pa.open);
    EXPECT_EQ(turn("PAdown", 1), Sounds{"Click"});
    EXPECT_EQ(shown(pa, 0), picture(pa, 25));
    turn("PAdown", 1);
    EXPECT_EQ(shown(pa, 0), picture(pa, 24));
    turnTimes("PAup", 1, 2);
    EXPECT_EQ(shown(pa, 0), picture(pa, 0));
    turn("PAdown", 6);
    EXPECT_EQ(shown(pa, 5), picture(pa, 25)) << "each button turns its own dial";
    EXPECT_EQ(shown(pa, 0), picture(pa, 0));
}

// On its target before the gate exists a lock stays shut; with the gate it opens on the next
// tap that leaves every dial on the target, here the last of a full turn of the first dial.
TEST_F(DialLockTest, EveryLockOpensOnItsTargetOnlyOnceItsGateExists) {
    for (const Lock& l : kLocks) {
        SCOPED_TRACE(l.name);
        freshHouse();
        if (l.usedUp) object(l.usedUp).show();
        call(l.open);
        const std::vector<int>& goal = target(l);
        Sounds last;
        for (int d = 0; d < dialCount(l); ++d) {
            if (goal[d] > 0) last = turnTimes(l.forward, d + 1, goal[d]);
            EXPECT_EQ(shown(l, d), picture(l, goal[d]));
        }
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

TEST_F(DialLockTest, AnOpenedLockStaysOpenOnTheNextVisitWithItsDialsBackAtTheStart) {
    const Lock& ca = kLocks[0];
    app_->save().setKey("Goteyeliner");
    call(ca.open);
    const std::vector<int>& goal = target(ca);
    for (int d = 0; d < dialCount(ca); ++d) turnTimes(ca.forward, d + 1, goal[d]);
    ASSERT_TRUE(isOpen(ca));

    restartWith({});
    EXPECT_TRUE(isOpen(ca));
    call(ca.open);
    for (int d = 0; d < dialCount(ca); ++d) EXPECT_EQ(shown(ca, d), picture(ca, 0));
    turn(ca.forward, 1);
    EXPECT_EQ(shown(ca, 0), picture(ca, 1)) << "the values start again at 0";
}
