// The perfume shelf, the cart's front and trunk, and the wide view towards the cabin: the
// ways into them.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtoperfume() { go(Roomperfume, {Roombell}); }
void GameManager::Pushtofront() { go(Roomfront, {Roomcart}); }
void GameManager::Pushtotrunk() { go(Roomtrunk, {Roomcart}); }

// Tapped on the bell wall going out and on the way to the cabin coming back.
void GameManager::Pushtoaman() { go(Roomwide, {Roombell, Roomdark}); }

void GameManager::restoreHandleAndPerfume() {
    if (has("Gotsethandle")) {
        show(playbtn);
        longart1->setLocalPosition({523.09f, -0.561f});
    }
    if (has("Gotperfume")) ps6 = true;
}

}  // namespace game
