// The lunch floor: the ways between its four walls and into their close-ups.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtolunchtable() { go(Roomlunchtable, {Roomlunchtime}); }
void GameManager::Pushtochair() { go(Roomchair, {Roomlunchtime}); }

// Both neighbours of the elevator wall lead onto it with this one handler.
void GameManager::Pushtoele3() { go(Roomele3, {Roomcart, Roomvending}); }

// Also the way back from the vending machine and the bin, so it hides those close-ups too.
void GameManager::Pushtovending() { go(Roomvending, {Roomele3, Roomlunchtime, Roomtrash, Roomvm}); }

void GameManager::Pushtovm() { go(Roomvm, {Roomvending}); }
void GameManager::Pushtotrashcan() { go(Roomtrash, {Roomvending}); }

}  // namespace game
