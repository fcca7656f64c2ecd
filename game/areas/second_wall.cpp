// The second wall of the living room: its close-ups and the ways between them.
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtoottoman() { go(Roomottoman, {Room2}); }
void GameManager::Pushtowindow() { go(Roomwindow, {Room2}); }

// Also the way back from the record player and the book; it leaves the cabinet door as it
// is, unlike the way back to the wall.
void GameManager::Pushtocabinet() { go(Roomcabinet, {Room2, Roomrecord, Roombook}); }

// Also the way back from the picture behind the wall art.
void GameManager::Pushtowallart() { go(Roomwallart, {Room2, Roomgirlup}); }
void GameManager::Pushtogirlup() { go(Roomgirlup, {Roomwallart}); }

}  // namespace game
