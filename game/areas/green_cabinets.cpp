// The green cabinets, the doll house and the tattoo art: each cabinet opens on its knob once
// its lock is open, the first holding the tattoo and the second the lunch; the doll stands on
// one of four places in the doll house, each bringing up its own things elsewhere; and the
// tattoo put on the figure that the blue place brings up arms the second cabinet's lock.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

// --- the cabinets ---

// A knob opens its cabinet once the lock is open, with the pickup inside while its item has
// not been taken.
void GameManager::openGreenCabinet(engine::SceneObject* door, engine::SceneObject* knob, engine::SceneObject* open,
                                   engine::SceneObject* pickup, const char* itemKey, const char* lockKey) {
    bool taken = has(itemKey);
    if (!taken && !has(lockKey)) {
        play(Locked);
        return;
    }
    hide({door, knob});
    show(open);
    if (taken) hide(pickup);
    play(Slide);
    if (!taken) show(pickup);
}

void GameManager::Pushgreenknob1() {
    openGreenCabinet(green1, greenknob1, green2, gettat, "Gottat", "Gotgreenlock1");
}

void GameManager::Pushgettat() {
    show({tatBig, tat_item});
    hide(gettat);
    play(Item);
    setKey("Gottat");
}

void GameManager::Pushgreenknob2() {
    openGreenCabinet(green3, greenknob2, green4, getlunch, "Gotlunch", "Gotgreenlock2");
}

// The elevator's empty slots take it and bring up the lunch floor's buttons.
void GameManager::Pushgetlunch() {
    show({lunchBig, lunch_item});
    hide(getlunch);
    play(Item);
    setKey("Gotlunch");
}

// --- the doll house ---

// The doll is one item: set on a place it leaves the bar, so only one place can hold it, and
// taking it back puts it in the bar again.
void GameManager::Pushsetstripedoll() {
    if (!holding(dolltoggle, doll_item)) return;
    hide({doll_item, setstripedoll});
    show({getstripedoll, stripedoll, stripedollmini, lastframe2});
    play(Soft);
}

// The pink place brings up the card girl at the party's cake holder, with the arm that moves.
void GameManager::Pushsetpinkdoll() {
    if (!holding(dolltoggle, doll_item)) return;
    hide({doll_item, setpinkdoll});
    show({getpinkdoll, pinkdoll, pinkdollmini, cardgirl, armmask, movearm});
    play(Soft);
}

// The blue place brings up the figure on the tattoo art, which takes the tattoo.
void GameManager::Pushsetbluedoll() {
    if (!holding(dolltoggle, doll_item)) return;
    hide({doll_item, setbluedoll});
    show({getbluedoll, bluedoll, bluedollmini, tatAnim, tatgalmini});
    play(Soft);
}

void GameManager::Pushsetgreendoll() {
    if (!holding(dolltoggle, doll_item)) return;
    hide({doll_item, setgreendoll});
    show({getgreendoll, greendoll, greendollmini});
    play(Soft);
}

void GameManager::Pushgetstripedoll() {
    show({doll_item, setstripedoll});
    hide({getstripedoll, stripedoll, stripedollmini, lastframe2});
    play(Item);
}

// The card girl leaves the cake holder with the doll, her lifted arm too: put back, she stands
// with her arm down again until it is moved once more.
void GameManager::Pushgetpinkdoll() {
    show({doll_item, setpinkdoll});
    hide({getpinkdoll, pinkdoll, pinkdollmini});
    play(Item);
    hide({cardgirl, armmask, movearm, dollcover});
}

void GameManager::Pushgetbluedoll() {
    show({doll_item, setbluedoll});
    hide({getbluedoll, bluedoll, bluedollmini, tatAnim, tatgalmini});
    play(Item);
}

void GameManager::Pushgetgreendoll() {
    show({doll_item, setgreendoll});
    hide({getgreendoll, greendoll, greendollmini});
    play(Item);
}

// --- the tattoo ---

// Tapped on the figure, which stands only while the doll is on the blue place. The snake it
// leaves on the figure is the second cabinet's clue, and stays once the tattoo is used up.
void GameManager::Pushsettattoo() {
    if (!holding(tattoggle, tat_item)) return;
    hide({tat_item, doll1});
    show(tatgal2);
    play(Soft);
    tatAnim->get<engine::Animation>()->play("tatAnim");
    setKey("Gotsnake");
}

}  // namespace game
