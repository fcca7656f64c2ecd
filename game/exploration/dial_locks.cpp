// The dial-lock mechanism shared by the twelve locks of the house.
#include "game/core/game_manager.hpp"

namespace game {

// Every start-up puts every dial back to its first picture in the values; the dial objects
// keep showing what they showed until a dial is turned.
void GameManager::resetDialValues() {
    CANumbers.fill(0);
    BANumbers.fill(0);
    FRNumbers.fill(0);
    LINumbers.fill(0);
    PANumbers.fill(0);
    DRNumbers.fill(0);
    GNumbers.fill(0);
    GGBNumbers.fill(0);
    CRNumbers.fill(0);
    SPNumbers.fill(0);
    CKNumbers.fill(0);
    GFNumbers.fill(0);
}

}  // namespace game
