// The first wall's four hangers: any part can hang on any hanger and be taken back, and the
// wall is solved when each hanger holds its own part (1 the lips, 2 the hand, 3 the ear, 4 the
// eye) and both lamps are set. The lamps and the hangers share the one completion below.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {
namespace {

using Object = engine::SceneObject* GameManager::*;

// A part in the item bar: its slot, its zoom panel and its toggle.
struct Part {
    Object slot, zoom;
    engine::Toggle* GameManager::*toggle;
};
constexpr Part kParts[4] = {
    {&GameManager::lips_item, &GameManager::lipsBig, &GameManager::lipstoggle},
    {&GameManager::hand_item, &GameManager::handBig, &GameManager::handtoggle},
    {&GameManager::ear_item, &GameManager::earBig, &GameManager::eartoggle},
    {&GameManager::eye_item, &GameManager::eyeBig, &GameManager::eyetoggle},
};

// A hanger: its empty place and the flag that says it holds its own part.
struct Hanger {
    Object place;
    bool GameManager::*set;
};
constexpr Hanger kHangers[4] = {
    {&GameManager::setlips, &GameManager::lipset},
    {&GameManager::sethand, &GameManager::handset},
    {&GameManager::setear, &GameManager::earset},
    {&GameManager::seteye, &GameManager::eyeset},
};

// A part as it hangs on a hanger: the picture, the target that takes it back, and its small
// copy on the wall.
struct Hung {
    Object hanging, target, mini;
};
#define HUNG(part, n) {&GameManager::hang##part##n, &GameManager::gethang##part##n, &GameManager::hang##part##mini##n}
constexpr Hung kHung[4][4] = {
    {HUNG(lip, 1), HUNG(lip, 2), HUNG(lip, 3), HUNG(lip, 4)},
    {HUNG(hand, 1), HUNG(hand, 2), HUNG(hand, 3), HUNG(hand, 4)},
    {HUNG(ear, 1), HUNG(ear, 2), HUNG(ear, 3), HUNG(ear, 4)},
    {HUNG(eye, 1), HUNG(eye, 2), HUNG(eye, 3), HUNG(eye, 4)},
};
#undef HUNG

}  // namespace

void GameManager::hangPart(int part, int hanger) {
    const Hung& h = kHung[part][hanger];
    hide({this->*kParts[part].slot, this->*kHangers[hanger].place});
    show({this->*h.target, this->*h.hanging, this->*h.mini});
    play(Soft);
    this->*kHangers[hanger].set = part == hanger;
}

void GameManager::takeBack(int part, int hanger) {
    const Hung& h = kHung[part][hanger];
    show({this->*kParts[part].slot, this->*kParts[part].zoom, this->*kHangers[hanger].place});
    hide({this->*h.hanging, this->*h.target, this->*h.mini});
    play(Item);
    this->*kHangers[hanger].set = false;
}

// A part found is in the bar until the wall is solved. The hung parts are saved with their
// hangers, but the flags that say a hanger holds its own part are not: a part seen on a
// hanger must not be in the bar as well (it could hang on a second hanger), and a wall that
// looks right must count as right, so the last lamp or hanger then solves it as it would have
// before the restart.
void GameManager::restoreHangingParts() {
    if (has("Gotear")) show(ear_item);
    if (has("Gothand")) show(hand_item);
    if (has("Gotlips")) show(lips_item);
    if (has("Goteye")) show(eye_item);
    if (has("Gotallset")) hide({ear_item, eye_item, lips_item, hand_item});
    for (int part = 0; part < 4; ++part)
        for (int hanger = 0; hanger < 4; ++hanger) {
            if (!(this->*kHung[part][hanger].hanging)->activeSelf()) continue;
            hide(this->*kParts[part].slot);
            if (part == hanger) this->*kHangers[hanger].set = true;
        }
}

// The held part (one at most, the toggles select one item at a time) goes on the hanger. Right
// after the hanger's own part has had its turn, the wall is solved if everything else is set:
// then the own part hangs here even when the player held nothing or has not found it yet.
void GameManager::tapHanger(int hanger) {
    for (int part = 0; part < 4; ++part) {
        if (holding(this->*kParts[part].toggle, this->*kParts[part].slot)) hangPart(part, hanger);
        if (part != hanger) continue;
        bool othersSet = lampgrnset && lamppurpset;
        for (int other = 0; other < 4; ++other)
            if (other != hanger) othersSet = othersSet && this->*kHangers[other].set;
        if (othersSet && !has("Gotallset")) {
            hangPart(hanger, hanger);
            completeWall();
        }
    }
}

void GameManager::Pushsetlips() { tapHanger(0); }
void GameManager::Pushsethand() { tapHanger(1); }
void GameManager::Pushsetear() { tapHanger(2); }
void GameManager::Pushseteye() { tapHanger(3); }

void GameManager::Pushgethanglip1() { takeBack(0, 0); }
void GameManager::Pushgethanglip2() { takeBack(0, 1); }
void GameManager::Pushgethanglip3() { takeBack(0, 2); }
void GameManager::Pushgethanglip4() { takeBack(0, 3); }
void GameManager::Pushgethanghand1() { takeBack(1, 0); }
void GameManager::Pushgethanghand2() { takeBack(1, 1); }
void GameManager::Pushgethanghand3() { takeBack(1, 2); }
void GameManager::Pushgethanghand4() { takeBack(1, 3); }
void GameManager::Pushgethangear1() { takeBack(2, 0); }
void GameManager::Pushgethangear2() { takeBack(2, 1); }
void GameManager::Pushgethangear3() { takeBack(2, 2); }
void GameManager::Pushgethangear4() { takeBack(2, 3); }
void GameManager::Pushgethangeye1() { takeBack(3, 0); }
void GameManager::Pushgethangeye2() { takeBack(3, 1); }
void GameManager::Pushgethangeye3() { takeBack(3, 2); }
void GameManager::Pushgethangeye4() { takeBack(3, 3); }

// The wall is solved once. With "Gotallset" stored, a part taken back and hung again, or a lamp
// stepped round to its colour again, changes nothing more: the chocolate, perhaps already
// taken and eaten at the elevator, must not come back, nor the floor glow again.
void GameManager::completeWall() {
    if (has("Gotallset")) return;
    allset = true;
    setKey("Gotallset");
    startRoutine(coroutineFloor());
    show({floorAnim, allsetA, getchocolate});
    // Whichever close-up the last thing was set in, the player sees the solved wall.
    go(Room1, {Roomhang1, Roomhang2, Roomhang3, Roomhang4, Roomlamp1, Roomlamp2});
}

}  // namespace game
