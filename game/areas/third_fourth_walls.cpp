// The third and fourth walls of the living room: the ways into their close-ups.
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

}  // namespace game
