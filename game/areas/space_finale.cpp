// Space and the finale: the alien's hatch off the third party wall leads through space in
// three stages to the moon, whose door hides the postcard; from the moon the sunny, cut open
// with the knife, gives the pink happy piece, and the brick wall leads back to the party. The
// four happy pieces set on the happy lock and pressed in their order open the door to the
// curtain; its tassels pulled in their order open the curtain onto the final view.
#include "engine/components.hpp"
#include "engine/routine.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

namespace {

// The back of the curtain stays away this long while the curtain swings open.
constexpr double kCurtainSeconds = 1.0;

}  // namespace

// --- the way through space ---

// The alien is reached from the party wall and again from the space view's back arrow, so a
// player who flew in by mistake can always go back the way they came.
void GameManager::Pushtoalien() { go(Roomalien, {Roompt3, Roomspace}); }

void GameManager::Pushtospace() { go(Roomspace, {Roomalien}); }

// Flying on: the later stages lie under the first, so each step uncovers the next.
void GameManager::Pushtospace2() {
    hide(space1);
    show(space2);
}

void GameManager::Pushtospace3() {
    hide(space2);
    show(space3);
}

// The way into the moon view from space, and back to it from the sunny and the brick wall:
// the door is shut again every time, and the journey starts from the first stage again (the
// first stage lies over whichever later one is still showing).
void GameManager::Pushtomoon() {
    show(moondoor1);
    hide({moondoor2, Roomspace});
    show({Roommoon, space1});
    hide({Roombrick, Roomsunny});
}

void GameManager::Pushmoondoor1() {
    hide(moondoor1);
    show(moondoor2);
    play(Door);
}

void GameManager::Pushtosunny() { go(Roomsunny, {Roommoon}); }
void GameManager::Pushtobrick() { go(Roombrick, {Roommoon}); }

// --- the sunny and the pink piece ---

// The knife stays in the bar: it is used up only by the happy lock.
void GameManager::Pushcutsunny() {
    if (!holding(knifetoggle, knife_item)) return;
    hide(cutsunny);
    playClip(sunnyAnim, "sunnyAnim");
    play(Cutlery);
    setKey("Gotsunny");
}

void GameManager::Pushgetpinkbtn() {
    hide(getpinkbtn);
    show({HpinkBig, Hpink_item});
    setKey("GotHpink");
    play(Item);
}

// --- the happy lock ---

void GameManager::Pushhappylock() { show(happylockBig); }
void GameManager::Pushhappylockclose() { hide(happylockBig); }

void GameManager::placeHappyPiece(engine::SceneObject* place, const engine::Toggle* toggle, engine::SceneObject* slot,
                                  engine::SceneObject* piece, engine::SceneObject* copy, const char* key) {
    if (holding(toggle, slot)) {
        show({piece, copy});
        hide({place, slot});
        play(Soft);
        setKey(key);
    }
    if (has("GotsetHblu") && has("GotsetHcon") && has("GotsetHpink") && has("GotsetHred")) setKey("GotsetallH");
}

void GameManager::PushsetH1() { placeHappyPiece(setH1, Hredtoggle, Hred_item, H1, mH1, "GotsetHred"); }
void GameManager::PushsetH2() { placeHappyPiece(setH2, Hblutoggle, Hblu_item, H2, mH2, "GotsetHblu"); }
void GameManager::PushsetH3() { placeHappyPiece(setH3, Hpinktoggle, Hpink_item, H3, mH3, "GotsetHpink"); }
void GameManager::PushsetH4() { placeHappyPiece(setH4, Hcontoggle, Hcon_item, H4, mH4, "GotsetHcon"); }

// The placed pieces are the lock's buttons (press_orders.cpp holds the lock's rule).
void GameManager::PushH1() {
    play(Click);
    press(PressOrder::happy, 0);
}

void GameManager::PushH2() {
    play(Click);
    press(PressOrder::happy, 1);
}

void GameManager::PushH3() {
    play(Click);
    press(PressOrder::happy, 2);
}

void GameManager::PushH4() {
    play(Click);
    press(PressOrder::happy, 3);
}

// --- the curtain ---

// The happy lock has shown the curtain's way on the second party wall once it opened.
void GameManager::Pushtocurt() { go(Roomcurt, {Roompt2}); }

void GameManager::PushtasselOR() {
    playClip(tasselOR, "tassetlOR");
    play(Soft);
    press(PressOrder::curtain, 0);
}

void GameManager::PushtasselYEL() {
    playClip(tasselYEL, "tasselYEL");
    play(Soft);
    press(PressOrder::curtain, 1);
}

void GameManager::PushtasselPUR() {
    playClip(tasselPUR, "tasselPUR");
    play(Soft);
    press(PressOrder::curtain, 2);
}

// The doorway behind the curtain is shown here rather than by the curtain's clip, so that the
// save keeps it: a curtain opened once stays open, also when the app ends while it swings.
void GameManager::openCurtain() {
    playClip(curtAnim, "curtAnim");
    playClip(tasselsAnim, "tasselsAnim");
    hide(curtback);
    show(tocongrats);
    startRoutine(coroutineCurt());
}

// The back is away only while the curtain swings; the scene does not save it, so a start
// during this second finds it back.
engine::Routine GameManager::coroutineCurt() {
    co_await engine::wait(kCurtainSeconds);
    show(curtback);
}

void GameManager::Pushtocongrats() {
    hide(Roomcurt);
    show({Roomcongrats, daisymask});
}

// --- the cards ---

void GameManager::Pushlastcard() {
    show(lastcardBig);
    play(Paper);
}

void GameManager::Pushlastcardclose() {
    hide(lastcardBig);
    play(Paper);
}

void GameManager::Pushpostcard() {
    show(postcardBig);
    play(Paper);
}

void GameManager::Pushpostcardclose() {
    hide(postcardBig);
    play(Paper);
}

// --- the start-up ---

// What the save kept of the finale, drawn whole again:
// - the sunny once cut lies open over the pink piece (the cut target is saved, the clip that
//   opens the sunny is not), also when the app ended while it opened;
// - a curtain whose doorway the save kept stands open, its cord dropped, also when the app
//   ended while it swung.
void GameManager::restoreSpace() {
    if (has("Gotsunny")) finishClip(sunnyAnim, "sunnyAnim");
    if (tocongrats->activeSelf()) {
        finishClip(curtAnim, "curtAnim");
        finishClip(tasselsAnim, "tasselsAnim");
    }
}

}  // namespace game
