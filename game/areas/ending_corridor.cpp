// The ending corridor and the party room's card: the ways in that only switch views.
#include "game/core/game_manager.hpp"

namespace game {

// The door that appears in the record view once the pink record plays leads into the corridor;
// nothing leads back.
void GameManager::Pushtolast() { go(Roomlast, {Roomrecord}); }

void GameManager::Pushtocard() { go(Roomcakeholder, {Roomparty}); }

void GameManager::restoreBowlAndFridge() {
    if (has("Gotsetsmile") && has("Gotsetspice") && has("Gotsetkind")) hide(addbowl);
    if (has("Gotbirthday")) {
        hide(fridge1);
        show(fridge2);
    }
}

}  // namespace game
