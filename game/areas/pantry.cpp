// The pantry: the way in through the open door and the way to the bowl.
#include "game/core/game_manager.hpp"

namespace game {

// The mason jar and the bowl come back to the pantry through this same handler.
void GameManager::Pushtopantry() { go(Roompantry, {Roompantrydoor, Roommason, Roombowl}); }
void GameManager::Pushtobowl() { go(Roombowl, {Roompantry}); }

}  // namespace game
