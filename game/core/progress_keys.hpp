#pragma once
// The progress keys: every name the game stores in the save store, and the ones that every
// start-up of the game scene loads and logs, in log order. A key the game does not list here
// is a misspelling (tests/game/core/key_literals_test.cpp scans the game's code for them).
#include <algorithm>
#include <array>
#include <string_view>

namespace game {

// Every progress key of the house, alphabetically (case aside).
inline constexpr std::array<std::string_view, 94> kProgressKeys = {
    "Gotallset", "Gotbac", "Gotbandage", "Gotbath", "Gotbirthday", "Gotcabilock", "Gotcake", "Gotcakelock",
    "Gotcandles", "Gotcarkey", "Gotchairlock", "Gotchew", "Gotchocolate", "Gotclean", "Gotclockwall",
    "Gotcutlock", "Gotdelete", "Gotdoll", "Gotdollar", "Gotdrawerlock", "Gotdriver", "Gotdrunk", "Gotear",
    "Gotelevator", "Goteye", "Goteyeliner", "Gotfish", "Gotfridgelock", "Gotfridgepass", "Gotfried",
    "Gotgamestart", "Gotgiftlock", "Gotgreenlock1", "Gotgreenlock2", "Gotgum", "Gothand", "Gothandle",
    "Gothappylock", "GotHblu", "GotHcon", "Gothealed", "GotHpink", "GotHred", "Gotketchup", "Gotkey",
    "Gotkindness", "Gotknife", "Gotlidlock", "Gotlips", "Gotlisten", "Gotlunch", "Gotmason", "Gotmatch",
    "Gotmenu", "Gotopening", "Gotovenset", "Gotpancabilock", "Gotpanlock", "Gotperfume", "Gotpiece",
    "Gotpinkbox", "Gotplayrecord", "Gotpoke", "Gotpopped", "Gotrecord", "GotsetallH", "Gotsetcake",
    "Gotsetfish", "Gotsetgum", "Gotsethandle", "GotsetHblu", "GotsetHcon", "GotsetHpink", "GotsetHred",
    "Gotsetkind", "Gotsetlunch", "Gotsetmoney", "Gotsetparty", "Gotsetrecord", "Gotsetsmile", "Gotsetspice",
    "Gotsettowel", "Gotsmile", "Gotsnake", "Gotspice", "Gotspicelock", "Gotsunny", "Gottat", "Gottowel",
    "Gottrash", "Gottrunk", "Gotvm", "Gotwine", "Gotyellow"
};

inline bool isProgressKey(std::string_view key) { return std::ranges::find(kProgressKeys, key) != kProgressKeys.end(); }

// The keys that every start-up loads and logs, in log order.
inline constexpr std::array<const char*, 88> kLoggedProgressKeys = {
    "Gotmenu", "Gotgamestart", "Goteyeliner", "Gotcabilock", "Gotfridgelock", "Gotfish", "Gotsetfish",
    "Gotovenset", "Gotfried", "Gotpanlock", "Gotbac", "Gotclean", "Gotlisten", "Gotclockwall", "Gotmason",
    "Gotcutlock", "Gotlips", "Goteye", "Gotear", "Gottowel", "Gotsettowel", "Gotpoke", "Gotpancabilock",
    "Gotallset", "Gotchocolate", "Gotelevator", "Gotdrawerlock", "Gotdoll", "Gotgum", "Gotchew", "Gotsetgum",
    "Gotgreenlock1", "Gottat", "Gotsnake", "Gotgreenlock2", "Gotlunch", "Gotsetlunch", "Gotketchup",
    "Gotchairlock", "Gotbandage", "Gotsmile", "Gottrash", "Gothealed", "Gotdriver", "Gotperfume",
    "Gothandle", "Gotsethandle", "Gotcandles", "Gotdelete", "Gotyellow", "Gotkey", "Gotpinkbox", "Gotpopped",
    "Gotcarkey", "Gotdollar", "Gottrunk", "Gotwine", "Gotspice", "Gotspicelock", "Gotdrunk", "Gotsetmoney",
    "Gotvm", "Gotkindness", "Gotsetkind", "Gotsetsmile", "Gotsetspice", "Gotrecord", "Gotsetrecord",
    "Gotplayrecord", "Gotbirthday", "Gotsetparty", "Gotfridgepass", "Gotcake", "Gotsetcake", "Gotgiftlock",
    "Gotknife", "GotHblu", "GotHcon", "GotHred", "GotHpink", "Gotsunny", "GotsetHred", "GotsetHblu",
    "GotsetHpink", "GotsetHcon", "GotsetallH", "Gothappylock", "Gotpiece"
};

}  // namespace game
