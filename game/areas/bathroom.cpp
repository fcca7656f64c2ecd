// The bathroom: the way in through the open door, into its four close-ups and back.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtobath() { go(Roombath, {Roombathdoor}); }
void GameManager::Pushtoeye() { go(Roomeye, {Roombath}); }
void GameManager::Pushtoear() { go(Roomear, {Roombath}); }
void GameManager::Pushtolips() { go(Roomlips, {Roombath}); }
void GameManager::Pushtohand() { go(Roomhand, {Roombath}); }

// One back arrow serves all four close-ups.
void GameManager::PushBacktobathroom() { go(Roombath, {Roomhand, Roomeye, Roomear, Roomlips}); }

}  // namespace game
