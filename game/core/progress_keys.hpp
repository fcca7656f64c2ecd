#pragma once
// The progress keys that every start-up of the game scene loads and logs, in log order.
#include <array>

namespace game {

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
