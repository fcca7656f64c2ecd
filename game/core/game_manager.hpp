#pragma once
// The one controller of the game scene "MAPLEATTIC": a binding to every object any puzzle
// touches, the sound bank, the dial-lock arrays, the transient puzzle flags, and every
// handler of the house.
//
// The members are declared area by area in the .def files listed in game_manager_fields.hpp,
// each line naming a member once; the same lines expand into the member declarations below
// and into describe(), so a field's scene name and its member cannot drift apart, and a name
// the scene lacks fails at load with file and line.
//
//   GM_OBJECT(name)            a scene object bound by name
//   GM_OBJECTS(name)           a list of scene objects (a lock's dials)
//   GM_SPRITES(name)           a list of sprites (a lock's dial pictures)
//   GM_TOGGLE(name)            a toggle component (the item toggles)
//   GM_FLAG(name)              a transient bool, set only by code
//   GM_NUMBERS(name, length)   a dial lock's values, created with its length, set only by code
//   GM_CONST(name, value)      a picture-number constant of a lock
//   GM_HANDLER(name)           a public parameterless handler, bound to buttons by name
//   GM_ROUTINE(name)           a timed sequence, started by name from handlers
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/components.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"

namespace game {

class GameManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameManager";
    static constexpr std::size_t kSoundBankSize = 25;
    static void describe(engine::Describe<GameManager>& d);

    void start() override;

#define GM_OBJECT(name) engine::SceneObject* name = nullptr;
#define GM_OBJECTS(name) std::vector<engine::SceneObject*> name;
#define GM_SPRITES(name) std::vector<engine::Sprite> name;
#define GM_TOGGLE(name) engine::Toggle* name = nullptr;
#define GM_FLAG(name) bool name = false;
#define GM_NUMBERS(name, length)
#define GM_CONST(name, value) static constexpr int name = value;
#define GM_HANDLER(name) void name();
#define GM_ROUTINE(name) engine::Routine name();
#include "game/core/game_manager_fields.hpp"
#include "game/core/game_manager_undef.hpp"

    // --- helpers every area uses ---

    // Progress keys go to the save store on every call; nothing is cached, so a key set by
    // one handler is seen by the next.
    bool has(std::string_view key) const;
    void setKey(std::string_view key);

    static void show(engine::SceneObject* o) { o->show(); }
    static void hide(engine::SceneObject* o) { o->hide(); }
    static void show(std::initializer_list<engine::SceneObject*> os) {
        for (auto* o : os) o->show();
    }
    static void hide(std::initializer_list<engine::SceneObject*> os) {
        for (auto* o : os) o->hide();
    }
    // Navigation: shows the target view and hides every view the button can be tapped in.
    static void go(engine::SceneObject* to, std::initializer_list<engine::SceneObject*> from) {
        hide(from);
        show(to);
    }
    // Holding an item: its toggle is on and its slot is on screen.
    static bool holding(const engine::Toggle* toggle, const engine::SceneObject* slot) {
        return toggle->isOn() && slot->activeInHierarchy();
    }
    static void play(engine::AudioSource* source) { source->playOneShot(); }
    void startRoutine(engine::Routine r);

    // One dial lock's rules: its dials, gate, success and key (game/exploration/dial_locks.cpp).
    struct DialLock;

    // One press-order lock's rules, and a press of its button by the button's index
    // (game/exploration/press_orders.hpp).
    struct PressOrder;
    void press(const PressOrder& lock, int button);

private:
    // The sound bank, bound at start-up by the order the sources are attached to this
    // object (index 12 is the cloth sound, 13 the gulp sound).
    engine::AudioSource *Locked = nullptr, *Click = nullptr, *Item = nullptr, *Unlock = nullptr, *Door = nullptr,
                        *Slide = nullptr, *Water = nullptr, *Paper = nullptr, *Cabi = nullptr, *Keyboard = nullptr,
                        *Bite1 = nullptr, *Spray = nullptr, *Gulp = nullptr, *Cloth = nullptr, *Vac = nullptr,
                        *Soft = nullptr, *Cutlery = nullptr, *Can = nullptr, *Vending = nullptr, *Blow = nullptr,
                        *Match = nullptr, *Fridge = nullptr, *Elev = nullptr, *Wheel = nullptr, *Pop = nullptr;

    // The dial values of the twelve locks: set by code only, never saved.
#define GM_OBJECT(name)
#define GM_OBJECTS(name)
#define GM_SPRITES(name)
#define GM_TOGGLE(name)
#define GM_FLAG(name)
#define GM_NUMBERS(name, length) std::array<int, length> name{};
#define GM_CONST(name, value)
#define GM_HANDLER(name)
#define GM_ROUTINE(name)
#include "game/core/game_manager_fields.hpp"
#include "game/core/game_manager_undef.hpp"

    void clearFlags();
    void resetDialValues();
    void logProgressKeys() const;
    void applyRestoreRules();
    void bindSoundBank();

    // Moves one of the kitchen cabinet's six pieces (0 to 5) to its other place.
    void movePiece(int piece);
    // The kitchen lights' completed order: the light, the clock wall, "Gotclockwall".
    void lightsOn();

    // One of the bathroom's four movable cosmetics (polish1, polish2, stick1, stick2 as 0 to 3)
    // to its other place.
    void moveCosmetic(int piece);
    // The first wall's hangers, 0 to 3, and the parts lips, hand, ear, eye, 0 to 3: a tap on a
    // hanger's empty place, a part hung there, a part taken back from it.
    void tapHanger(int hanger);
    void hangPart(int part, int hanger);
    void takeBack(int part, int hanger);
    // After a restart, each part still hanging is off the bar and its hanger counts as set
    // again when it holds its own part.
    void restoreHangers();
    // The first wall solved, once: from the last lamp stepped into its colour or the last
    // hanger given its part.
    void completeWall();

    // The elevator's four floors (1 living, 2 bed, 3 lunch, 4 party): the car view, the panel
    // view and what stands on the panel (game/areas/elevator.cpp).
    struct ElevatorFloor;
    ElevatorFloor elevatorFloor(int floor) const;
    void enterPanel(int floor);
    void openPink(int floor);
    // A ride from one floor to another with the shake clip on the starting panel, the openers
    // it brings up and its timed sequence; `elevFirst` plays the car's sound before the rest.
    void ride(int from, int to, const char* clip, std::initializer_list<engine::SceneObject*> openers, bool elevFirst,
              engine::Routine (GameManager::*sequence)());
    void endRide(int from, int to);
    const char* livingBedShake() const;
    // A lunch button pressed: lays the birthday item when held, otherwise rides (or not).
    bool layBirthday();
    void laySetLunch();
    // The start-up's elevator: one car and its own panel, no ride half done, the call's doors
    // and the pink doors as the keys and the saved positions say.
    void restoreElevator();
    // The start-up's bed floor: the pickups of what stands open, the pillows' flags from where
    // they lie, the tattooed figure (game/areas/bedroom.cpp).
    void restoreBedFloor();
    // The start-up's lunch floor: the sliding things' flags from where they stand, the smile
    // on the plate once the ketchup is given, the healed figure (game/areas/lunch_floor.cpp).
    void restoreLunchFloor();
    // The start-up's perfumes and wheel: the orange's flag, the solved perfumes' last step and
    // open drawer, the fitted wheel's controls and long art (game/areas/perfumes_garage.cpp).
    void restorePerfumesGarage();
    // The cabin's candles, 1 to 14: lit with the match held, blown out, and the check that the
    // set burns; whether a candle burns in the puzzle data's set (game/areas/cabin.cpp).
    void lightCandle(int candle);
    void blowCandle(int candle);
    void checkCandles();
    bool candleInSet(int candle) const;
    // The start-up's cabin: the candles' flags from the flames, the box's lid lifted once the
    // candles are done, the Monday art's second picture once the letters are deleted.
    void restoreCabin();
    // The butter wall's chain (game/areas/butter_wall.cpp): one of the pink box's slots (0 to 3)
    // turned from its figure (0 to 3) to the next, the figure flags read off what the box
    // shows, the wine drunk by the pink man and the bunny, and the start-up's daisy view,
    // figures and clips as the box and the keys say.
    void turnSlot(int slot, int figure);
    void followBox();
    void drink();
    void restoreButterWall();
    // A green cabinet's knob: opens it once its lock's key exists, with the pickup while its
    // item's key does not (game/areas/green_cabinets.cpp).
    void openGreenCabinet(engine::SceneObject* door, engine::SceneObject* knob, engine::SceneObject* open,
                          engine::SceneObject* pickup, const char* itemKey, const char* lockKey);

    // The dial locks' checks: each turns one dial (by its index) and opens the lock on its
    // target; the pantry lock turns its dials forward with PPANumbers, backward with PPBNumbers.
    void checkDial(const DialLock& lock, int dial, int step);
    void CCANumbers(int dial);
    void FFRNumbers(int dial);
    void PPANumbers(int dial);
    void PPBNumbers(int dial);
    void LLINumbers(int dial);
    void BBANumbers(int dial);
    void DDRNumbers(int dial);
    void GGNumbers(int dial);
    void GGCNumbers(int dial);
    void CCRNumbers(int dial);
    void SSPNumbers(int dial);
    void CKKNumbers(int dial);
    void GGFNumbers(int dial);
};

}  // namespace game
