// The elevator: the chocolate that lets the call buttons count, the call and the arriving car,
// the ways between its cars, their button panels and the floors they open onto, the pink doors
// of each panel, the rides with their shaking second, and the lunch and birthday items laid on
// the floor buttons.
#include <cmath>
#include <string>

#include "engine/components.hpp"
#include "engine/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/exploration/press_orders.hpp"

namespace game {

// What each floor's car view and panel view hold.
struct GameManager::ElevatorFloor {
    engine::SceneObject *car, *panel, *mask, *opener, *left, *right, *shake, *back;
    const char* doorClip;
};

GameManager::ElevatorFloor GameManager::elevatorFloor(int floor) const {
    switch (floor) {
    case 1: return {Roomelevator, Roomelepanel1, pinkmask, openpink1, pinkdoor1, pinkdoor2, shakeAnim1, eleback1, "pinkAnim1"};
    case 2: return {Roomelevator2, Roomelepanel2, pinkmask2, openpink2, pinkdoor3, pinkdoor4, shakeAnim2, eleback2, "pinkAnim2"};
    case 3: return {Roomelevator3, Roomelepanel3, pinkmask3, openpink3, pinkdoor5, pinkdoor6, shakeAnim3, eleback3, "pinkAnim3"};
    default: return {Roomelevator4, Roomelepanel4, pinkmask4, openpink4, pinkdoor7, pinkdoor8, shakeAnim4, eleback4, "pinkAnim4"};
    }
}

namespace {

// Where a panel's two pink leaves stand when shut.
constexpr engine::Vec2 kLeftLeafShut{-55.4f, 0.480011f};
constexpr engine::Vec2 kRightLeafShut{55.4f, 0.480011f};

}  // namespace

// --- the ways that only switch views ---

// Stepping into the car from the living room's elevator wall, or back from its panel.
void GameManager::Pushtoelevator() { go(Roomelevator, {Roomelewall, Roomelepanel1}); }

// Back into the car at the bed floor from its panel or from either bedroom wall with a door to it.
void GameManager::Pushtoelevator2() { go(Roomelevator2, {Roomelepanel2, Roombed, Roombedele}); }

// The lunch floor has the car's door on two walls: where the player arrives and the elevator wall.
void GameManager::Pushtoelevator3() { go(Roomelevator3, {Roomlunchtime, Roomele3, Roomelepanel3}); }

void GameManager::Pushtoelevator4() { go(Roomelevator4, {Roomelepanel4, Roomparty}); }

// Out of the car onto the lunch floor; also the way back from the floor's close-ups and walls.
void GameManager::Pushtolunchtime() {
    go(Roomlunchtime, {Roomelevator3, Roomlunchtable, Roomchair, Roomvending, Roomcart});
}

// Stepping into the bedroom shuts its drawer and its pink box again.
void GameManager::Pushtobed() {
    show(Roombed);
    hide({Roomelevator2, Roompinkbox, Roomdrawer, Roombutter, Roombell});
    show({drawer1, opendrawer});
    hide({drawer2, closedrawer, getdoll, getgum});
    show({openbox, pinklid1});
    hide({pinklids, boxinside});
}

// --- the chocolate ---

void GameManager::Pushgetchocolate() {
    show({chocolateBig, chocolate_item});
    hide(getchocolate);
    play(Item);
    setKey("Gotchocolate");
}

void GameManager::Pushchocolate1() {
    hide(chocolate1);
    show(chocolate2);
    play(Soft);
}

// --- the call ---

// Each button clicks whatever the order makes of the press (the order's rules are in
// game/exploration/press_orders.cpp, its buttons in the puzzle data).
void GameManager::PushE1() {
    play(Click);
    press(PressOrder::elevator, 0);
}

void GameManager::PushE2() {
    play(Click);
    press(PressOrder::elevator, 1);
}

void GameManager::PushE3() {
    play(Click);
    press(PressOrder::elevator, 2);
}

void GameManager::PushE4() {
    play(Click);
    press(PressOrder::elevator, 3);
}

void GameManager::Pushswitchele() {
    hide(elevatorAnim);
    show(elevatorAnim2);
}

void GameManager::Pushopenele() { elevatorAnim2->get<engine::Animation>()->play("eledoorAnim"); }

// --- the panels and their pink doors ---

// The doors are shut whenever the player steps up to the panel, even while they were still
// sliding open from an earlier tap.
void GameManager::enterPanel(int floor) {
    ElevatorFloor f = elevatorFloor(floor);
    hide(f.car);
    show(f.panel);
    show(f.opener);
    f.mask->get<engine::Animation>()->rewind(f.doorClip);
    f.left->setLocalPosition(kLeftLeafShut);
    f.right->setLocalPosition(kRightLeafShut);
}

void GameManager::Pushtoelepanel1() { enterPanel(1); }
void GameManager::Pushtoelepanel2() { enterPanel(2); }
void GameManager::Pushtoelepanel3() { enterPanel(3); }
void GameManager::Pushtoelepanel4() { enterPanel(4); }

void GameManager::openPink(int floor) {
    ElevatorFloor f = elevatorFloor(floor);
    f.mask->get<engine::Animation>()->play(f.doorClip);
    hide(f.opener);
}

void GameManager::Pushopenpink1() { openPink(1); }
void GameManager::Pushopenpink2() { openPink(2); }
void GameManager::Pushopenpink3() { openPink(3); }
void GameManager::Pushopenpink4() { openPink(4); }

// --- the rides ---

// The car moves at once and the starting panel shakes for a second under its hidden back
// control; the destination's panel takes its place when the second is over. The car's buttons
// wait for that: a second ride started meanwhile would leave two cars and two panels.
void GameManager::ride(int from, int to, const char* clip, std::initializer_list<engine::SceneObject*> openers,
                       bool elevFirst) {
    if (riding) return;
    riding = true;
    ElevatorFloor start = elevatorFloor(from);
    if (elevFirst) play(Elev);
    hide(start.car);
    show(elevatorFloor(to).car);
    show(start.shake);
    start.shake->get<engine::Animation>()->play(clip);
    show(openers);
    hide(start.back);
    if (!elevFirst) play(Elev);
    startRoutine(coroutineShake(from, to));
}

engine::Routine GameManager::coroutineShake(int from, int to) {
    co_await engine::wait(1.0);
    ElevatorFloor start = elevatorFloor(from);
    hide(start.shake);
    show(start.back);
    hide(start.panel);
    show(elevatorFloor(to).panel);
    riding = false;
}

// The shake between the living and bed floors tells what has been laid on the buttons.
const char* GameManager::livingBedShake() const {
    if (has("Gotsetparty")) return "shakeparty";
    if (has("Gotsetlunch")) return "shakeAnima";
    return "shakeAnim";
}

void GameManager::Pushbedbtn() { ride(1, 2, livingBedShake(), {openpink2, openpink1}, true); }
void GameManager::Pushlivingbtn() { ride(2, 1, livingBedShake(), {openpink2, openpink1}, true); }
void GameManager::Pushbedbtn2() { ride(3, 2, "shakeAnima", {openpink3, openpink2, openpink1}, true); }
void GameManager::Pushlivingbtn2() { ride(3, 1, "shakeAnima", {openpink3, openpink2, openpink1}, true); }
void GameManager::Pushlunchtimebtn() {
    if (layBirthday()) return;
    ride(1, 3, "shakeAnima", {openpink3, openpink2, openpink1}, false);
}
void GameManager::Pushlunchtimebtn2() {
    if (layBirthday()) return;
    ride(2, 3, "shakeAnima", {openpink3, openpink2, openpink1}, false);
}
// The lunch floor's own lunch button only takes the birthday item.
void GameManager::Pushlunchtimebtn3() { layBirthday(); }
void GameManager::Pushpartybtn1() { ride(1, 4, "shakeparty", {openpink4, openpink2, openpink1}, false); }
void GameManager::Pushpartybtn2() { ride(2, 4, "shakeparty", {openpink4, openpink2, openpink1}, false); }
void GameManager::Pushpartybtn3() { ride(3, 4, "shakeparty", {openpink4, openpink2, openpink1}, false); }
void GameManager::Pushlivingbtn4() { ride(4, 1, "shakeAnim4", {openpink4, openpink2, openpink1}, false); }
void GameManager::Pushbedbtn4() { ride(4, 2, "shakeAnim4", {openpink4, openpink2, openpink1}, false); }
// The birthday item takes the lunch buttons off the other panels for good; the party floor
// keeps one, so that a lunch floor left unfinished can still be reached.
void GameManager::Pushlunchtimebtn4() { ride(4, 3, "shakeAnim4", {openpink4, openpink3, openpink2, openpink1}, false); }

// --- the lunch and the birthday laid on the buttons ---

// The birthday item held on any lunch button turns all three into party buttons.
bool GameManager::layBirthday() {
    if (!holding(birthdaytoggle, birthday_item)) return false;
    show({partybtn1, partybtn2, partybtn3});
    hide(birthday_item);
    hide({lunchtimebtn1, lunchtimebtn2, lunchtimebtn3});
    // the cars' small panels follow their close-ups
    hide({miclunch1, miclunch2, miclunch3});
    show({micparty1, micparty2, micparty3});
    play(Click);
    setKey("Gotsetparty");
    return true;
}

// Either place takes the lunch; both go, and the three lunch buttons come up.
void GameManager::laySetLunch() {
    if (!holding(lunchtoggle, lunch_item)) return;
    hide({lunch_item, setlunch1, setlunch2});
    show({lunchtimebtn1, lunchtimebtn2, lunchtimebtn3, miclunch1, miclunch2, miclunch3});
    play(Click);
    setKey("Gotsetlunch");
}

void GameManager::Pushsetlunch1() { laySetLunch(); }
void GameManager::Pushsetlunch2() { laySetLunch(); }

// --- the start-up ---

namespace {

// A leaf is shut when it stands at its shut place across (the door's clip keeps its height).
bool shut(const engine::SceneObject* leaf, engine::Vec2 place) {
    return std::abs(leaf->localPosition().x - place.x) < 0.5f;
}

// Puts a clip at its last frame, as if it had played to the end.
void finish(engine::SceneObject* animated, const char* clip) {
    const auto& clips = animated->get<engine::Animation>()->clips;
    auto it = clips.find(clip);
    if (it == clips.end()) {
        engine::logError(std::string("the elevator's clip '") + clip + "' is missing on '" + animated->name() + "'");
        return;
    }
    engine::Animation::sample(it->second, it->second.length);
}

}  // namespace

// No ride's second survives the app's end: the shakes go, the back controls come back, and a
// panel left over the car of another floor gives way to that car's own panel, as the ride's
// end would have done. Pink doors stopped part way finish opening. A called car stands
// arrived with its doors ready for the tap, and a car door saved open is drawn open (one cut
// short is shut again, its way in not yet up, and opens on the next tap).
void GameManager::restoreElevator() {
    if (has("Gotelevator")) show(openpink1);
    engine::SceneObject* car = nullptr;
    bool panelShown = false;
    for (int f = 1; f <= 4; ++f) {
        ElevatorFloor floor = elevatorFloor(f);
        hide(floor.shake);
        show(floor.back);
        if (floor.car->activeSelf() && (!car || floor.panel->activeSelf())) car = floor.car;
        panelShown = panelShown || floor.panel->activeSelf();
    }
    for (int f = 1; f <= 4; ++f) {
        ElevatorFloor floor = elevatorFloor(f);
        if (car && floor.car != car) hide(floor.car);
        if (car && panelShown) floor.panel->setActive(floor.car == car);
        // Pink doors stopped part way open finish opening; shut ones keep their opener.
        if (!shut(floor.left, kLeftLeafShut) || !shut(floor.right, kRightLeafShut))
            finish(floor.mask, floor.doorClip);
        else if (has("Gotelevator"))
            show(floor.opener);
    }
    if (has("Gotelevator")) {
        show({elebtncover, elevatormini});
        hide(chocolate_item);
        if (elevatorAnim->activeSelf()) finish(elevatorAnim, "elevatorAnim");
    }
    if (Roomelewall_toRoomelevator->activeSelf()) finish(elevatorAnim2, "eledoorAnim");
}

}  // namespace game
