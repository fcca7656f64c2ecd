// The game scene's start-up: transient state rebuilt, progress keys logged, the few states
// derived from keys restored, and the sound bank bound.
#include <array>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keys.hpp"

namespace game {

void GameManager::start() {
    gamestart = true;
    clearFlags();
    resetDialValues();
    setKey("Gotgamestart");
    logProgressKeys();
    // These pickups only appear when their handlers show them, whatever the auto-save kept.
    hide({getdoll, gettat, getlunch});
    openPanel->setActive(!has("Gotopening"));
    applyRestoreRules();
    bindSoundBank();
}

void GameManager::clearFlags() {
    for (bool* f : {&butterset, &polset1, &polset2, &stset1, &stset2, &cherryset, &roseset, &lampgrnset, &lamppurpset,
                    &canset1, &canset2, &canset3, &pinkmanon, &bunnyon, &ovenison, &fiset1, &fiset2, &fiset3, &fiset4,
                    &fiset5, &fiset6, &Lstep1, &Lstep2, &Lstep3, &Lstep4, &Lstep5, &Lstep6, &Lstep7, &Lstep8, &step1,
                    &step2, &step3, &step4, &step5, &step6, &step7, &Pstep1, &Pstep2, &Pstep3, &Pstep4, &Pstep5,
                    &Pstep6, &burgerset, &pizzaset, &mimosaset, &appleset, &hotdogset, &orangeset, &ps1, &ps2, &ps3,
                    &ps4, &ps5, &ps6, &fr1, &fr2, &fr3, &fr4, &fr5, &fr6, &fr7, &fr8, &fr9, &fr10, &fr11, &fr12,
                    &fr13, &fr14, &ha1, &ha2, &ha3, &ha4, &ha5, &ha6, &cu1, &cu2, &cu3, &cu4, &cu5, &cu6, &cu7,
                    &elestep1, &elestep2, &elestep3, &elestep4, &riding})
        *f = false;
    mailboxon = true;
    squirrelon = false;
    balloonon = birdon = popped = dollaron = false;
}

void GameManager::logProgressKeys() const {
    for (const char* key : kLoggedProgressKeys) engine::logInfo(engine().save().load(key, false) ? "true" : "false");
}

void GameManager::applyRestoreRules() {
    if (has("Gotear")) show(ear_item);
    if (has("Gothand")) show(hand_item);
    if (has("Gotlips")) show(lips_item);
    if (has("Goteye")) show(eye_item);
    if (has("Gotallset")) hide({ear_item, eye_item, lips_item, hand_item});
    restoreHangers();
    if (has("Gotelevator")) show(openpink1);
    // The kitchen wall's small padlocks show their locks as the keys have them.
    if (has("Gotfridgelock")) {
        hide(fridgelockmini);
        show(unlock2mini);
    }
    if (has("Gotpanlock")) {
        hide(panlockmini);
        show(unlock3mini);
    }
    restoreElevator();
    restoreBedFloor();
    restoreLunchFloor();
    restorePerfumesGarage();
    restoreCabin();
    restoreButterWall();
    // No bake runs at start-up and the switch's flag starts clear, so the oven's switch starts
    // off. A bake that the app's end cut short leaves the fish in the closed oven unfried; the
    // switch comes back uncovered, so that turning it on bakes the fish again.
    show(ovensw);
    hide({ovenswon, ovenlight, baking});
    if (has("Gotovenset") && !has("Gotfried")) hide(switchcover);
    // The clock wall's glass comes back even if the app ended while it stood aside.
    if (has("Gotclockwall")) show(lightback);
    if (has("Gotpopped")) popped = true;
    if (has("Gotdollar")) dollaron = true;
    if (has("Gotsetsmile") && has("Gotsetspice") && has("Gotsetkind")) hide(addbowl);
    if (has("Gotbirthday")) {
        hide(fridge1);
        show(fridge2);
    }
    if (has("Gotplayrecord")) {
        show({hinttop, secretpanel});
        hide(hintp1);
        show(hintp2);
    }
}

void GameManager::bindSoundBank() {
    // By attach order; the scene's thirteenth source is the cloth sound, the fourteenth the gulp.
    engine::AudioSource** bank[] = {&Locked, &Click,  &Item,    &Unlock,  &Door, &Slide, &Water, &Paper, &Cabi,
                                    &Keyboard, &Bite1, &Spray,  &Cloth,   &Gulp, &Vac,   &Soft,  &Cutlery, &Can,
                                    &Vending, &Blow,  &Match,   &Fridge,  &Elev, &Wheel, &Pop};
    static_assert(std::size(bank) == kSoundBankSize);
    // The scene check makes sure there are enough of them.
    auto sources = object().getAll<engine::AudioSource>();
    for (std::size_t i = 0; i < std::size(bank); ++i) *bank[i] = sources.at(i);
}

}  // namespace game
