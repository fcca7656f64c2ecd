#pragma once
// The one controller of the game scene "MAPLEATTIC": a binding to every object any puzzle
// touches, the sound bank, the dial-lock arrays, the transient puzzle flags, and every
// handler of the house.
//
// The members are declared area by area in the .def files listed in game_manager_fields.hpp,
// each line naming a member once; the same lines expand into the member declarations below,
// into describe() and into the start-up, so a field's scene name and its member cannot drift
// apart, a name the scene lacks fails at load with file and line, and an area's flags and
// restore steps are run by the start-up without a list of their own
// (docs/adding_an_area.md).
//
//   GM_OBJECT(name)            a scene object bound by name
//   GM_OBJECTS(name)           a list of scene objects (a lock's dials)
//   GM_SPRITES(name)           a list of sprites (a lock's dial pictures)
//   GM_TOGGLE(name)            a toggle component (the item toggles)
//   GM_FLAG(name)              a transient bool, set only by code, cleared by every start-up
//   GM_FLAG_ON(name)           a transient bool that every start-up sets true
//   GM_FLAG_KEPT(name)         a transient bool the start-up leaves alone: false when the
//                              scene loads, then only handlers change it
//   GM_NUMBERS(name, length)   a dial lock's values, created with its length, set only by code
//   GM_CONST(name, value)      a picture-number constant of a lock
//   GM_HANDLER(name)           a public parameterless handler, bound to buttons by name
//   GM_ROUTINE(name, params)   a timed sequence, started from handlers (params may be empty)
//   GM_HELPER(declaration)     a private member of the area: a helper function or a type
//   GM_RESTORE(name)           a private step `void name();` of the area's start-up, run after
//                              the key log, in the order of the .def files and their lines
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
#define GM_FLAG_ON(name) bool name = false;
#define GM_FLAG_KEPT(name) bool name = false;
#define GM_CONST(name, value) static constexpr int name = value;
#define GM_HANDLER(name) void name();
#define GM_ROUTINE(name, ...) engine::Routine name(__VA_ARGS__);
#include "game/core/game_manager_fields.hpp"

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

    // The dial values of the twelve locks: set by code only, never saved; and each area's own
    // helpers and start-up steps.
#define GM_NUMBERS(name, length) std::array<int, length> name{};
#define GM_HELPER(...) __VA_ARGS__;
#define GM_RESTORE(name) void name();
#include "game/core/game_manager_fields.hpp"

    // The start-up's steps (game/core/startup.cpp).
    void setStartFlags();
    void resetDialValues();
    void logProgressKeys() const;
    void restoreAreas();
    void bindSoundBank();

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
