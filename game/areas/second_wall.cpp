// The second wall of the living room: its close-ups and the ways between them, the magazine,
// the record player and the cabinet door.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtoottoman() { go(Roomottoman, {Room2}); }
void GameManager::Pushtowindow() { go(Roomwindow, {Room2}); }

// Also the way back from the record player and the book; it leaves the cabinet door as it
// is, unlike the way back to the wall.
void GameManager::Pushtocabinet() { go(Roomcabinet, {Room2, Roomrecord, Roombook}); }

// Also the way back from the picture behind the wall art.
void GameManager::Pushtowallart() { go(Roomwallart, {Room2, Roomgirlup}); }
void GameManager::Pushtogirlup() { go(Roomgirlup, {Roomwallart}); }

// Leaving the close-ups for the wall shuts the cabinet door, so that it has to be opened
// again on the next visit.
void GameManager::PushBacktoroom2() {
    go(Room2, {Roomottoman, Roomwindow, Roomcabinet, Roomwallart});
    show(cabidoor1);
    hide({cabidoor2, tobook});
    show(cabidoor);
}

// --- the magazine ---

void GameManager::Pushmag1() {
    hide(mag1);
    show(mag2);
    play(Paper);
}

// The open magazine is the place for the chewed gum. Without the gum in hand (selected and
// still in the bar) the tap only closes the magazine again.
void GameManager::Pushsetgum() {
    if (!holding(chewtoggle, chew_item)) {
        hide(mag2);
        show(mag1);
        play(Paper);
        return;
    }
    magmask->get<engine::Animation>()->play("magAnim");
    hide({chew_item, setgum});
    startRoutine(coroutineMag());
    hide(magback);
    setKey("Gotsetgum");
}

// The back page is away for the second the gum takes to stick.
engine::Routine GameManager::coroutineMag() {
    co_await engine::wait(1.0);
    show(magback);
}

// --- the record player ---

// Each tap plays the record anew and starts its own seven seconds; the cover comes back
// when the seven seconds of any tap are over.
void GameManager::Pushstartrec() {
    recordAnim->get<engine::Animation>()->play("recordAnim");
    setKey("Gotlisten");
    play(Soft);
    hide(recordback);
    startRoutine(coroutineOnpu());
}

engine::Routine GameManager::coroutineOnpu() {
    co_await engine::wait(7.0);
    show(recordback);
}

// Once the pink record has played, it greets the player on every visit. Also the way back
// from the ending corridor behind the player.
void GameManager::Pushtorecord() {
    if (has("Gotplayrecord")) simpAnim->get<engine::Animation>()->play("simpAnim");
    show(Roomrecord);
    hide({Roomcabinet, Roomlast});
}

// --- the cabinet ---

void GameManager::Pushcabidoor() {
    if (!has("Gotcabilock")) {
        play(Locked);
        return;
    }
    hide(cabidoor1);
    show({cabidoor2, tobook});
    hide(cabidoor);
    play(Cabi);
}

}  // namespace game
