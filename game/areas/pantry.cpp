// The pantry: its door, the mason jar, the two cabinets with the vacuum and the hand, the cut
// door with the eye, the lid door with the lips, and the things on its shelves that only move.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

// The mason jar and the bowl come back to the pantry through this same handler.
void GameManager::Pushtopantry() { go(Roompantry, {Roompantrydoor, Roommason, Roombowl}); }
void GameManager::Pushtobowl() { go(Roombowl, {Roompantry}); }

// Every look at the jar opens the lid lock's gate, again and harmlessly once it is open.
void GameManager::Pushtomason() {
    show(Roommason);
    hide(Roompantry);
    setKey("Gotmason");
}

// --- the pantry door ---

void GameManager::Pushpanknob() {
    if (!has("Gotpanlock")) {
        play(Locked);
        return;
    }
    hide({pandoor1, panknob});
    show({pandoor2, topantry});
    play(Door);
}

void GameManager::Pushpandoor2() {
    show(pandoor1);
    hide({pandoor2, topantry});
    show(panknob);
}

// --- cabinet 1 and the vacuum ---

void GameManager::Pushpancabiknob() {
    hide({cabi1, cabi1knob});
    show(pancabiopen1);
    play(Cabi);
}

void GameManager::Pushpancabiopen1() {
    show({cabi1, cabi1knob});
    hide(pancabiopen1);
    play(Cabi);
}

void GameManager::Pushgetbac() {
    show({bacBig, bac_item});
    hide(getbac);
    play(Item);
    setKey("Gotbac");
}

// The vacuum, held, takes the dust off the kitchen art, and the kitchen's small copy of the
// art follows. Without it in hand the tap does nothing.
void GameManager::Pushsetvac() {
    if (!holding(bactoggle, bac_item)) return;
    hide({bac_item, kitartmini1});
    show(kitartmini2);
    vacAnim->get<engine::Animation>()->play("vacAnim");
    play(Vac);
    hide(setvac);
    setKey("Gotclean");
}

// --- cabinet 2 and the hand ---

void GameManager::Pushpancabilock() { show(pancabilockBig); }
void GameManager::Pushpancabilockclose() { hide(pancabilockBig); }

void GameManager::Pushpancabiknob2() {
    if (!has("Gotpancabilock")) {
        play(Locked);
        return;
    }
    hide({cabi2, cabi2knob});
    show(pancabiopen2);
    play(Cabi);
}

void GameManager::Pushpancabiopen2() {
    show({cabi2, cabi2knob});
    hide(pancabiopen2);
    play(Cabi);
}

void GameManager::Pushgethand() {
    show({handBig, hand_item});
    hide(gethand);
    play(Item);
    setKey("Gothand");
}

// The lock's buttons click, then count in its order (game/exploration/press_orders.cpp).
void GameManager::PushPC1() { play(Click); press(PressOrder::pancabi, 0); }
void GameManager::PushPC2() { play(Click); press(PressOrder::pancabi, 1); }
void GameManager::PushPC3() { play(Click); press(PressOrder::pancabi, 2); }
void GameManager::PushPC4() { play(Click); press(PressOrder::pancabi, 3); }
void GameManager::PushPC5() { play(Click); press(PressOrder::pancabi, 4); }

// --- the cut door and the eye ---

void GameManager::Pushcutlock() { show(cutlockBig); }
void GameManager::Pushcutlockclose() { hide(cutlockBig); }

void GameManager::PushCU1() { press(PressOrder::cut, 0); play(Click); }
void GameManager::PushCU2() { press(PressOrder::cut, 1); play(Click); }
void GameManager::PushCU3() { press(PressOrder::cut, 2); play(Click); }

void GameManager::Pushopencutdoor() {
    if (!has("Gotcutlock")) {
        play(Locked);
        return;
    }
    hide(cutdoor1);
    show(cutdoor2);
    hide(opencutdoor);
    play(Cabi);
}

void GameManager::Pushcutdoor2() {
    show(cutdoor1);
    hide(cutdoor2);
    show(opencutdoor);
    play(Cabi);
}

void GameManager::Pushgeteye() {
    show({eyeBig, eye_item});
    hide(geteye);
    play(Item);
    setKey("Goteye");
}

// --- the lid door and the lips ---

void GameManager::Pushopenliddoor() {
    if (!has("Gotlidlock")) {
        play(Locked);
        return;
    }
    hide({openliddoor, liddoor1});
    show(liddoor2);
    play(Cabi);
}

void GameManager::Pushliddoor2() {
    hide(liddoor2);
    show({liddoor1, openliddoor});
    play(Cabi);
}

void GameManager::Pushgetlips() {
    show({lipsBig, lips_item});
    hide(getlips);
    play(Item);
    setKey("Gotlips");
}

// --- butter lid, cocktail card, kitchen paper ---

// The lid lifts off the dish and goes back down.
void GameManager::Pushbutterlid() {
    constexpr engine::Vec2 kLifted{-70.4f, -87}, kOnTheDish{-70.4f, -153.7f};
    butterlid->setLocalPosition(butterset ? kOnTheDish : kLifted);
    butterset = !butterset;
    play(Cutlery);
}

void GameManager::Pushcocktail1() {
    hide(cocktail1);
    show({cocktail2, openlid, closecocktail});
    play(Paper);
}

// Closing the card folds the flap back whichever side was showing.
void GameManager::Pushclosecocktail() {
    show(cocktail1);
    hide({cocktail2, closecocktail, openlid, lidpage});
    play(Paper);
}

void GameManager::Pushopenlid() {
    hide(openlid);
    show(lidpage);
    play(Paper);
}

void GameManager::Pushlidpage() {
    show(openlid);
    hide(lidpage);
    play(Paper);
}

void GameManager::Pushkitpaper1() {
    hide(kitpaper1);
    show(kitpaper2);
    play(Soft);
}

void GameManager::Pushkitpaper2() {
    hide(kitpaper2);
    show(kitpaper1);
    play(Soft);
}

}  // namespace game
