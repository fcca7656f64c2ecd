// The threads that meet before the party: the wine from the pantry's shelf, the spice jar on the
// lunch floor's cart wall and its lock, the dollar paid into the vending machine for the
// kindness, the bowl where kindness, spice and smile are stirred and whisked (and the recipe
// beside it), the pink record found in the finished bowl and put on the record player, which
// opens the ending corridor and the secret hints; the birthday item on the desk at its end, the
// car's way out onto the party floor and the card girl's arm beside the cake holder.
#include "engine/components.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"

namespace game {

// --- the wine (drunk by the pink man and the bunny in the daisy bed) ---

void GameManager::Pushgetwine() {
    hide(getwine);
    show({wine_item, wineBig});
    play(Item);
    setKey("Gotwine");
}

// --- the spice jar on the cart wall ---

// Both keys are read before anything changes, so a jar emptied earlier opens empty. Nothing
// here shuts the jar again: every step onto the cart wall does that.
void GameManager::Pushspicelid1() {
    if (!has("Gotspicelock")) {
        play(Locked);
        return;
    }
    bool spiceTaken = has("Gotspice");
    hide(spicelid1);
    getspice->setActive(!spiceTaken);
    show(spicelid2);
    play(Soft);
}

void GameManager::Pushgetspice() {
    show({spiceBig, spice_item});
    hide(getspice);
    play(Item);
    setKey("Gotspice");
}

// --- the vending machine ---

// The dollar goes in through the slot; the press target exists only once it is paid and goes
// once pressed, so the machine needs no key of its own to drop the kindness once.
void GameManager::Pushsetmoney() {
    if (!holding(dollartoggle, dollar_item)) return;
    hide({dollar_item, setmoney});
    show({pressvm, vmbtn2});
    hide(vmbtn1);
    show(vmAnim);
    playClip(vmAnim, "vmAnim");
    play(Soft);
    setKey("Gotsetmoney");
}

void GameManager::Pushpressvm() {
    show({getkindness, kindness});
    hide({pressvm, vmbtn2});
    show(vmbtn1);
    play(Vending);
    setKey("Gotvm");
}

void GameManager::Pushgetkindness() {
    hide({getkindness, kindness});
    show({kindnessBig, kindness_item});
    play(Item);
    setKey("Gotkindness");
}

// --- the bowl ---

bool GameManager::bowlFull() const { return has("Gotsetsmile") && has("Gotsetkind") && has("Gotsetspice"); }

// Three independent checks, one per ingredient; with one item selected at a time a tap adds
// one of them at most. Only the kindness sets the whisk going.
void GameManager::Pushaddbowl() {
    if (holding(kindnesstoggle, kindness_item)) {
        hide(kindness_item);
        playClip(kindnessAnim, "kindnessAnim");
        playClip(whiskAnim, "whiskAnim");
        play(Water);
        setKey("Gotsetkind");
    }
    if (holding(spicetoggle, spice_item)) {
        hide(spice_item);
        playClip(spiceAnim, "spiceAnim");
        play(Soft);
        setKey("Gotsetspice");
    }
    if (holding(smiletoggle, smile_item)) {
        hide(smile_item);
        playClip(smileAnim, "smileAnim");
        play(Soft);
        setKey("Gotsetsmile");
    }
    if (bowlFull()) hide(addbowl);
}

// Whisking sets no key and may be repeated: it only replays the two clips.
void GameManager::Pushwhisk2() {
    if (!bowlFull()) return;
    playClip(whiskAnim, "whiskAnim2");
    hide({spiceAnim, smileAnim, kindnessAnim});
    show(bowlAnim);
    playClip(bowlAnim, "bowlAnim");
}

void GameManager::Pushrecipe() {
    show(simplyBig);
    play(Paper);
}

void GameManager::Pushrecipeclose() {
    hide(simplyBig);
    play(Paper);
}

// --- the record and the way into the corridor ---

void GameManager::Pushgetrecord() {
    hide({getrecord, rec6});
    show({recordBig, record_item});
    play(Item);
    setKey("Gotrecord");
}

// The pink record takes the black one's place on the player; the black one leans by the wall.
void GameManager::Pushblkrec() {
    if (!holding(recordtoggle, record_item)) return;
    hide(record_item);
    show({pinkrec, simpAnim, moverec});
    hide({blackrec, startrec});
    show({toending, pinkmini, blkmini, pinkmic});
    play(Click);
    setKey("Gotsetrecord");
}

// Playing the pink record opens the corridor's door on the wall, and the secret hints come in
// behind the hint book's front layer, to be opened by another video.
void GameManager::Pushtoending() {
    hide(toending);
    show({minilastdoor, miclastdoor});
    playClip(simpAnim, "simpAnim");
    playClip(goodAnim, "goodAnim");
    play(Elev);
    show({hinttop, secretpanel});
    hide(hintp1);
    show(hintp2);
    setKey("Gotplayrecord");
}

// Into the corridor from the record player, and back from the desk.
void GameManager::Pushtolast() { go(Roomlast, {Roomrecord, Roomlast2}); }

void GameManager::Pushlastdoor() {
    show(lastdoor);
    play(Door);
}

void GameManager::Pushtodesk() {
    hide(Roomlast);
    show(Roomlast2);
    play(Elev);
}

// --- the desk at the corridor's end ---

// The party fridge changes with the birthday item at once, not only from the next start.
void GameManager::Pushgetbirthday() {
    hide({getbirthday, tate});
    show({birthdayBig, birthday_item});
    play(Item);
    setKey("Gotbirthday");
    showBirthdayFridge();
}

void GameManager::showBirthdayFridge() {
    hide(fridge1);
    show(fridge2);
}

void GameManager::Pushbday1() {
    hide(bday1);
    show(bday2);
}

void GameManager::Pushbday2() {
    hide(bday2);
    show(bday1);
}

// --- the party room and the card beside the cake holder ---

// Out of the party floor's car, and back from the cake holder and the two party walls that
// open onto the room.
void GameManager::Pushtoparty() {
    show(Roomparty);
    hide({Roomelevator4, Roomcakeholder, Roompt1, Roompt3, hb1});
}

void GameManager::Pushtocard() { go(Roomcakeholder, {Roomparty}); }

void GameManager::Pushseecard() {
    show(cardBig);
    play(Paper);
}

void GameManager::Pushseecardclose() {
    hide(cardBig);
    play(Paper);
}

void GameManager::Pushcard1() {
    hide(card1);
    show(card2);
}

void GameManager::Pushcard2() {
    show(card1);
    hide(card2);
}

// The girl lifts her arm off the note she keeps under it: the cake fridge's numbers. The lifted
// arm is a saved picture of its own, so the numbers stay readable after any start. Tapped
// again after the doll was taken away and put back, it replays and records the same key.
void GameManager::Pushmovearm() {
    playClip(card2, "cardAnim");
    hide(movearm);
    show(dollcover);
    setKey("Gotfridgepass");
}

// --- the start-up ---

// What the keys and the saved objects imply, made whole again:
// - the bowl takes no more once all three are in;
// - an ingredient poured in, or the finished bowl, is drawn as its clip leaves it, also when
//   the app ended while it poured;
// - the party fridge shows the birthday picture once the birthday item is found.
void GameManager::restoreBowlAndFridge() {
    if (bowlFull()) hide(addbowl);
    struct Poured {
        engine::SceneObject* carrier;
        const char* key;
        const char* clip;
    };
    for (const Poured& p : {Poured{kindnessAnim, "Gotsetkind", "kindnessAnim"},
                            Poured{spiceAnim, "Gotsetspice", "spiceAnim"}, Poured{smileAnim, "Gotsetsmile", "smileAnim"}})
        if (has(p.key) && p.carrier->activeSelf()) finishClip(p.carrier, p.clip);
    if (bowlAnim->activeSelf()) finishClip(bowlAnim, "bowlAnim");
    if (has("Gotbirthday")) showBirthdayFridge();
}

}  // namespace game
