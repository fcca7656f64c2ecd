// The party walls: the ways that only switch views.
#include "game/core/game_manager.hpp"

namespace game {

// The first wall is reached through the birthday door and is also the way back from both
// neighbouring walls and the pink gift, so it hides all of them.
void GameManager::Pushtopt1() { go(Roompt1, {Roomparty, Roompt2, Roompt4, Roompinkgift}); }

void GameManager::Pushtopinkgift() { go(Roompinkgift, {Roompt1}); }
void GameManager::Pushtosnack() { go(Roomsnack, {Roompt4}); }

}  // namespace game
