// The lunch floor: the ways between its four walls and into their close-ups, the food and the
// pink cans that slide aside, the ketchup given at the plate for the smile, the trash that
// arms the chair's lock, the bandage in the chair that heals the figure in the bedroom's
// healing corner, the two-sided paper, and the start-up's repairs of the floor.
#include <cmath>

#include "engine/components.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtolunchtable() { go(Roomlunchtable, {Roomlunchtime}); }
void GameManager::Pushtochair() { go(Roomchair, {Roomlunchtime}); }

// Both neighbours of the elevator wall lead onto it with this one handler.
void GameManager::Pushtoele3() { go(Roomele3, {Roomcart, Roomvending}); }

// Also the way back from the vending machine and the bin, so it hides those close-ups too.
void GameManager::Pushtovending() { go(Roomvending, {Roomele3, Roomlunchtime, Roomtrash, Roomvm}); }

void GameManager::Pushtovm() { go(Roomvm, {Roomvending}); }
void GameManager::Pushtotrashcan() { go(Roomtrash, {Roomvending}); }

// The step onto the cart wall and the way back from its close-ups. Every time, the daisy
// view's bird, squirrel and dollar go back to where they start, so that their clips can play
// again and a dollar not taken must be fetched again, and the spice jar on the cart shuts.
void GameManager::Pushtocart() {
    show(Roomcart);
    hide({Roomdaisy, Roomlunchtime, Roomele3, Roomtrunk, Roomfront});
    show(birdy);
    birdy->setLocalPosition({-293.6f, 232.7f});
    show(sq1);
    hide({sq4, sq3, getdollar, dollar});
    sq1->setLocalPosition({-256, 245});
    show(spicelid1);
    hide({getspice, spicelid2});
}

// --- the food and the pink cans ---

namespace {

// One of the eight things that slide between two places: the first tap after a start moves
// it to its first place and sets its flag, the next back to its second place (where the
// scene starts it) and clears the flag.
struct Slider {
    engine::SceneObject* GameManager::*object;
    bool GameManager::*flag;
    engine::Vec2 first, second;
};

constexpr Slider kBurger{&GameManager::burger, &GameManager::burgerset, {-44.501f, 230.3f}, {17.49999f, 143.5f}};
constexpr Slider kPizza{&GameManager::pizza, &GameManager::pizzaset, {113.1f, 23.4f}, {117.9988f, -45.49998f}};
constexpr Slider kMimosa{&GameManager::mimosa, &GameManager::mimosaset, {-198.8f, 297.3f}, {-198.8f, 235}};
constexpr Slider kHotdog{&GameManager::hotdog, &GameManager::hotdogset, {-198.8f, 52.8f}, {-198.8f, -12}};
constexpr Slider kApple{&GameManager::apple, &GameManager::appleset, {269, 132.5f}, {269, 91}};
constexpr Slider kPinkcan1{&GameManager::pinkcan1, &GameManager::canset1, {157, 167}, {24.90028f, 89.99905f}};
constexpr Slider kPinkcan2{&GameManager::pinkcan2, &GameManager::canset2, {36, 214}, {56.8f, 76.9f}};
constexpr Slider kPinkcan3{&GameManager::pinkcan3, &GameManager::canset3, {-148, 111}, {16.8f, 124}};
constexpr const Slider* kSliders[] = {&kBurger, &kPizza, &kMimosa, &kHotdog, &kApple, &kPinkcan1, &kPinkcan2, &kPinkcan3};

bool standsAt(const engine::SceneObject* o, engine::Vec2 place) {
    return std::abs(o->localPosition().x - place.x) < 0.5f && std::abs(o->localPosition().y - place.y) < 0.5f;
}

void slide(GameManager& g, const Slider& s) {
    bool& set = g.*s.flag;
    (g.*s.object)->setLocalPosition(set ? s.second : s.first);
    set = !set;
}

}  // namespace

void GameManager::Pushburger() { play(Soft); slide(*this, kBurger); }
void GameManager::Pushpizza() { play(Soft); slide(*this, kPizza); }
void GameManager::Pushmimosa() { play(Soft); slide(*this, kMimosa); }
void GameManager::Pushhotdog() { play(Soft); slide(*this, kHotdog); }
void GameManager::Pushapple() { play(Soft); slide(*this, kApple); }
void GameManager::Pushpinkcan1() { play(Soft); slide(*this, kPinkcan1); play(Can); }
void GameManager::Pushpinkcan2() { play(Soft); slide(*this, kPinkcan2); play(Can); }
void GameManager::Pushpinkcan3() { play(Soft); slide(*this, kPinkcan3); play(Can); }

// --- the ketchup and the smile ---

// The clip brings the bottle, the dish and the smile onto the plate; nothing else shows them.
void GameManager::Pushgiveket() {
    if (!holding(ketchuptoggle, ketchup_item)) return;
    hide({ketchup_item, giveket});
    ketAnim->get<engine::Animation>()->play("ketAnim");
}

// The bowl at the end of the corridor wants the smile.
void GameManager::Pushgetsmile() {
    show({smileBig, smile_item});
    hide({getsmile, ket, dish});
    play(Item);
    setKey("Gotsmile");
}

// --- the chair and the trash ---

// The lid sounds even while the lock holds it shut. Open, it shows the bandage while the
// bandage has not been taken.
void GameManager::Pushchairlid1() {
    play(Soft);
    if (!has("Gotchairlock")) return;
    hide(chairlid1);
    show({chairlid2, closechair});
    getbandage->setActive(!has("Gotbandage"));
}

// The bandage goes with the lid, so that each opening decides it afresh.
void GameManager::Pushclosechair() {
    show(chairlid1);
    hide({chairlid2, closechair, getbandage});
}

void GameManager::Pushgetbandage() {
    show({bandageBig, bandage_item});
    hide(getbandage);
    setKey("Gotbandage");
    play(Item);
}

// Picked up, the trash lets the chair's dials count; the lock uses it up when it opens.
void GameManager::Pushgettrash() {
    show({trashBig, trash_item});
    hide(gettrash);
    play(Item);
    setKey("Gottrash");
}

// --- the paper ---

void GameManager::Pushtake1() {
    show(take2);
    hide(take1);
    play(Paper);
}

void GameManager::Pushtake2() {
    show(take1);
    hide(take2);
    play(Paper);
}

// --- the healing corner ---

// The bandage heals the figure in the bedroom's corner, which lets the perfumes work. The
// way into the corner goes for good: nothing else is ever needed from it.
void GameManager::Pushsetbandage() {
    if (!holding(bandagetoggle, bandage_item)) return;
    hide(bandage_item);
    healAnim->get<engine::Animation>()->play("healAnim");
    show(healedmini);
    hide(toheal);
    play(Soft);
    setKey("Gothealed");
}

// --- the start-up ---

// What the save kept of the lunch floor, made whole again:
// - each sliding thing's flag says where it was saved, so that its next tap moves it;
// - the ketchup given but the smile not taken: the plate shows the bottle, the dish and the
//   smile, also when the app ended during the clip that brings them (the smile is on the only
//   way to the bowl);
// - the figure healed is drawn healed, also when the app ended during its clip.
void GameManager::restoreLunchFloor() {
    for (const Slider* s : kSliders) this->*s->flag = standsAt(this->*s->object, s->first);

    if (!giveket->activeSelf() && !has("Gotsmile")) {
        finishClip(ketAnim, "ketAnim");
        show({ket, dish, getsmile});
    }
    if (has("Gothealed")) finishClip(healAnim, "healAnim");
}

}  // namespace game
