// The party floor: the cake fridge that opens once its lock is solved, the cake set on its
// holder and the short chain that lifts the holder and opens the birthday door, the four party
// walls in a ring with their close-ups, the pink gift and the knife inside it, the balloons the
// knife pops and the happy pieces they hid, the cake cut for its piece, and the party food.
#include <array>

#include "engine/components.hpp"
#include "engine/routine.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"

namespace game {

namespace {

// The marble lifts the holder half a second after the cake is set; the birthday door opens
// half a second after that, and its opening picture stays two seconds.
constexpr double kMarbleSeconds = 0.5;
constexpr double kDoorSeconds = 0.5;
constexpr double kDoorOpeningSeconds = 2.0;
// Where the marble's run leaves the cake holder: lifted, cake and all.
constexpr engine::Vec2 kHolderLifted{0.f, 135.2f};

using Bound = engine::SceneObject* GameManager::*;

// One balloon: the tap target the knife pops and the object that draws it and plays its clip.
struct Balloon {
    Bound target, carrier;
};

using G = GameManager;
constexpr std::array<Balloon, 6> kBalloons{{
    {&G::pop, &G::whtAnim},
    {&G::pop2, &G::whtAnim2},
    {&G::pop3, &G::whtAnim3},
    {&G::pinkpop, &G::pinkbalAnim},
    {&G::poppoo1, &G::poo1Anim},
    {&G::poppoo2, &G::poo2Anim},
}};

}  // namespace

// --- the cake fridge ---

// Until the lock is open the knob only rattles; the lock's key stays, so the door opens again
// after it has been shut.
void GameManager::Pushfridgeknob2() {
    if (!has("Gotcakelock")) {
        play(Locked);
        playClip(fridgeknob2, "knobAnim");
        return;
    }
    hide(fridgedoor3);
    show(fridgedoor4);
    hide(fridgeknob2);
    play(Fridge);
}

void GameManager::Pushfridgedoor4() {
    hide(fridgedoor4);
    show({fridgedoor3, fridgeknob2});
    play(Soft);
}

void GameManager::Pushgetcake() {
    hide(getcake);
    show({cakeBig, cake_item});
    play(Item);
    setKey("Gotcake");
}

void GameManager::Pushcake1() {
    hide(cake1);
    show(cake2);
    play(Soft);
}

void GameManager::Pushcake2() {
    hide(cake2);
    show(cake1);
    play(Soft);
}

// --- the cake holder and the birthday door ---

// The placement target goes with the cake, so the chain runs once per game.
void GameManager::Pushsetcake() {
    if (!holding(caketoggle, cake_item)) return;
    hide({setcake, cake_item});
    show({cakeon, minicake, miccake});
    play(Soft);
    setKey("Gotsetcake");
    startRoutine(coroutineCake());
}

engine::Routine GameManager::coroutineCake() {
    co_await engine::wait(kMarbleSeconds);
    play(Click);
    liftCakeholder();
    startRoutine(coroutineBdaydoor());
}

engine::Routine GameManager::coroutineBdaydoor() {
    co_await engine::wait(kDoorSeconds);
    play(Slide);
    show(bdaydoorAnim);
    openBdaydoor();
    startRoutine(coroutineBdaydoor2());
}

engine::Routine GameManager::coroutineBdaydoor2() {
    co_await engine::wait(kDoorOpeningSeconds);
    hide(bdaydoorAnim);
}

void GameManager::liftCakeholder() {
    hide(marble1);
    show(marble2);
    cakeholder->setLocalPosition(kHolderLifted);
}

void GameManager::openBdaydoor() {
    hide(partydoor);
    show(topartyroom);
}

// --- the party walls ---

// The shine lights the third wall only; the pin man's bubble and the happy art's picture go
// when the player walks on.
void GameManager::Pushtopt2() {
    hide(Roompt1);
    show(Roompt2);
    hide({Roompt3, Roomhappyart, Roomcurt, hb1, shine, happyAnim});
}

void GameManager::Pushtohappyart() {
    hide(Roompt2);
    show({Roomhappyart, happyAnim});
}

void GameManager::Pushtopt3() {
    hide(Roompt2);
    show({Roompt3, shine});
    hide({Roompt4, Roomalien});
}

void GameManager::Pushtopt4() {
    hide(Roompt3);
    show(Roompt4);
    hide({Roompt1, Roomsnack, hb1, shine, Roombrick});
}

void GameManager::Pushpinman() { show(hb1); }
void GameManager::Pushhb1() { hide(hb1); }
void GameManager::Pushrabi() { show(hb2); }
void GameManager::Pushhb2() { hide(hb2); }
void GameManager::Pushyelman() { show(hb3); }
void GameManager::Pushhb3() { hide(hb3); }

// --- the pink gift and the knife ---

// The gift lock's success brings up opengift; the knife lies in the open box.
void GameManager::Pushopengift() {
    hide({opengift, pinkgift1});
    show(pinkgift2);
    play(Soft);
}

// The knife is never used up on this floor: it pops every balloon and cuts the cake.
void GameManager::Pushgetknife() {
    hide(getknife);
    show({knifeBig, knife_item});
    setKey("Gotknife");
    play(Item);
}

// --- balloons, happy pieces and the cake piece ---

bool GameManager::popBalloon(engine::SceneObject* target, engine::SceneObject* carrier, const char* clip) {
    if (!holding(knifetoggle, knife_item)) return false;
    playClip(carrier, clip);
    hide(target);
    play(Pop);
    return true;
}

void GameManager::Pushpop() { popBalloon(pop, whtAnim, "whtAnim"); }
// The second white balloon plays the first one's clip on its own carrier.
void GameManager::Pushpop2() { popBalloon(pop2, whtAnim2, "whtAnim"); }
void GameManager::Pushpop3() { popBalloon(pop3, whtAnim3, "whtAnim3"); }
void GameManager::Pushpinkpop() { popBalloon(pinkpop, pinkbalAnim, "pinkbalAnim"); }

// The poo balloons leave their remains on the snack table and vanish from the fourth wall.
void GameManager::Pushpoppoo1() {
    if (!popBalloon(poppoo1, poo1Anim, "poo1Anim")) return;
    show(cas1);
    hide(balmini1);
}

void GameManager::Pushpoppoo2() {
    if (!popBalloon(poppoo2, poo2Anim, "poo2Anim")) return;
    show(cas2);
    hide(balmini2);
}

void GameManager::PushgetHred() {
    hide(getHred);
    show({HredBig, Hred_item});
    setKey("GotHred");
    play(Item);
}

void GameManager::PushgetHblu() {
    hide(getHblu);
    show({HbluBig, Hblu_item});
    setKey("GotHblu");
    play(Item);
}

void GameManager::PushgetHcon() {
    hide(getconfetti);
    show({HconBig, Hcon_item});
    setKey("GotHcon");
    play(Item);
}

// The cut hides the standing cake, its own tap target, so the cake is cut once; the piece goes
// straight into the bar. The doorway's small cake on the first wall stays as it was.
void GameManager::Pushcakeon() {
    if (!holding(knifetoggle, knife_item)) return;
    hide({cakeon, minicake});
    show({minicake2, cakecut, pieceBig, piece_item});
    play(Item);
    setKey("Gotpiece");
}

// --- the green card and the party food ---

void GameManager::Pushseegreencard() {
    show(greencardBig);
    play(Paper);
}

void GameManager::Pushclosegreen() {
    hide(greencardBig);
    play(Paper);
}

void GameManager::bite(engine::SceneObject* piece) {
    hide(piece);
    play(Bite1);
}

void GameManager::Pusheg1() { bite(eg1); }
void GameManager::Pusheg2() { bite(eg2); }
void GameManager::Pusheg3() { bite(eg3); }
void GameManager::Pusheg4() { bite(eg4); }
void GameManager::Pusheg5() { bite(eg5); }
void GameManager::Pusheg6() { bite(eg6); }
void GameManager::Pusheg7() { bite(eg7); }
void GameManager::Pushor1() { bite(or1); }
void GameManager::Pushor2() { bite(or2); }
void GameManager::Pushor3() { bite(or3); }

void GameManager::Pushmimosa1() {
    hide(mimosa1);
    show(mimosa1b);
    play(Gulp);
}

// Only the second glass is seen small on the fourth wall.
void GameManager::Pushmimosa2() {
    hide(mimosa2);
    show(mimosa2b);
    hide(mimosamini1);
    show(mimosamini2);
    play(Gulp);
}

void GameManager::Pushmimosa3() {
    hide(mimosa3);
    show(mimosa3b);
    play(Gulp);
}

// --- navigation ---

// The first wall is reached through the birthday door and is also the way back from both
// neighbouring walls and the pink gift, so it hides all of them.
void GameManager::Pushtopt1() { go(Roompt1, {Roomparty, Roompt2, Roompt4, Roompinkgift}); }

void GameManager::Pushtopinkgift() { go(Roompinkgift, {Roompt1}); }
void GameManager::Pushtosnack() { go(Roomsnack, {Roompt4}); }

// --- the start-up ---

// What the save kept, made whole again:
// - once the cake is set, the holder stands lifted and the birthday door is open, also when the
//   app ended during the three seconds of the chain, which nothing starts again;
// - the door's opening picture lasts two seconds and is never found half way;
// - a popped balloon's picture is gone with its tap target, so no whole balloon is drawn over
//   the happy piece it uncovered.
void GameManager::restoreParty() {
    if (has("Gotsetcake")) {
        liftCakeholder();
        openBdaydoor();
    }
    hide(bdaydoorAnim);
    for (const Balloon& b : kBalloons)
        if (!(this->*b.target)->activeSelf()) hide(this->*b.carrier);
}

}  // namespace game
