// The first wall of the living room, and the ring of the four walls it belongs to: the two
// lamps, the letter, the door that never opens, and the wall's completion.
#include "engine/components.hpp"
#include "game/core/game_manager.hpp"

namespace game {

// The four walls form a ring: each wall's arrows lead to its two neighbours, so each way in
// hides the two walls it can be tapped from.
void GameManager::Pushtoroom1() { go(Room1, {Room2, Room4}); }
void GameManager::Pushtoroom2() { go(Room2, {Room1, Room3}); }
void GameManager::Pushtoroom3() { go(Room3, {Room4, Room2}); }
void GameManager::Pushtoroom4() { go(Room4, {Room1, Room3}); }

void GameManager::Pushtohang1() { go(Roomhang1, {Room1}); }
void GameManager::Pushtohang2() { go(Roomhang2, {Room1}); }
void GameManager::Pushtohang3() { go(Roomhang3, {Room1}); }
void GameManager::Pushtohang4() { go(Roomhang4, {Room1}); }
void GameManager::Pushtolamp1() { go(Roomlamp1, {Room1}); }
void GameManager::Pushtolamp2() { go(Roomlamp2, {Room1}); }

// One back arrow for all six close-ups of the first wall.
void GameManager::PushBacktoroom1() {
    go(Room1, {Roomlamp2, Roomlamp1, Roomhang1, Roomhang2, Roomhang3, Roomhang4});
}

// Lamp 1 runs off, blue, green, pink, purple, yellow and back to off; only the step into
// purple leaves lamppurpset true, so the flag tells the last step, not the picture.
void GameManager::Pushlamp1btn1() {
    show({lamp1blue, lamp1bluemini});
    hide(lamp1btn1);
    show(lamp1btnA);
    play(Click);
    lamppurpset = false;
}

void GameManager::Pushlamp1btnA() {
    hide({lamp1blue, lamp1bluemini, lamp1btnA});
    show({lamp1grn, lamp1grnmini, lamp1btnB});
    play(Click);
    lamppurpset = false;
}

void GameManager::Pushlamp1btnB() {
    hide({lamp1grn, lamp1grnmini, lamp1btnB});
    show({lamp1pink, lamp1pinkmini, lamp1btnC});
    play(Click);
    lamppurpset = false;
}

void GameManager::Pushlamp1btnC() {
    hide({lamp1pink, lamp1pinkmini, lamp1btnC});
    show({lamp1purp, lamp1purpmini, lamp1btnD});
    lamppurpset = true;
    play(Click);
    // The wall is solved when the other lamp and all four hangers are set too.
    if (lampgrnset && lipset && handset && earset && eyeset) completeWall();
}

void GameManager::Pushlamp1btnD() {
    hide({lamp1purp, lamp1purpmini, lamp1btnD});
    show({lamp1yellow, lamp1yellowmini, lamp1btnE});
    play(Click);
    lamppurpset = false;
}

void GameManager::Pushlamp1btnE() {
    hide({lamp1yellow, lamp1yellowmini, lamp1btnE});
    show(lamp1btn1);
    play(Click);
    lamppurpset = false;
}

// Lamp 2 runs the same cycle; its set colour is green. Its off-state button was named after
// lamp 1 and is kept so, but it switches lamp 2 only.
void GameManager::Pushlamp1btn2() {
    show({lamp2blue, lamp2bluemini});
    hide(lamp2btn2);
    show(lamp2btnA);
    play(Click);
    lampgrnset = false;
}

void GameManager::Pushlamp2btnA() {
    hide({lamp2blue, lamp2bluemini, lamp2btnA});
    show({lamp2grn, lamp2grnmini, lamp2btnB});
    lampgrnset = true;
    play(Click);
    if (lamppurpset && lipset && handset && earset && eyeset) completeWall();
}

void GameManager::Pushlamp2btnB() {
    hide({lamp2grn, lamp2grnmini, lamp2btnB});
    show({lamp2pink, lamp2pinkmini, lamp2btnC});
    play(Click);
    lampgrnset = false;
}

void GameManager::Pushlamp2btnC() {
    hide({lamp2pink, lamp2pinkmini, lamp2btnC});
    show({lamp2purp, lamp2purpmini, lamp2btnD});
    play(Click);
    lampgrnset = false;
}

void GameManager::Pushlamp2btnD() {
    hide({lamp2purp, lamp2purpmini, lamp2btnD});
    show({lamp2yellow, lamp2yellowmini, lamp2btnE});
    play(Click);
    lampgrnset = false;
}

void GameManager::Pushlamp2btnE() {
    hide({lamp2yellow, lamp2yellowmini, lamp2btnE});
    show(lamp2btn2);
    play(Click);
    lampgrnset = false;
}

// The floor glows for two seconds; the wall's garland and the chocolate stay.
engine::Routine GameManager::coroutineFloor() {
    co_await engine::wait(2.0);
    hide(floorAnim);
}

void GameManager::Pushletter() {
    show(letterBig);
    play(Paper);
}

// The item bar's close button puts the letter away as well.
void GameManager::Pushletterclose() { hide(letterBig); }

// The door out of the house stays shut for good.
void GameManager::Doorlock() { play(Locked); }

}  // namespace game
