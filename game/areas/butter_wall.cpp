// The butter wall's chain: the yellow item spread on the bedroom's butter wall opens the way to
// the crack; three taps break the crack open on the key; the key opens the pink box, whose four
// slots each turn through four figures; the chosen figures stand in the lunch floor's daisy
// bed, where the pink man and the bunny drink the wine, the squirrel brings the dollar and the
// bird pops the balloon on the car key; the car key opens the trunk.
#include <array>

#include "engine/components.hpp"
#include "engine/routine.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"

namespace game {

namespace {

// The time the wall behind stays away while the butter spreads, and the time the cover keeps
// the daisy view still while the two drink.
constexpr double kButterSeconds = 3.0;
constexpr double kDrinkSeconds = 4.0;

using Bound = engine::SceneObject* GameManager::*;

// One figure of a slot: its picture in the box, its twin standing in the daisy view, and the
// tap target that turns the slot on from it.
struct SlotFigure {
    Bound figure, twin, target;
};

using G = GameManager;
constexpr std::array<std::array<SlotFigure, 4>, 4> kSlots{{
    {{{&G::blueman, &G::bluemanf, &G::pb1a},
      {&G::ivoryman, &G::ivorymanf, &G::pb1b},
      {&G::pinkman, &G::pinkmanf, &G::pb1c},
      {&G::yellowman, &G::yellowmanf, &G::pb1d}}},
    {{{&G::alien, &G::alienf, &G::pb2a},
      {&G::bunny, &G::bunnyf, &G::pb2b},
      {&G::catman, &G::catmanf, &G::pb2c},
      {&G::bear, &G::bearf, &G::pb2d}}},
    {{{&G::lamp, &G::lampf, &G::pb3a},
      {&G::tire, &G::tiref, &G::pb3b},
      {&G::birdhouse, &G::birdhousef, &G::pb3c},
      {&G::squirrel, &G::squirrelf, &G::pb3d}}},
    {{{&G::mailbox, &G::mailboxf, &G::pb4a},
      {&G::clock, &G::clockf, &G::pb4b},
      {&G::balloon, &G::balloonf, &G::pb4c},
      {&G::flag, &G::flagf, &G::pb4d}}},
}};

}  // namespace

// --- the butter wall ---

void GameManager::Pushgetyellow() {
    show({yellowBig, yellow_item});
    hide(getyellow);
    play(Item);
    setKey("Gotyellow");
}

// Spread on the wall, the butter leaves the crack's way open in the bedroom's butter side.
void GameManager::Pushsetyellow() {
    if (!holding(yellowtoggle, yellow_item)) return;
    hide({yellow_item, setyellow, but0});
    play(Soft);
    hide({butterback, butterwallmini});
    show({buttered, tocrack});
    playClip(butterAnim, "butterAnim");
    startRoutine(coroutineButter());
}

// The wall behind is away only while the butter spreads; the scene does not save it, so a
// start during these seconds finds it back.
engine::Routine GameManager::coroutineButter() {
    co_await engine::wait(kButterSeconds);
    show(butterback);
}

// --- the crack ---

// The three tap targets lie on top of each other; each hides itself to leave the next one.
void GameManager::Pushtapcrack1() {
    show(cr2);
    hide(tapcrack1);
    play(Soft);
}

void GameManager::Pushtapcrack2() {
    show(cr1);
    hide(tapcrack2);
    play(Soft);
}

// The last tap breaks the whole crack away from the key.
void GameManager::Pushtapcrack3() {
    hide({cr3, cr1, cr2, tapcrack3});
    play(Soft);
}

void GameManager::Pushgetkey() {
    show({keyBig, key_item});
    hide(getkey);
    play(Item);
    setKey("Gotkey");
}

// --- the pink box ---

// The key is used up in the lock; once the box has been opened it opens with an empty hand.
void GameManager::Pushopenbox() {
    bool withKey = holding(keytoggle, key_item);
    if (!withKey && !has("Gotpinkbox")) {
        play(Locked);
        return;
    }
    if (withKey) hide(key_item);
    hide({openbox, pinklid1});
    play(Cabi);
    show({pinklids, boxinside});
    if (withKey) setKey("Gotpinkbox");
}

// The figure on screen gives way to the next of its slot, in the box and in the daisy bed
// alike, and so does the tap target over it.
void GameManager::turnSlot(int slot, int figure) {
    const SlotFigure& from = kSlots[slot][figure];
    const SlotFigure& to = kSlots[slot][(figure + 1) % 4];
    hide({this->*from.figure, this->*from.twin, this->*from.target});
    show({this->*to.figure, this->*to.twin, this->*to.target});
    followBox();
    play(Elev);
}

// The daisy view's tricks ask which figures the box shows.
void GameManager::followBox() {
    pinkmanon = pinkman->activeSelf();
    bunnyon = bunny->activeSelf();
    mailboxon = mailbox->activeSelf();
    balloonon = balloon->activeSelf();
}

void GameManager::Pushpb1a() { turnSlot(0, 0); }
void GameManager::Pushpb1b() { turnSlot(0, 1); }
void GameManager::Pushpb1c() { turnSlot(0, 2); }
void GameManager::Pushpb1d() { turnSlot(0, 3); }
void GameManager::Pushpb2a() { turnSlot(1, 0); }
void GameManager::Pushpb2b() { turnSlot(1, 1); }
void GameManager::Pushpb2c() { turnSlot(1, 2); }
void GameManager::Pushpb2d() { turnSlot(1, 3); }
void GameManager::Pushpb3a() { turnSlot(2, 0); }
void GameManager::Pushpb3b() { turnSlot(2, 1); }
void GameManager::Pushpb3c() { turnSlot(2, 2); }
void GameManager::Pushpb3d() { turnSlot(2, 3); }
void GameManager::Pushpb4a() { turnSlot(3, 0); }
void GameManager::Pushpb4b() { turnSlot(3, 1); }
void GameManager::Pushpb4c() { turnSlot(3, 2); }
void GameManager::Pushpb4d() { turnSlot(3, 3); }

// --- the daisy view's figures ---

void GameManager::Pushbluemanf() { playClip(bluemanf, "bluemanAnim"); }
void GameManager::Pushivorymanf() { playClip(ivorymanf, "ivorymanAnim"); }
void GameManager::Pushyellowmanf() { playClip(yellowmanf, "yellowmanAnim"); }
void GameManager::Pushalienf() { playClip(alienf, "alienAnim"); }
void GameManager::Pushcatmanf() { playClip(catmanf, "catAnim"); }
void GameManager::Pushbearf() { playClip(bearf, "bearAnim"); }

// Only the two side by side share the wine: with one of them chosen in the box the tap plays
// its own clip and the wine stays in the bar.
void GameManager::Pushpinkmanf() {
    if (bunnyon && holding(winetoggle, wine_item))
        drink();
    else
        playClip(pinkmanf, "pinkmanAnim");
}

void GameManager::Pushbunnyf() {
    if (pinkmanon && holding(winetoggle, wine_item))
        drink();
    else
        playClip(bunnyf, "bunnyAnim");
}

// The wine is used up, so the card the two raise stays up in the daisy bed for good: it is the
// spice lock's clue.
void GameManager::drink() {
    hide(wine_item);
    playClip(pinkmanf, "pinkmanAnim2");
    playClip(bunnyf, "bunnyAnim2");
    play(Gulp);
    setKey("Gotdrunk");
    show(drinkcard);
    playClip(drinkcard, "drinkcardAnim");
    show(drinkcover);
    startRoutine(coroutineDrink());
}

// The cover is there only while they drink; the scene does not save it, so a start during
// these seconds finds the daisy view open.
engine::Routine GameManager::coroutineDrink() {
    co_await engine::wait(kDrinkSeconds);
    hide(drinkcover);
}

// With the mailbox beside it the squirrel fetches the dollar out of it, until the dollar has
// been taken.
void GameManager::Pushsquirrelf() {
    const char* clip = has("Gotdollar") ? "sqAnim3" : (mailboxon && !dollaron) ? "sqAnim2" : "sqAnim";
    playClip(squirrelf, clip);
}

// The bird pops the balloon once; the burst balloon drops the car key.
void GameManager::Pushbirdy() {
    if (has("Gotpopped") || !balloonon || popped) {
        playClip(birdhousef, "birdhouseAnim");
        return;
    }
    playClip(balloonf, "balloonAnim");
    playClip(birdhousef, "birdhouseAnim");
    setKey("Gotpopped");
}

void GameManager::Pushgetdollar() {
    hide({getdollar, dollar});
    show({dollar_item, dollarBig});
    play(Item);
    setKey("Gotdollar");
    dollaron = true;
}

void GameManager::Pushgetcarkey() {
    hide({getcarkey, carkey});
    show({carkey_item, carkeyBig});
    play(Item);
    setKey("Gotcarkey");
}

// --- the trunk ---

void GameManager::Pushsettrunkkey() {
    if (!holding(carkeytoggle, carkey_item)) return;
    hide({carkey_item, settrunkkey});
    playClip(trunkAnim, "trunkAnim");
    play(Unlock);
    setKey("Gottrunk");
}

// --- navigation ---

// Tapped through tocrack, which only the buttered wall shows on the bedroom's butter side.
void GameManager::Pushtocrack() { go(Roomcrack, {Roombutter}); }
void GameManager::Pushtodaisy() { go(Roomdaisy, {Roomcart}); }

// --- the start-up ---

// What the save kept of the chain, made whole again:
// - the daisy bed shows the figures the box shows, and the figure flags say the same, so that
//   a combination chosen before the app ended still works after it;
// - the buttered wall has finished spreading;
// - the card the two raised is up once they have drunk, also when the app ended during it;
// - once the balloon is popped it lies burst with the car key under it until the key is
//   taken, also when the app ended during the clip that drops it (no later tap pops it again);
// - the bird and the squirrel stand where they start, unless the squirrel had brought out the
//   dollar that has not been taken, which then still lies there;
// - the opened trunk's lid is up;
// - popped and dollaron follow their keys.
void GameManager::restoreButterWall() {
    for (const auto& slot : kSlots)
        for (const SlotFigure& f : slot) (this->*f.twin)->setActive((this->*f.figure)->activeSelf());
    followBox();

    if (buttered->activeSelf()) finishClip(butterAnim, "butterAnim");

    drinkcard->setActive(has("Gotdrunk"));
    if (has("Gotdrunk")) finishClip(drinkcard, "drinkcardAnim");

    if (has("Gotpopped")) {
        finishClip(balloonf, "balloonAnim");
        if (has("Gotcarkey")) hide({carkey, getcarkey});
    } else {
        balloonf->get<engine::Animation>()->rewind("balloonAnim");
    }

    birdhousef->get<engine::Animation>()->rewind("birdhouseAnim");
    if (!has("Gotdollar") && getdollar->activeSelf())
        finishClip(squirrelf, "sqAnim2");
    else
        squirrelf->get<engine::Animation>()->rewind("sqAnim2");

    if (has("Gottrunk")) finishClip(trunkAnim, "trunkAnim");

    if (has("Gotpopped")) popped = true;
    if (has("Gotdollar")) dollaron = true;
}

}  // namespace game
