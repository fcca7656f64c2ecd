// The bedroom: the ring of its four walls and the ways into their close-ups, the drawer behind
// its lock with the doll and the gum, the gum chewed, the two pillows, the marshmallows, the
// ketchup shelf, and the start-up's repairs of the whole bed floor.
#include <cmath>

#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

// The walls in the ring, bed - bell - bedele - butter. Each also serves as the way back from
// its own close-ups, so it hides them as well as the neighbouring walls.
void GameManager::Pushtobell() { go(Roombell, {Roombed, Roombedele, Roomtatart, Roomperfume, Roomwide}); }
void GameManager::Pushtobedele() { go(Roombedele, {Roombell, Roombutter}); }
void GameManager::Pushtobutter() {
    go(Roombutter, {Roombed, Roombedele, Roompilup, Roomcrack, Roombutterwall});
}

void GameManager::Pushtopinkbox() { go(Roompinkbox, {Roombed}); }
void GameManager::Pushtodrawer() { go(Roomdrawer, {Roombed}); }

void GameManager::Pushtotatart() { go(Roomtatart, {Roombell}); }

void GameManager::Pushtopillow() { go(Roompilup, {Roombutter}); }
void GameManager::Pushtobutterwall() { go(Roombutterwall, {Roombutter}); }

void GameManager::Pushtodollhouse() { go(Roomdollhouse, {Roombedele}); }
void GameManager::Pushtoketchup() { go(Roomketchup, {Roombedele}); }
void GameManager::Pushtoheal() { go(Roomheal, {Roombedele}); }
void GameManager::Pushtogreencabi() { go(Roomgreencabi, {Roombedele}); }

// Leaving any of the four close-ups shuts the first green cabinet, so that its knob decides
// afresh on the next visit; the second one stays as it was left.
void GameManager::PushBacktobedele() {
    hide({Roomketchup, Roomdollhouse, Roomheal, Roomgreencabi});
    show(Roombedele);
    show({green1, greenknob1});
    hide({green2, gettat});
}

// --- the drawer ---

void GameManager::Pushopendrawer() {
    if (!has("Gotdrawerlock")) {
        play(Locked);
        return;
    }
    hide({drawer1, opendrawer});
    show({drawer2, closedrawer});
    play(Slide);
    if (!has("Gotdoll")) show(getdoll);
    if (!has("Gotgum")) show(getgum);
}

// Both pickups go with the drawer, so that each opening decides them afresh.
void GameManager::Pushclosedrawer() {
    show({drawer1, opendrawer});
    hide({drawer2, closedrawer, getdoll, getgum});
    play(Slide);
}

void GameManager::Pushgetdoll() {
    show({doll_item, dollBig});
    hide(getdoll);
    play(Item);
    setKey("Gotdoll");
}

void GameManager::Pushgetgum() {
    show({gum_item, gumBig});
    hide(getgum);
    play(Item);
    setKey("Gotgum");
}

// --- the gum ---

void GameManager::Pushgum1() {
    show(gum2);
    hide(gum1);
    play(Soft);
}

// Chewed, it takes the gum's place in the bar: the magazine on the second wall wants it.
void GameManager::Pushgum2() {
    hide({gumBig, gum_item});
    show({chewBig, chew_item});
    play(Item);
    setKey("Gotchew");
}

// --- the pillows ---

namespace {

// Each pillow slides between its upper place, where the scene starts it, and its lower one;
// its flag is set while it lies low.
struct PillowPlaces {
    engine::Vec2 up, down;
};
constexpr PillowPlaces kCherry{{-129, 261.5f}, {-129, -31}};
constexpr PillowPlaces kRose{{177.5f, 313}, {177.5f, 66}};

bool liesLow(const engine::SceneObject* pillow, const PillowPlaces& places) {
    return std::abs(pillow->localPosition().y - places.down.y) < 0.5f;
}

}  // namespace

void GameManager::Pushcherry() {
    pilcherry->setLocalPosition(cherryset ? kCherry.up : kCherry.down);
    play(Soft);
    cherryset = !cherryset;
}

void GameManager::Pushrose() {
    pilrose->setLocalPosition(roseset ? kRose.up : kRose.down);
    play(Soft);
    roseset = !roseset;
}

// --- the marshmallows ---

void GameManager::Pushmellow() { show(pillowBig); }
void GameManager::Pushmellowclose() { hide(pillowBig); }

// Each tap takes a bite: the picture it was tapped on gives way to the next, and the last bite
// takes the small copy on the plate with it.
void GameManager::Pushmellow1() { hide(mellow1); show(mellow1_2); play(Cloth); }
void GameManager::Pushmellow1b() { hide(mellow1_2); show(mellow1_3); play(Cloth); }
void GameManager::Pushmellow1c() { hide({mellow1_3, plmini1}); play(Cloth); }
void GameManager::Pushmellow2() { hide(mellow2); show(mellow2_2); play(Cloth); }
void GameManager::Pushmellow2b() { hide({mellow2_2, plmini2}); play(Cloth); }
void GameManager::Pushmellow3() { hide(mellow3); show(mellow3_2); play(Cloth); }
void GameManager::Pushmellow3b() { hide(mellow3_2); show(mellow3_3); play(Cloth); }
void GameManager::Pushmellow3c() { hide({mellow3_3, plmini3}); play(Cloth); }
void GameManager::Pushmellow4() { hide(mellow4); show(mellow4_2); play(Cloth); }
void GameManager::Pushmellow4b() { hide(mellow4_2); show(mellow4_3); play(Cloth); }
void GameManager::Pushmellow4c() { hide({mellow4_3, plmini4}); play(Cloth); }

// --- the ketchup ---

void GameManager::Pushkelly1() {
    play(Click);
    hide(kelly1);
    show(kelly2);
    getketchup->setActive(!has("Gotketchup"));
}

void GameManager::Pushkelly2() {
    show(kelly1);
    hide({kelly2, getketchup});
    play(Click);
}

void GameManager::Pushgetketchup() {
    show({ketchupBig, ketchup_item});
    hide(getketchup);
    play(Item);
    setKey("Gotketchup");
}

// --- the start-up ---

// What the save kept of the bed floor, made whole again:
// - a pickup lies in an open drawer, shelf or cabinet exactly while its item has not been
//   taken, so that one saved open (the second cabinet never shuts) still holds what it held;
// - a pillow's flag says where the pillow was saved, so that its next tap moves it;
// - once the tattoo is on, the figure wears the snake whose bands open the second cabinet,
//   also when the app ended during the clip that inks it in.
void GameManager::restoreBedFloor() {
    bool drawerOpen = drawer2->activeSelf();
    getdoll->setActive(drawerOpen && !has("Gotdoll"));
    getgum->setActive(drawerOpen && !has("Gotgum"));
    getketchup->setActive(kelly2->activeSelf() && !has("Gotketchup"));
    gettat->setActive(green2->activeSelf() && !has("Gottat"));
    getlunch->setActive(green4->activeSelf() && !has("Gotlunch"));

    cherryset = liesLow(pilcherry, kCherry);
    roseset = liesLow(pilrose, kRose);

    if (has("Gotsnake")) {
        hide(doll1);
        show(tatgal2);
        const auto& clips = tatAnim->get<engine::Animation>()->clips;
        if (auto it = clips.find("tatAnim"); it != clips.end()) engine::Animation::sample(it->second, it->second.length);
    }
}

}  // namespace game
