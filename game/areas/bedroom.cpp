// The bedroom: the ring of its four walls and the ways into their close-ups.
#include "game/core/game_manager.hpp"

namespace game {

// The walls in the ring, bed - bell - bedele - butter. Each also serves as the way back from
// its own close-ups, so it hides them as well as the neighbouring walls.
void GameManager::Pushtobell() { go(Roombell, {Roombed, Roombedele, Roomtatart, Roomperfume, Roomwide}); }
void GameManager::Pushtobedele() { go(Roombedele, {Roombell, Roombutter}); }
void GameManager::Pushtobutter() {
    go(Roombutter, {Roombed, Roombedele, Roompilup, Roomcrack, Roombutterwall});
}

void GameManager::Pushtopinkbox() { go(Roompinkbox, {Roombed}); }
void GameManager::Pushtodrawer() { go(Roomdrawer, {Roombed}); }

void GameManager::Pushtotatart() { go(Roomtatart, {Roombell}); }

void GameManager::Pushtopillow() { go(Roompilup, {Roombutter}); }
void GameManager::Pushtobutterwall() { go(Roombutterwall, {Roombutter}); }

void GameManager::Pushtodollhouse() { go(Roomdollhouse, {Roombedele}); }
void GameManager::Pushtoketchup() { go(Roomketchup, {Roombedele}); }
void GameManager::Pushtoheal() { go(Roomheal, {Roombedele}); }
void GameManager::Pushtogreencabi() { go(Roomgreencabi, {Roombedele}); }

}  // namespace game
