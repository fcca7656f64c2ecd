// The third and fourth walls of the living room: the ways into their close-ups, the fur bag
// with the eyeliner, and the dishes on the two tables.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtofurbag() { go(Roomfurbag, {Room3}); }

// The book lies in the opened cabinet of the second wall.
void GameManager::Pushtobook() { go(Roombook, {Roomcabinet}); }

void GameManager::Pushtomonday() { go(Roommonday, {Room4}); }
void GameManager::Pushtoleft() { go(Roomlefttable, {Room4}); }
void GameManager::Pushtoright() { go(Roomrighttable, {Room4}); }

void GameManager::Pushtokitchen() { go(Roomkitchen, {Room4}); }

// Also the way back out of the bathroom.
void GameManager::Pushtobathdoor() { go(Roombathdoor, {Room4, Roombath}); }

// Also the way back from the kitchen, so it hides the kitchen with the close-ups.
void GameManager::PushBacktoroom4() {
    go(Room4, {Roommonday, Roomrighttable, Roomlefttable, Roombathdoor, Roomkitchen});
}

// Leaving the fur bag always closes it, so the bag is entered closed every time.
void GameManager::PushBacktoroom3() {
    go(Room3, {Roomfurbag, Roomelewall});
    show(fur1);
    hide({fur2, getliner});
}

// Also the way back out of the car at the living floor. The car's pink doors are put back
// to their first frame, closed, whether or not they were opened.
void GameManager::Pushtoelewall() {
    go(Roomelewall, {Room3, Roomelevator});
    pinkmask->get<engine::Animation>()->rewind("pinkAnim1");
}

// --- the fur bag ---

// The eyeliner lies in the bag only until it has been taken; the key is read before anything
// is shown.
void GameManager::Pushfur1() {
    bool taken = has("Goteyeliner");
    hide(fur1);
    show(fur2);
    if (!taken) show(getliner);
    play(Soft);
}

void GameManager::Pushfur2() {
    show(fur1);
    hide({fur2, getliner});
    play(Soft);
}

void GameManager::Pushgetliner() {
    hide(getliner);
    show({eyelinerBig, eyeliner_item});
    play(Item);
    setKey("Goteyeliner");
}

// --- the dishes: one bite per shrimp, two for the egg ---

void GameManager::Pushshrimp1() {
    hide(shrimp1);
    play(Bite1);
}

void GameManager::Pushshrimp2() {
    hide(shrimp2);
    play(Bite1);
}

// The plate's small copy on the wall goes with the third shrimp, whatever became of the
// other two.
void GameManager::Pushshrimp3() {
    hide({shrimp3, shrimpmini});
    play(Bite1);
}

void GameManager::Pushegg1() {
    hide(egg1);
    show(egg2);
    play(Bite1);
}

void GameManager::Pushegg2() {
    hide({egg2, eggmini});
    play(Bite1);
}

}  // namespace game
