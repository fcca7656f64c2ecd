// The cabin: the ways from the wide view to the cabin, to its two paintings and from the
// first painting to the candles and its side view.
#include "game/core/game_manager.hpp"

namespace game {

// Tapped in the wide view going in and in the cabin coming back out.
void GameManager::Pushtocabin() { go(Roomdark, {Roomwide, Roomdarkcabin}); }

// The first painting's own close-ups come back to it through this handler as well.
void GameManager::Pushtopaint() { go(Roompaint, {Roomdarkcabin, Roomsweat, Roomcandle}); }
void GameManager::Pushtosweat() { go(Roomsweat, {Roompaint}); }
void GameManager::Pushtocandles() { go(Roomcandle, {Roompaint}); }

void GameManager::Pushtopaint2() { go(Roompaint2, {Roomdarkcabin, Roomsweat2}); }
void GameManager::Pushtosweat2() { go(Roomsweat2, {Roompaint2}); }

}  // namespace game
