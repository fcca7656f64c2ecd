// The cabin: the ways from the wide view to the cabin, its door, its two paintings with their
// side views, the fourteen candles and the box they open, the delete key fitted to the
// keyboard that deletes the screen's letters, and the start-up's repairs of all of it.
#include <array>

#include "engine/components.hpp"
#include "game/areas/clip_end.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/candle_set.hpp"

namespace game {

// Tapped in the wide view going in and in the cabin coming back out.
void GameManager::Pushtocabin() { go(Roomdark, {Roomwide, Roomdarkcabin}); }

// The first painting's own close-ups come back to it through this handler as well.
void GameManager::Pushtopaint() { go(Roompaint, {Roomdarkcabin, Roomsweat, Roomcandle}); }
void GameManager::Pushtosweat() { go(Roomsweat, {Roompaint}); }
void GameManager::Pushtocandles() { go(Roomcandle, {Roompaint}); }

void GameManager::Pushtopaint2() { go(Roompaint2, {Roomdarkcabin, Roomsweat2}); }
void GameManager::Pushtosweat2() { go(Roomsweat2, {Roompaint2}); }

// --- the cabin door ---

// The door stands shut whenever the cabin comes on screen, also on the way back from a
// painting, so it is opened on every visit.
void GameManager::Pushtodarkcabin() {
    show(Roomdarkcabin);
    hide({Roomdark, Roompaint, Roompaint2});
    show(cabindoor);
}

void GameManager::Pushcabindoor() {
    hide(cabindoor);
    play(Door);
}

// --- the candles ---

namespace {

// Candle i's flame (also the tap that blows it out), its small copy under the first painting,
// and the flag that says it burns.
struct CandleMembers {
    engine::SceneObject* GameManager::*fire;
    engine::SceneObject* GameManager::*mini;
    bool GameManager::*burning;
};

#define CANDLE(i) CandleMembers{&GameManager::fire##i, &GameManager::minifire##i, &GameManager::fr##i}
constexpr std::array<CandleMembers, CandleSets::kCandles> kCandles = {
    CANDLE(1), CANDLE(2),  CANDLE(3),  CANDLE(4),  CANDLE(5),  CANDLE(6),  CANDLE(7),
    CANDLE(8), CANDLE(9), CANDLE(10), CANDLE(11), CANDLE(12), CANDLE(13), CANDLE(14)};
#undef CANDLE

const CandleMembers& candle(int i) { return kCandles.at(static_cast<std::size_t>(i - 1)); }

}  // namespace

bool GameManager::candleInSet(int i) const { return Puzzles->get<CandleSets>()->burns(i); }

// Lighting takes the match in hand; a candle of the set brought alight may complete it.
void GameManager::lightCandle(int i) {
    if (!holding(matchtoggle, match_item)) return;
    const CandleMembers& c = candle(i);
    show({this->*c.fire, this->*c.mini});
    this->*c.burning = true;
    play(Match);
    if (candleInSet(i)) checkCandles();
}

// Blowing out needs nothing in hand; a candle outside the set put out may complete it.
void GameManager::blowCandle(int i) {
    const CandleMembers& c = candle(i);
    hide({this->*c.fire, this->*c.mini});
    this->*c.burning = false;
    play(Blow);
    if (!candleInSet(i)) checkCandles();
}

// With the match still in hand and exactly the set burning, the candles take no more lights,
// the match is used up and the box's lid lifts off the delete key.
void GameManager::checkCandles() {
    if (!holding(matchtoggle, match_item)) return;
    for (int i = 1; i <= CandleSets::kCandles; ++i)
        if (this->*candle(i).burning != candleInSet(i)) return;
    hide({litbtn, match_item});
    candleAnim->get<engine::Animation>()->play("candleAnim");
}

void GameManager::Pushcd1() { lightCandle(1); }
void GameManager::Pushcd2() { lightCandle(2); }
void GameManager::Pushcd3() { lightCandle(3); }
void GameManager::Pushcd4() { lightCandle(4); }
void GameManager::Pushcd5() { lightCandle(5); }
void GameManager::Pushcd6() { lightCandle(6); }
void GameManager::Pushcd7() { lightCandle(7); }
void GameManager::Pushcd8() { lightCandle(8); }
void GameManager::Pushcd9() { lightCandle(9); }
void GameManager::Pushcd10() { lightCandle(10); }
void GameManager::Pushcd11() { lightCandle(11); }
void GameManager::Pushcd12() { lightCandle(12); }
void GameManager::Pushcd13() { lightCandle(13); }
void GameManager::Pushcd14() { lightCandle(14); }

void GameManager::Pushfire1() { blowCandle(1); }
void GameManager::Pushfire2() { blowCandle(2); }
void GameManager::Pushfire3() { blowCandle(3); }
void GameManager::Pushfire4() { blowCandle(4); }
void GameManager::Pushfire5() { blowCandle(5); }
void GameManager::Pushfire6() { blowCandle(6); }
void GameManager::Pushfire7() { blowCandle(7); }
void GameManager::Pushfire8() { blowCandle(8); }
void GameManager::Pushfire9() { blowCandle(9); }
void GameManager::Pushfire10() { blowCandle(10); }
void GameManager::Pushfire11() { blowCandle(11); }
void GameManager::Pushfire12() { blowCandle(12); }
void GameManager::Pushfire13() { blowCandle(13); }
void GameManager::Pushfire14() { blowCandle(14); }

// --- the delete key ---

void GameManager::Pushgetdelete() {
    hide({getdelete, deletekey});
    show({delete_item, deleteBig});
    play(Item);
    setKey("Gotdelete");
}

void GameManager::Pushdelete1() {
    hide(delete1);
    show(delete2);
}

void GameManager::Pushdelete2() {
    hide(delete2);
    show(delete1);
}

void GameManager::Pushsetdelete() {
    if (!holding(deletetoggle, delete_item)) return;
    hide({delete_item, setdelete});
    show(pressdelete1);
    play(Keyboard);
}

// Each press deletes the screen's last letter with its small copy and leaves the key ready
// for the next; only the next press is on screen, so the letters go in order.
void GameManager::Pushpressdelete1() {
    hide({keyY, keyYm, pressdelete1});
    show(pressdelete2);
    play(Keyboard);
}

void GameManager::Pushpressdelete2() {
    hide({keyA, keyAm, pressdelete2});
    show(pressdelete3);
    play(Keyboard);
}

void GameManager::Pushpressdelete3() {
    hide({keyD, keyDm, pressdelete3});
    show(pressdelete4);
    play(Keyboard);
}

void GameManager::Pushpressdelete4() {
    hide({keyN, keyNm, pressdelete4});
    show(pressdelete5);
    play(Keyboard);
}

void GameManager::Pushpressdelete5() {
    hide({keyO, keyOm, pressdelete5});
    show(pressdelete6);
    play(Keyboard);
}

// The word is gone: the living room's Monday art turns sunny, the cabin's dark pictures go and
// its way in leads to the second painting.
void GameManager::Pushpressdelete6() {
    hide({keyM, keyMm, monart1mini});
    show(monart2mini);
    monart->get<engine::Animation>()->play("monartAnim");
    play(Keyboard);
    show(topaint2);
    hide({longart1, dark1, cloudmask, front1, topaint, minidark});
}

// --- the start-up ---

// What the save kept of the cabin, made whole again:
// - a flame is saved but its flag is not, so each flag follows the flame the save shows (and
//   the small copy follows the flame), and the set can be completed from what is seen;
// - once the candles have taken no more lights, or the key has been taken, the box's lid
//   stands lifted, also when the app ended while it was lifting;
// - once the last letter is deleted the Monday art shows its second picture: its clip plays
//   off screen, where it does not advance, and the picture it leaves is not saved.
void GameManager::restoreCabin() {
    for (int i = 1; i <= CandleSets::kCandles; ++i) {
        const CandleMembers& c = candle(i);
        this->*c.burning = (this->*c.fire)->activeSelf();
        (this->*c.mini)->setActive(this->*c.burning);
    }
    if (!litbtn->activeSelf() || has("Gotdelete")) finishClip(candleAnim, "candleAnim");
    if (!keyM->activeSelf()) finishClip(monart, "monartAnim");
}

}  // namespace game
