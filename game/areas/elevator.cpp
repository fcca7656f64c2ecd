// The elevator: the ways between its cars, their button panels and the floors they open onto.
#include "game/core/game_manager.hpp"

namespace game {

// Stepping into the car from the living room's elevator wall, or back from its panel.
void GameManager::Pushtoelevator() { go(Roomelevator, {Roomelewall, Roomelepanel1}); }

// Back into the car at the bed floor from its panel or from either bedroom wall with a door to it.
void GameManager::Pushtoelevator2() { go(Roomelevator2, {Roomelepanel2, Roombed, Roombedele}); }

// The lunch floor has the car's door on two walls: where the player arrives and the elevator wall.
void GameManager::Pushtoelevator3() { go(Roomelevator3, {Roomlunchtime, Roomele3, Roomelepanel3}); }

void GameManager::Pushtoelevator4() { go(Roomelevator4, {Roomelepanel4, Roomparty}); }

// Out of the car onto the lunch floor; also the way back from the floor's close-ups and walls.
void GameManager::Pushtolunchtime() {
    go(Roomlunchtime, {Roomelevator3, Roomlunchtable, Roomchair, Roomvending, Roomcart});
}

}  // namespace game
