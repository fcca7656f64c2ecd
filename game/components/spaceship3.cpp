/*
 * Registers this ship as a component; TiltMover moves it through rb3.
 */
#include "game/components/spaceship3.hpp"

using game::Spaceship3;
REGISTER_COMPONENT(Spaceship3)
