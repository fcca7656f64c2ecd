// The dial-lock mechanism shared by the twelve locks of the house: one check turns a dial,
// redraws it and opens the lock when its gate keys exist and every dial is on the target.
// The rules of each lock (gate, success, key) are the table below; the targets are puzzle
// data, kept beside the clue art in scenes/MAPLEATTIC/22_puzzles.json.
#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "engine/components.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/dial_lock_targets.hpp"
#include "game/exploration/dial_locks.hpp"
#include "game/exploration/puzzle_data.hpp"

namespace game {
namespace {

// A lock's small copy on the wall of its room: the shut padlock goes, the open one shows.
void openLockMini(engine::SceneObject* shut, engine::SceneObject* open) {
    shut->hide();
    open->show();
}

}  // namespace

struct GameManager::DialLock {
    const char* name;  // its target's name in the puzzle data
    int dials;
    std::span<int> (*numbers)(GameManager&);
    std::vector<engine::SceneObject*> GameManager::*objects;
    std::vector<engine::Sprite> GameManager::*pictures;
    int values;  // pictures per dial
    PuzzleGate gate;  // keys that must all exist before it can open
    engine::SceneObject* GameManager::*opened;
    engine::SceneObject* GameManager::*lockObject;
    void (*afterOpening)(GameManager&);  // the lock's own steps after the common ones
    const char* key;

    // Only declared here, because the struct is still incomplete at this point; the definitions
    // follow below.
    static const DialLock CA, FR, PA, LI, BA, DR, G, GGB, CR, SP, CK, GF;
    static const std::array<const DialLock*, 12> all;
};

// A lock's arrays, named after it: <L>Numbers, <L>Lock, <L>Lockpicture.
#define DIAL_ARRAYS(L)                                                              \
    .name = #L, .dials = static_cast<int>(std::tuple_size_v<decltype(L##Numbers)>), \
    .numbers = [](GameManager& g) { return std::span<int>(g.L##Numbers); },         \
    .objects = &GameManager::L##Lock, .pictures = &GameManager::L##Lockpicture

const GameManager::DialLock GameManager::DialLock::CA{
    DIAL_ARRAYS(CA), .values = C2 + 1, .gate = {"Goteyeliner"}, .opened = &GameManager::unlock1,
    .lockObject = &GameManager::cabilock,
    // The eyeliner opened it and is used up.
    .afterOpening = [](GameManager& g) { hide(g.eyeliner_item); }, .key = "Gotcabilock"};
const GameManager::DialLock GameManager::DialLock::FR{
    DIAL_ARRAYS(FR), .values = F9 + 1, .gate = {"Gotcabilock"}, .opened = &GameManager::unlock2,
    .lockObject = &GameManager::fridgelock,
    // The kitchen wall's small copy of the padlock opens with it.
    .afterOpening = [](GameManager& g) { openLockMini(g.fridgelockmini, g.unlock2mini); }, .key = "Gotfridgelock"};
const GameManager::DialLock GameManager::DialLock::PA{
    DIAL_ARRAYS(PA), .values = P26 + 1, .gate = {"Gotfried"}, .opened = &GameManager::unlock3,
    .lockObject = &GameManager::panlock,
    .afterOpening = [](GameManager& g) { openLockMini(g.panlockmini, g.unlock3mini); }, .key = "Gotpanlock"};
const GameManager::DialLock GameManager::DialLock::LI{
    DIAL_ARRAYS(LI), .values = LI3 + 1, .gate = {"Gotmason"}, .opened = &GameManager::unlock4,
    .lockObject = &GameManager::lidlock, .afterOpening = nullptr, .key = "Gotlidlock"};
// Both keys must exist; one of them alone leaves the lock shut.
const GameManager::DialLock GameManager::DialLock::BA{
    DIAL_ARRAYS(BA), .values = BA10 + 1, .gate = {"Gotclean", "Gotclockwall"}, .opened = &GameManager::unlock6,
    .lockObject = &GameManager::bathlock, .afterOpening = nullptr, .key = "Gotbath"};
// With no gate, the lock opens as soon as its dials reach the target.
const GameManager::DialLock GameManager::DialLock::DR{
    DIAL_ARRAYS(DR), .values = DR26 + 1, .gate = {}, .opened = &GameManager::unlock8,
    .lockObject = &GameManager::drawerlock, .afterOpening = nullptr, .key = "Gotdrawerlock"};
// Here the macro pastes G into GNumbers, GLock and GLockpicture, so those members must keep
// exactly these names.
const GameManager::DialLock GameManager::DialLock::G{
    DIAL_ARRAYS(G), .values = G12 + 1, .gate = {"Gotsetgum"}, .opened = &GameManager::unlock9,
    .lockObject = &GameManager::greenlock1, .afterOpening = nullptr, .key = "Gotgreenlock1"};
// The macro takes GGBNumbers as the array, which is why the method turning these dials goes by
// another name, GGCNumbers.
const GameManager::DialLock GameManager::DialLock::GGB{
    DIAL_ARRAYS(GGB), .values = GGB2 + 1, .gate = {"Gotsnake"}, .opened = &GameManager::unlock10,
    .lockObject = &GameManager::greenlock2, .afterOpening = nullptr, .key = "Gotgreenlock2"};
const GameManager::DialLock GameManager::DialLock::CR{
    DIAL_ARRAYS(CR), .values = CR4 + 1, .gate = {"Gottrash"}, .opened = &GameManager::unlock11,
    .lockObject = &GameManager::chairlock,
    // The trash opened it and is used up; the chair's lock sounds a second time.
    .afterOpening =
        [](GameManager& g) {
            hide(g.trash_item);
            // checkDial() has already played this sound once before calling these steps.
            play(g.Unlock);
        },
    .key = "Gotchairlock"};
const GameManager::DialLock GameManager::DialLock::SP{
    DIAL_ARRAYS(SP), .values = SP4 + 1, .gate = {"Gotdrunk"}, .opened = &GameManager::unlock12,
    .lockObject = &GameManager::spicelock, .afterOpening = nullptr, .key = "Gotspicelock"};
const GameManager::DialLock GameManager::DialLock::CK{
    DIAL_ARRAYS(CK), .values = CK9 + 1, .gate = {"Gotfridgepass"}, .opened = &GameManager::unlock13,
    .lockObject = &GameManager::cakelock, .afterOpening = nullptr, .key = "Gotcakelock"};
// Like DR, this lock has no gate, so the dials alone decide.
const GameManager::DialLock GameManager::DialLock::GF{
    DIAL_ARRAYS(GF), .values = GF4 + 1, .gate = {}, .opened = &GameManager::unlock14,
    .lockObject = &GameManager::giftlock,
    // The gift's lid comes off with its lock.
    .afterOpening = [](GameManager& g) { show(g.opengift); }, .key = "Gotgiftlock"};

#undef DIAL_ARRAYS

// A lock missing from this list still turns, but its dials are not reset and its target is refused
// as an unknown name. The size must match the number of rows: raising it without adding an address
// leaves a null pointer that the loops below would follow. The order here is also the order in
// which the loader's messages list the locks.
const std::array<const GameManager::DialLock*, 12> GameManager::DialLock::all{&CA, &FR, &PA, &LI, &BA, &DR,
                                                                              &G,  &GGB, &CR, &SP, &CK, &GF};

// Reduces the table to what the loader needs for checking targets, so that side needs no knowledge
// of GameManager. The list is built on the first call and kept; the names view string literals, so
// they stay valid as long as the program runs.
const std::vector<DialLockShape>& dialLockShapes() {
    static const std::vector<DialLockShape> shapes = [] {
        std::vector<DialLockShape> out;
        for (const GameManager::DialLock* lock : GameManager::DialLock::all)
            out.push_back({lock->name, lock->dials, lock->values});
        return out;
    }();
    return shapes;
}

// Every start-up puts every dial back to its first picture in the values; the dial objects
// keep showing what they showed until a dial is turned.
void GameManager::resetDialValues() {
    // The spans view the GameManager's own arrays, so the fill reaches the real values. The first
    // turn afterwards counts from 0, whatever picture was showing: a forward step draws picture 1.
    for (const DialLock* lock : DialLock::all) std::ranges::fill(lock->numbers(*this), 0);
}

// Runs on every turn, also once the lock is open: landing on the target again repeats the
// opening, which the key already existing makes harmless.
void GameManager::checkDial(const DialLock& lock, int dial, int step) {
    std::span<int> values = lock.numbers(*this);
    int& value = values[dial];
    value = (value + step + lock.values) % lock.values;
    (this->*lock.objects)[dial]->get<engine::Image>()->sprite = (this->*lock.pictures)[value];

    // Before its gate the lock turns but never opens, even on the target.
    if (!gateOpen(*this, lock.gate)) return;
    const std::vector<int>& target = Puzzles->get<DialLockTargets>()->target(lock.name);
    if (!std::ranges::equal(values, target)) return;

    show(this->*lock.opened);
    play(Unlock);
    hide(this->*lock.lockObject);
    if (lock.afterOpening) lock.afterOpening(*this);
    setKey(lock.key);
}

// These methods tie a lock to a direction. A data member and a method of one class cannot share a
// name, so CANumbers is the array and CCANumbers the method.
void GameManager::CCANumbers(int dial) { checkDial(DialLock::CA, dial, +1); }
void GameManager::FFRNumbers(int dial) { checkDial(DialLock::FR, dial, +1); }
void GameManager::PPANumbers(int dial) { checkDial(DialLock::PA, dial, +1); }
// Turns the same PA dials as PPANumbers, but backwards; the other methods in this group step
// forwards.
void GameManager::PPBNumbers(int dial) { checkDial(DialLock::PA, dial, -1); }
void GameManager::LLINumbers(int dial) { checkDial(DialLock::LI, dial, +1); }
void GameManager::BBANumbers(int dial) { checkDial(DialLock::BA, dial, +1); }
void GameManager::DDRNumbers(int dial) { checkDial(DialLock::DR, dial, +1); }
void GameManager::GGNumbers(int dial) { checkDial(DialLock::G, dial, +1); }
// Turns lock GGB, whose array already has the name GGBNumbers.
void GameManager::GGCNumbers(int dial) { checkDial(DialLock::GGB, dial, +1); }
void GameManager::CCRNumbers(int dial) { checkDial(DialLock::CR, dial, +1); }
void GameManager::SSPNumbers(int dial) { checkDial(DialLock::SP, dial, +1); }
void GameManager::CKKNumbers(int dial) { checkDial(DialLock::CK, dial, +1); }
void GameManager::GGFNumbers(int dial) { checkDial(DialLock::GF, dial, +1); }

// Opening and closing the locks' zoom panels. The panel stays open after the lock opens,
// until its close button is tapped.
void GameManager::Pushcabilock() { show(cabilockBig); }
// Closing a panel touches neither the dial values nor the keys, so a half-set lock is found as it
// was left.
void GameManager::Pushcabilockclose() { hide(cabilockBig); }
void GameManager::Pushfridgelock() { show(fridgelockBig); }
void GameManager::Pushfridgelockclose() { hide(fridgelockBig); }
void GameManager::Pushpanlock() { show(panlockBig); }
void GameManager::Pushpanlockclose() { hide(panlockBig); }
void GameManager::Pushlidlock() { show(lidlockBig); }
void GameManager::Pushlidlockclose() { hide(lidlockBig); }
void GameManager::Pushbathlock() { show(bathlockBig); }
void GameManager::Pushbathlockclose() { hide(bathlockBig); }
void GameManager::Pushdrawerlock() { show(drawerlockBig); }
void GameManager::Pushdrawerlockclose() { hide(drawerlockBig); }
// The first green lock is row G of the table, the second is row GGB.
void GameManager::Pushgreenlock1() { show(greenlock1Big); }
void GameManager::Pushgreenlock1close() { hide(greenlock1Big); }
void GameManager::Pushgreenlock2() { show(greenlock2Big); }
void GameManager::Pushgreenlock2close() { hide(greenlock2Big); }
void GameManager::Pushchairlock() { show(chairlockBig); }
void GameManager::Pushchairlockclose() { hide(chairlockBig); }
void GameManager::Pushspicelock() { show(spicelockBig); }
void GameManager::Pushspicelockclose() { hide(spicelockBig); }
// The cake lock's panel is fridgelockBig2, a different object from the fridge lock's
// fridgelockBig.
void GameManager::Pushcakelock() { show(fridgelockBig2); }
void GameManager::Pushcakelockclose() { hide(fridgelockBig2); }
void GameManager::Pushgiftlock() { show(giftlockBig); }
void GameManager::Pushgiftlockclose() { hide(giftlockBig); }

// The dial buttons: the check first, so that an opening's sound comes before the click.
void GameManager::PushCA1() { CCANumbers(0); play(Click); }
// Buttons count from 1 and dials from 0, so PushCA2 turns dial 1. The same shift holds for the
// buttons of the other locks.
void GameManager::PushCA2() { CCANumbers(1); play(Click); }
void GameManager::PushCA3() { CCANumbers(2); play(Click); }
void GameManager::PushCA4() { CCANumbers(3); play(Click); }
void GameManager::PushCA5() { CCANumbers(4); play(Click); }
void GameManager::PushCA6() { CCANumbers(5); play(Click); }
void GameManager::PushCA7() { CCANumbers(6); play(Click); }
void GameManager::PushCA8() { CCANumbers(7); play(Click); }
// The F buttons turn the dials of lock FR.
void GameManager::PushF1() { FFRNumbers(0); play(Click); }
void GameManager::PushF2() { FFRNumbers(1); play(Click); }
void GameManager::PushF3() { FFRNumbers(2); play(Click); }
void GameManager::PushF4() { FFRNumbers(3); play(Click); }
void GameManager::PushF5() { FFRNumbers(4); play(Click); }
void GameManager::PushF6() { FFRNumbers(5); play(Click); }
// The u buttons step the PA dials forwards and the d buttons step them back, so Pushu1 followed by
// Pushd1 leaves dial 0 on its old value. Each press runs the full check, so the target can be
// reached from either side.
void GameManager::Pushu1() { PPANumbers(0); play(Click); }
void GameManager::Pushu2() { PPANumbers(1); play(Click); }
void GameManager::Pushu3() { PPANumbers(2); play(Click); }
void GameManager::Pushu4() { PPANumbers(3); play(Click); }
void GameManager::Pushu5() { PPANumbers(4); play(Click); }
void GameManager::Pushu6() { PPANumbers(5); play(Click); }
void GameManager::Pushd1() { PPBNumbers(0); play(Click); }
void GameManager::Pushd2() { PPBNumbers(1); play(Click); }
void GameManager::Pushd3() { PPBNumbers(2); play(Click); }
void GameManager::Pushd4() { PPBNumbers(3); play(Click); }
void GameManager::Pushd5() { PPBNumbers(4); play(Click); }
void GameManager::Pushd6() { PPBNumbers(5); play(Click); }
// These dials have no button for stepping back. With 4 pictures, a dial that has gone one too far
// needs three more presses to come round.
void GameManager::Pushl1() { LLINumbers(0); play(Click); }
void GameManager::Pushl2() { LLINumbers(1); play(Click); }
void GameManager::Pushl3() { LLINumbers(2); play(Click); }
void GameManager::Pushl4() { LLINumbers(3); play(Click); }
void GameManager::Pushl5() { LLINumbers(4); play(Click); }
void GameManager::Pushl6() { LLINumbers(5); play(Click); }
void GameManager::Pushl7() { LLINumbers(6); play(Click); }
void GameManager::Pushl8() { LLINumbers(7); play(Click); }
void GameManager::Pushl9() { LLINumbers(8); play(Click); }
void GameManager::Pushba1() { BBANumbers(0); play(Click); }
void GameManager::Pushba2() { BBANumbers(1); play(Click); }
void GameManager::Pushba3() { BBANumbers(2); play(Click); }
void GameManager::Pushba4() { BBANumbers(3); play(Click); }
void GameManager::Pushdr1() { DDRNumbers(0); play(Click); }
void GameManager::Pushdr2() { DDRNumbers(1); play(Click); }
void GameManager::Pushdr3() { DDRNumbers(2); play(Click); }
void GameManager::Pushdr4() { DDRNumbers(3); play(Click); }
void GameManager::Pushdr5() { DDRNumbers(4); play(Click); }
// The g buttons belong to lock G and the gg buttons to lock GGB; the two keep separate values.
void GameManager::Pushg1() { GGNumbers(0); play(Click); }
void GameManager::Pushg2() { GGNumbers(1); play(Click); }
void GameManager::Pushg3() { GGNumbers(2); play(Click); }
void GameManager::Pushgg1() { GGCNumbers(0); play(Click); }
void GameManager::Pushgg2() { GGCNumbers(1); play(Click); }
void GameManager::Pushgg3() { GGCNumbers(2); play(Click); }
void GameManager::Pushgg4() { GGCNumbers(3); play(Click); }
void GameManager::Pushgg5() { GGCNumbers(4); play(Click); }
void GameManager::Pushgg6() { GGCNumbers(5); play(Click); }
void GameManager::Pushgg7() { GGCNumbers(6); play(Click); }
void GameManager::Pushgg8() { GGCNumbers(7); play(Click); }
// The press that opens this lock asks for Unlock twice, once in checkDial() and once in the lock's
// own steps, and then for Click.
void GameManager::Pushcr1() { CCRNumbers(0); play(Click); }
void GameManager::Pushcr2() { CCRNumbers(1); play(Click); }
void GameManager::Pushcr3() { CCRNumbers(2); play(Click); }
void GameManager::Pushcr4() { CCRNumbers(3); play(Click); }
void GameManager::Pushcr5() { CCRNumbers(4); play(Click); }
void GameManager::Pushsp1() { SSPNumbers(0); play(Click); }
void GameManager::Pushsp2() { SSPNumbers(1); play(Click); }
void GameManager::Pushsp3() { SSPNumbers(2); play(Click); }
void GameManager::Pushsp4() { SSPNumbers(3); play(Click); }
void GameManager::Pushsp5() { SSPNumbers(4); play(Click); }
void GameManager::Pushsp6() { SSPNumbers(5); play(Click); }
void GameManager::PushCK1() { CKKNumbers(0); play(Click); }
void GameManager::PushCK2() { CKKNumbers(1); play(Click); }
void GameManager::PushCK3() { CKKNumbers(2); play(Click); }
void GameManager::PushCK4() { CKKNumbers(3); play(Click); }
void GameManager::PushCK5() { CKKNumbers(4); play(Click); }
void GameManager::PushCK6() { CKKNumbers(5); play(Click); }
// With no gate on GF, any of these presses can open the lock, from the start of the game on.
void GameManager::PushGF1() { GGFNumbers(0); play(Click); }
void GameManager::PushGF2() { GGFNumbers(1); play(Click); }
void GameManager::PushGF3() { GGFNumbers(2); play(Click); }
void GameManager::PushGF4() { GGFNumbers(3); play(Click); }
void GameManager::PushGF5() { GGFNumbers(4); play(Click); }

}  // namespace game
