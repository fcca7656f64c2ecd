// The bathroom: the door that opens once its lock is open, the way in, its four close-ups and
// the cosmetics in them, the ear and the towel, and the towel hung on the second wall, where
// it brings out the girl.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void GameManager::Pushtobath() { go(Roombath, {Roombathdoor}); }
void GameManager::Pushtoeye() { go(Roomeye, {Roombath}); }
void GameManager::Pushtoear() { go(Roomear, {Roombath}); }
void GameManager::Pushtolips() { go(Roomlips, {Roombath}); }
void GameManager::Pushtohand() { go(Roomhand, {Roombath}); }

// One back arrow serves all four close-ups.
void GameManager::PushBacktobathroom() { go(Roombath, {Roomhand, Roomeye, Roomear, Roomlips}); }

void GameManager::Pushbathknob() {
    if (!has("Gotbath")) {
        play(Locked);
        return;
    }
    hide(bathdoor1);
    show({bathdoor2, tobath});
    hide(bathknob);
    play(Door);
}

// --- the cosmetics ---

void GameManager::Pushmas1() { hide(mas1); show(mas2); play(Soft); }
void GameManager::Pushmas2() { hide(mas2); show(mas1); play(Soft); }
void GameManager::Pushmas3() { hide(mas3); show(mas4); play(Soft); }
void GameManager::Pushmas4() { hide(mas4); show(mas3); play(Soft); }
void GameManager::Pushring1() { hide(ring1); show(ring2); play(Soft); }
void GameManager::Pushring2() { hide(ring2); show(ring1); play(Soft); }
void GameManager::Pushpi1() { hide(pi1); show(pi2); play(Soft); }
void GameManager::Pushpi2() { hide(pi2); show(pi1); play(Soft); }
void GameManager::Pushrugleft1() { hide(rugleft1); show(rugleft2); play(Cloth); }
void GameManager::Pushrugleft2() { hide(rugleft2); show(rugleft1); play(Cloth); }
void GameManager::Pushrugright1() { hide(rugright1); show(rugright2); play(Cloth); }
void GameManager::Pushrugright2() { hide(rugright2); show(rugright1); play(Cloth); }

namespace {

// Where each movable cosmetic goes when its flag is clear (lifted) and when it is set (back
// in its place, where the scene starts it).
struct CosmeticPlaces {
    engine::Vec2 lifted, resting;
};
constexpr CosmeticPlaces kCosmeticPlaces[4] = {
    {{29, 225}, {29, 108.5f}},
    {{153, 225}, {153, 108.5f}},
    {{-12.8f, 342}, {-12.8f, 183.7f}},
    {{-131.8f, 348}, {-131.8f, 176.7f}},
};

}  // namespace

void GameManager::moveCosmetic(int piece) {
    engine::SceneObject* pieces[] = {polish1, polish2, stick1, stick2};
    bool* flags[] = {&polset1, &polset2, &stset1, &stset2};
    bool& moved = *flags[piece];
    play(Soft);
    pieces[piece]->setLocalPosition(moved ? kCosmeticPlaces[piece].resting : kCosmeticPlaces[piece].lifted);
    moved = !moved;
}

void GameManager::Pushpolish1() { moveCosmetic(0); }
void GameManager::Pushpolish2() { moveCosmetic(1); }
void GameManager::Pushstick1() { moveCosmetic(2); }
void GameManager::Pushstick2() { moveCosmetic(3); }

// --- the ear and the towel ---

void GameManager::Pushgetear() {
    show({earBig, ear_item});
    hide(getear);
    play(Item);
    setKey("Gotear");
}

void GameManager::Pushgettowel() {
    show({towelBig, towel_item});
    hide(gettowel);
    play(Item);
    setKey("Gottowel");
}

// The towel over the window puts the second wall's dusk and its two lights out and brings
// the girl into the picture behind the wall art.
void GameManager::Pushsettowel() {
    if (!holding(toweltoggle, towel_item)) return;
    hide({towel_item, settowel});
    show(towel);
    hide({Room2A, girlupA, wallartA, cabilight, recordlight});
    show(girlAnim);
    play(Cloth);
    setKey("Gotsettowel");
}

// She can be poked again and again; each poke plays her clip from its start.
void GameManager::Pushpoke() {
    girlAnim->get<engine::Animation>()->play("girlAnim");
    setKey("Gotpoke");
}

}  // namespace game
