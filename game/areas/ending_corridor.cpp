// The ending corridor and the party room's card: the ways in that only switch views.
#include "game/core/game_manager.hpp"

namespace game {

// The door that appears in the record view once the pink record plays leads into the corridor;
// nothing leads back.
void GameManager::Pushtolast() { go(Roomlast, {Roomrecord}); }

void GameManager::Pushtocard() { go(Roomcakeholder, {Roomparty}); }

}  // namespace game
