// The kitchen: the ways into its close-ups and on to the pantry door, the fridge and the
// fish, the oven that fries the fish, the six pieces in the cabinet, and the light switches
// that bring the clock wall round.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

void GameManager::Pushtokitcabi() { go(Roomkitcabi, {Roomkitchen}); }
void GameManager::Pushtofridge() { go(Roomfridge, {Roomkitchen}); }
void GameManager::Pushtooven() { go(Roomoven, {Roomkitchen}); }
void GameManager::Pushtokitlight() { go(Roomkitlight, {Roomkitchen}); }
void GameManager::Pushtokitart() { go(Roomkitart, {Roomkitchen}); }

// Also the way back out of the pantry, so it hides the pantry too.
void GameManager::Pushtopantrydoor() { go(Roompantrydoor, {Roomkitchen, Roompantry}); }

// Coming back into the kitchen from any close-up shuts the pantry door behind the player.
void GameManager::PushBacktokitchen() {
    go(Roomkitchen, {Roomkitart, Roomkitlight, Roomoven, Roomfridge, Roomkitcabi, Roompantrydoor});
    show({pandoor1, panknob});
    hide({pandoor2, topantry});
}

// --- the fridge ---

void GameManager::Pushfridgeknob() {
    if (!has("Gotfridgelock")) {
        play(Locked);
        fridgeknob->get<engine::Animation>()->play("knobAnim");
        return;
    }
    hide(fridgedoor1);
    show(fridgedoor2);
    hide(fridgeknob);
    play(Fridge);
}

void GameManager::Pushfridgedoor2() {
    hide(fridgedoor2);
    show({fridgedoor1, fridgeknob});
    play(Soft);
}

void GameManager::Pushgetfish() {
    hide(getfish);
    show({fishBig, fish_item});
    play(Item);
    setKey("Gotfish");
}

// --- the oven ---

void GameManager::Pushoven1() {
    hide(oven1);
    show({oven2, gettray});
    play(Soft);
}

// While the unfried fish lies on the tray the open oven is under fishlock, so this tap can
// only close an oven that holds nothing or the fried fish.
void GameManager::Pushoven2() {
    show(oven1);
    hide({oven2, gettray, tray, fishfingers, oil, setfish});
    play(Soft);
}

// The tray shows the fried fish once it has been fried, and the empty place before.
void GameManager::Pushgettray() {
    bool fried = has("Gotfried");
    hide(gettray);
    show(tray);
    if (fried)
        show({oil, fishfingers});
    else
        show(setfish);
    play(Soft);
}

void GameManager::Pushsetfish() {
    if (!holding(fishtoggle, fish_item)) return;
    hide(fish_item);
    show({fishfingers, closeoven, fishlock, flatfish});
    hide(setfish);
    play(Soft);
    setKey("Gotsetfish");
}

// A switch turned on before the oven was closed bakes the fish now, under the switch cover;
// otherwise the bake waits for the switch.
void GameManager::Pushcloseoven() {
    show(oven1);
    hide(fishfingers);
    show(ovenlock);
    hide({oven2, gettray, tray, closeoven});
    if (ovenison) show(switchcover);
    play(Soft);
    setKey("Gotovenset");
    if (ovenison) startRoutine(coroutineOven());
}

void GameManager::Pushovensw() {
    bool closedOnTheFish = has("Gotovenset");
    hide(ovensw);
    show({ovenswon, ovenlight});
    if (closedOnTheFish) show({baking, switchcover});
    play(Click);
    if (closedOnTheFish)
        startRoutine(coroutineOven());
    else
        ovenison = true;
}

void GameManager::Pushovenswon() {
    show(ovensw);
    hide({ovenswon, ovenlight});
    ovenison = false;
    play(Click);
}

// Five seconds of baking; the switch turns itself off when the fish is done.
engine::Routine GameManager::coroutineOven() {
    co_await engine::wait(5.0);
    hide({ovenlock, baking, ovenlight, ovenswon});
    show(ovensw);
    hide(fishlock);
    setKey("Gotfried");
}

// --- the six pieces ---

namespace {

// Where each piece stands when moved aside (its flag true) and at rest (its flag false).
struct PiecePlaces {
    engine::Vec2 moved, resting;
};
constexpr PiecePlaces kPiecePlaces[6] = {
    {{-218, 162}, {-185.4985f, 124.4986f}}, {{-139, 174}, {-102, 124.5f}}, {{-10, 187}, {-20, 124.5f}},
    {{81, 61}, {49, 127}},                  {{79, 190}, {117, 129}},       {{227, 95}, {185, 129.5f}},
};

}  // namespace

void GameManager::movePiece(int piece) {
    engine::SceneObject* pieces[] = {fi1, fi2, fi3, fi4, fi5, fi6};
    bool* flags[] = {&fiset1, &fiset2, &fiset3, &fiset4, &fiset5, &fiset6};
    bool& moved = *flags[piece];
    const PiecePlaces& places = kPiecePlaces[piece];
    pieces[piece]->setLocalPosition(moved ? places.resting : places.moved);
    moved = !moved;
    play(Soft);
}

void GameManager::Pushfi1() { movePiece(0); }
void GameManager::Pushfi2() { movePiece(1); }
void GameManager::Pushfi3() { movePiece(2); }
void GameManager::Pushfi4() { movePiece(3); }
void GameManager::Pushfi5() { movePiece(4); }
void GameManager::Pushfi6() { movePiece(5); }

// --- the lights ---

// Each switch flips with its click whatever the order makes of the press (the order's rules
// are in game/exploration/press_orders.cpp, its switches in the puzzle data).
void GameManager::PushlightL() {
    lightLAnim->get<engine::Animation>()->play("lightLAnim");
    play(Click);
    press(PressOrder::lights, 0);
}

void GameManager::PushlightR() {
    lightRAnim->get<engine::Animation>()->play("lightRAnim");
    play(Click);
    press(PressOrder::lights, 1);
}

void GameManager::lightsOn() {
    hide(kitlight1);
    show(kitlight2);
    hide(lightback);
    show(lightcover);
    lightRAnim->get<engine::Animation>()->play("lightRAnim2");
    lightLAnim->get<engine::Animation>()->play("lightLAnim2");
    circlemask->get<engine::Animation>()->play("circlewallAnim");
    setKey("Gotclockwall");
    startRoutine(coroutineLight());
}

// The clock wall's glass comes back once the wall has turned.
engine::Routine GameManager::coroutineLight() {
    co_await engine::wait(2.0);
    show(lightback);
}

// No bake runs at start-up and the switch's flag starts clear, so the oven's switch starts
// off. A bake that the app's end cut short leaves the fish in the closed oven unfried; the
// switch comes back uncovered, so that turning it on bakes the fish again. The clock wall's
// glass comes back even if the app ended while it stood aside, and the wall's small padlocks
// show their locks as the keys have them.
void GameManager::restoreKitchen() {
    show(ovensw);
    hide({ovenswon, ovenlight, baking});
    if (has("Gotovenset") && !has("Gotfried")) hide(switchcover);
    if (has("Gotclockwall")) show(lightback);
    if (has("Gotfridgelock")) {
        hide(fridgelockmini);
        show(unlock2mini);
    }
    if (has("Gotpanlock")) {
        hide(panlockmini);
        show(unlock3mini);
    }
}

}  // namespace game
