/*
 * Registers this ship as a component; TiltMover moves it through rb2.
 */
#include "game/components/spaceship2.hpp"

using game::Spaceship2;
REGISTER_COMPONENT(Spaceship2)
