/*
 * Registers Endfade as a component; FrameFade does the fading itself.
 */
#include "game/title/endfade.hpp"

using game::Endfade;
REGISTER_COMPONENT(Endfade)
