/*
 * Registers the ship as a component; its steering is all TiltMover's.
 */
#include "game/components/spaceship.hpp"

using game::Spaceship;
REGISTER_COMPONENT(Spaceship)
