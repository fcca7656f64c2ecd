// The GameManager's members, area by area in the order the player meets the areas; the
// hint-panel, menu and item fields come last. No include guard: each expansion defines the
// macros it needs (see game_manager.hpp), includes this file, and finds them undefined again
// after it; a macro an expansion leaves undefined expands to nothing.
#ifndef GM_OBJECT
#define GM_OBJECT(name)
#endif
#ifndef GM_OBJECTS
#define GM_OBJECTS(name)
#endif
#ifndef GM_SPRITES
#define GM_SPRITES(name)
#endif
#ifndef GM_TOGGLE
#define GM_TOGGLE(name)
#endif
#ifndef GM_FLAG
#define GM_FLAG(name)
#endif
#ifndef GM_FLAG_ON
#define GM_FLAG_ON(name)
#endif
#ifndef GM_FLAG_KEPT
#define GM_FLAG_KEPT(name)
#endif
#ifndef GM_NUMBERS
#define GM_NUMBERS(name, length)
#endif
#ifndef GM_CONST
#define GM_CONST(name, value)
#endif
#ifndef GM_HANDLER
#define GM_HANDLER(name)
#endif
#ifndef GM_ROUTINE
#define GM_ROUTINE(name, ...)
#endif
#ifndef GM_HELPER
#define GM_HELPER(...)
#endif
#ifndef GM_RESTORE
#define GM_RESTORE(name)
#endif

#include "game/areas/lamps_hangers_letter.def"
#include "game/areas/second_wall.def"
#include "game/areas/third_fourth_walls.def"
#include "game/areas/kitchen.def"
#include "game/areas/pantry.def"
#include "game/areas/bathroom.def"
#include "game/areas/elevator.def"
#include "game/areas/bedroom.def"
#include "game/areas/green_cabinets.def"
#include "game/areas/lunch_floor.def"
#include "game/areas/perfumes_garage.def"
#include "game/areas/cabin.def"
#include "game/areas/butter_wall.def"
#include "game/areas/ending_corridor.def"
#include "game/areas/party.def"
#include "game/areas/space_finale.def"
#include "game/exploration/dial_locks.def"
#include "game/hints/hint_panel.def"
#include "game/core/menu.def"
#include "game/exploration/item_bar.def"
#include "game/core/startup.def"

#undef GM_OBJECT
#undef GM_OBJECTS
#undef GM_SPRITES
#undef GM_TOGGLE
#undef GM_FLAG
#undef GM_FLAG_ON
#undef GM_FLAG_KEPT
#undef GM_NUMBERS
#undef GM_CONST
#undef GM_HANDLER
#undef GM_ROUTINE
#undef GM_HELPER
#undef GM_RESTORE
