/*
 * Registers OpenText by type name; its fade is defined in headers.
 */
#include "game/title/open_text.hpp"

using game::OpenText;
REGISTER_COMPONENT(OpenText)
