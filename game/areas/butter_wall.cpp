// The butter wall's chain: the ways into the crack and into the cart's daisy view.
#include "game/core/game_manager.hpp"

namespace game {

// Tapped through tocrack, which only the buttered wall shows on the bedroom's butter side.
void GameManager::Pushtocrack() { go(Roomcrack, {Roombutter}); }
void GameManager::Pushtodaisy() { go(Roomdaisy, {Roomcart}); }

void GameManager::restoreBoxFigures() {
    if (has("Gotpopped")) popped = true;
    if (has("Gotdollar")) dollaron = true;
}

}  // namespace game
