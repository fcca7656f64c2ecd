// Space and the finale: the ways that only switch views.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtoalien() { go(Roomalien, {Roompt3}); }

// One way only: the space view is left through the moon.
void GameManager::Pushtospace() { go(Roomspace, {Roomalien}); }

void GameManager::Pushtosunny() { go(Roomsunny, {Roommoon}); }
void GameManager::Pushtobrick() { go(Roombrick, {Roommoon}); }

// The curtain's way shows on the second party wall only once the happy lock has opened.
void GameManager::Pushtocurt() { go(Roomcurt, {Roompt2}); }

}  // namespace game
