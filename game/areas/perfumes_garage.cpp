// The perfume shelf, the cart's front and trunk, and the wide view towards the cabin: the
// perfumes sprayed in their order open the drawer with the screwdriver and the matches; the
// screwdriver takes the screw out of the cart's front and frees the handle; the handle fits
// the wheel on the way to the cabin, which winds the long art along and brings the dark, and
// winds it back; the orange on the shelf slides aside and back.
#include <cmath>

#include "engine/components.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

void GameManager::Pushtoperfume() { go(Roomperfume, {Roombell}); }
void GameManager::Pushtofront() { go(Roomfront, {Roomcart}); }
void GameManager::Pushtotrunk() { go(Roomtrunk, {Roomcart}); }

// Tapped on the bell wall going out and on the way to the cabin coming back.
void GameManager::Pushtoaman() { go(Roomwide, {Roombell, Roomdark}); }

// --- the perfumes ---

// Each spray plays first, whatever the order makes of it (press_orders.cpp).
void GameManager::Pushredper() {
    redper->get<engine::Animation>()->play("redperAnim");
    play(Spray);
    press(PressOrder::perfume, 0);
}

void GameManager::Pushgreenper() {
    greenper->get<engine::Animation>()->play("greenperAnim");
    play(Spray);
    press(PressOrder::perfume, 1);
}

void GameManager::Pushblueper() {
    blueper->get<engine::Animation>()->play("blueperAnim");
    play(Spray);
    press(PressOrder::perfume, 2);
}

void GameManager::Pushpurper() {
    purper->get<engine::Animation>()->play("purperAnim");
    play(Spray);
    press(PressOrder::perfume, 3);
}

// --- the orange ---

namespace {

// Where the orange starts, and where its first tap after a start puts it.
constexpr engine::Vec2 kOrangeStart{-70, 450};
constexpr engine::Vec2 kOrangeAside{-236, 450};

}  // namespace

void GameManager::Pushorange() {
    play(Soft);
    orange->setLocalPosition(orangeset ? kOrangeStart : kOrangeAside);
    orangeset = !orangeset;
    play(Soft);
}

// --- the drawer's screwdriver and matches ---

void GameManager::Pushgetdriver() {
    hide(getdriver);
    show({driver_item, driverBig});
    play(Item);
    setKey("Gotdriver");
}

// The matches light the cabin's candles.
void GameManager::Pushgetmatch() {
    hide(getmatch);
    show({match_item, matchBig});
    play(Item);
    setKey("Gotmatch");
}

void GameManager::Pushmatch1() {
    show(match2);
    hide(match1);
    play(Soft);
}

void GameManager::Pushmatch2() {
    show(match1);
    hide(match2);
    play(Soft);
}

// --- the screw, the handle and the wheel ---

// The screwdriver is used up on the screw, and the handle it held comes off into the bar.
void GameManager::Pushremovenail() {
    if (!holding(drivertoggle, driver_item)) return;
    hide({driver_item, removenail, gethandle, handlemini, neji});
    show({handleBig, handle_item});
    play(Item);
    setKey("Gothandle");
}

void GameManager::Pushsetwheel() {
    if (!holding(handletoggle, handle_item)) return;
    hide({handle_item, setwheel});
    show({wheel, playbtn, wheelmini});
    play(Elev);
    setKey("Gotsethandle");
}

// Play and reverse do not look at each other: each plays its own clip from its start. Both
// controls come with the fitted wheel, and neither turns anything before it is fitted.
void GameManager::Pushplaybtn() {
    if (!has("Gotsethandle")) return;
    wheelAnim->get<engine::Animation>()->play("wheelAnim");
    show(dark);
    play(Wheel);
}

void GameManager::Pushreverse() {
    if (!has("Gotsethandle")) return;
    wheelAnim->get<engine::Animation>()->play("wheelAnim2");
    hide(dark);
    play(Wheel);
}

// --- the start-up ---

// What the save kept of the perfumes and the wheel, made whole again:
// - the orange's flag says where it was saved, so that its next tap moves it;
// - once the perfumes are solved their last step counts as done, and the drawer stands open
//   as the solving clip leaves it, also when the app ended during that clip (it would be
//   saved half open, maybe still over the screwdriver and the matches);
// - the fitted wheel keeps its play control, and the long art stands where the last of play
//   and reverse put it, as the dark they leave says: wound along under the dark, back at its
//   start without it, also when the app ended during either clip.
void GameManager::restorePerfumesGarage() {
    orangeset = std::abs(orange->localPosition().x - kOrangeAside.x) < 0.5f;
    if (has("Gotperfume")) {
        ps6 = true;
        finishClip(hikimask, "hikiAnim");
    }
    if (has("Gotsethandle")) {
        show(playbtn);
        finishClip(wheelAnim, dark->activeSelf() ? "wheelAnim" : "wheelAnim2");
    }
}

}  // namespace game
