// The first wall of the living room, and the ring of the four walls it belongs to.
#include "game/core/game_manager.hpp"

namespace game {

// The four walls form a ring: each wall's arrows lead to its two neighbours, so each way in
// hides the two walls it can be tapped from.
void GameManager::Pushtoroom1() { go(Room1, {Room2, Room4}); }
void GameManager::Pushtoroom2() { go(Room2, {Room1, Room3}); }
void GameManager::Pushtoroom3() { go(Room3, {Room4, Room2}); }
void GameManager::Pushtoroom4() { go(Room4, {Room1, Room3}); }

void GameManager::Pushtohang1() { go(Roomhang1, {Room1}); }
void GameManager::Pushtohang2() { go(Roomhang2, {Room1}); }
void GameManager::Pushtohang3() { go(Roomhang3, {Room1}); }
void GameManager::Pushtohang4() { go(Roomhang4, {Room1}); }
void GameManager::Pushtolamp1() { go(Roomlamp1, {Room1}); }
void GameManager::Pushtolamp2() { go(Roomlamp2, {Room1}); }

// One back arrow for all six close-ups of the first wall.
void GameManager::PushBacktoroom1() {
    go(Room1, {Roomlamp2, Roomlamp1, Roomhang1, Roomhang2, Roomhang3, Roomhang4});
}

}  // namespace game
