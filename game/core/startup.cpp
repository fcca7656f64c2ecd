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
    setStartFlags();
    resetDialValues();
    setKey("Gotgamestart");
    logProgressKeys();
    // These pickups only appear when their handlers show them, whatever the auto-save kept.
    hide({getdoll, gettat, getlunch});
    openPanel->setActive(!has("Gotopening"));
    restoreAreas();
    bindSoundBank();
}

// Every flag as its declaration says: cleared, set, or left as the scene's load made it.
void GameManager::setStartFlags() {
#define GM_FLAG(name) name = false;
#define GM_FLAG_ON(name) name = true;
#include "game/core/game_manager_fields.hpp"
}

void GameManager::logProgressKeys() const {
    for (const char* key : kLoggedProgressKeys) engine::logInfo(engine().save().load(key, false) ? "true" : "false");
}

// The few states derived from progress keys, and what no half-finished step may leave behind,
// each area's own steps in the order the player meets the areas.
void GameManager::restoreAreas() {
#define GM_RESTORE(name) name();
#include "game/core/game_manager_fields.hpp"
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
