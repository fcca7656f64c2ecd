// Ends one expansion of the GameManager member lists (no include guard: used after each).
#undef GM_OBJECT
#undef GM_OBJECTS
#undef GM_SPRITES
#undef GM_TOGGLE
#undef GM_FLAG
#undef GM_NUMBERS
#undef GM_CONST
#undef GM_HANDLER
#undef GM_ROUTINE
