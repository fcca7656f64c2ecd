// The kitchen: the ways into its close-ups and on to the pantry door.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtokitcabi() { go(Roomkitcabi, {Roomkitchen}); }
void GameManager::Pushtofridge() { go(Roomfridge, {Roomkitchen}); }
void GameManager::Pushtooven() { go(Roomoven, {Roomkitchen}); }
void GameManager::Pushtokitlight() { go(Roomkitlight, {Roomkitchen}); }
void GameManager::Pushtokitart() { go(Roomkitart, {Roomkitchen}); }

// Also the way back out of the pantry, so it hides the pantry too.
void GameManager::Pushtopantrydoor() { go(Roompantrydoor, {Roomkitchen, Roompantry}); }

}  // namespace game
