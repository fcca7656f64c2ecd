// The settings menu: opening and closing it, the sound-effect and music switches, and the
// how-to-play panel. None of its buttons makes a sound of its own.
#include "engine/components.hpp"
#include "engine/object.hpp"
#include "game/core/game_manager.hpp"

namespace game {
namespace {

// The sound bank is the sources attached to the manager's own object. Each flag is turned
// over rather than set, so muting and unmuting again gives back exactly what the scene had.
void invertMutes(const engine::SceneObject& bank) {
    for (engine::AudioSource* source : bank.getAll<engine::AudioSource>()) source->mute = !source->mute;
}

}  // namespace

void GameManager::PushsetBtn() {
    show(menuPanel);
    gotmenu = true;
    setKey("Gotmenu");
}

void GameManager::PushcloseBtn() { hide(menuPanel); }

void GameManager::Audiostop() {
    invertMutes(object());
    hide(mutebtn);
    show(unmutebtn);
}

void GameManager::Audiostart() {
    invertMutes(object());
    hide(unmutebtn);
    show(mutebtn);
}

// The music is the panel's own looping source: it plays while the panel is on screen, so the
// effects' mute flags are never touched here.
void GameManager::PushBGMoff() {
    hide(BGMPanel);
    show(BGMonbtn);
    hide(BGMoffbtn);
}

void GameManager::PushBGMon() {
    show(BGMPanel);
    hide(BGMonbtn);
    show(BGMoffbtn);
}

void GameManager::Pushhowto() { hide(howto); }

}  // namespace game
