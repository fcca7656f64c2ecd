// The hint panel: opening and closing it, leafing through its two sets of pages and lifting
// the covers. Nothing here plays a sound or writes a progress key. The panel's whole state
// is the state of its objects (the page on screen, the covers gone, the front layer), so
// closing the panel and opening it again finds everything as the player left it.
#include <array>
#include <cstddef>
#include <span>

#include "engine/object.hpp"
#include "game/core/game_manager.hpp"

namespace game {
namespace {

using engine::SceneObject;

std::array<SceneObject*, 27> firstSet(const GameManager& g) {
    return {g.hint1,  g.hint2,  g.hint3,  g.hint4,  g.hint5,  g.hint6,  g.hint7,  g.hint8,  g.hint9,
            g.hint10, g.hint11, g.hint12, g.hint13, g.hint14, g.hint15, g.hint16, g.hint17, g.hint18,
            g.hint19, g.hint20, g.hint21, g.hint22, g.hint23, g.hint24, g.hint25, g.hint26, g.hint27};
}

std::array<SceneObject*, 6> secondSet(const GameManager& g) {
    return {g.sechint1, g.sechint2, g.sechint3, g.sechint4, g.sechint5, g.sechint6};
}

// Brings page k (counted from 1) of a set on screen. The forward control of page k-1 and the
// back control of page k+1 both lead here, so both neighbours go, whichever side the player
// came from; the first and the last page have one neighbour only, and nothing wraps round.
void turnTo(std::span<SceneObject* const> pages, std::size_t k) {
    if (k > 1) pages[k - 2]->hide();
    pages[k - 1]->show();
    if (k < pages.size()) pages[k]->hide();
}

}  // namespace

// The button opens the panel whether or not an ad has been watched: until then the front
// layer lies over the pages and offers the ad.
void GameManager::PushhintBtn() { show(hintPanel); }
void GameManager::Pushhintclose() { hide(hintPanel); }

void GameManager::Pushtohint1() { turnTo(firstSet(*this), 1); }
void GameManager::Pushtohint2() { turnTo(firstSet(*this), 2); }
void GameManager::Pushtohint3() { turnTo(firstSet(*this), 3); }
void GameManager::Pushtohint4() { turnTo(firstSet(*this), 4); }
void GameManager::Pushtohint5() { turnTo(firstSet(*this), 5); }
void GameManager::Pushtohint6() { turnTo(firstSet(*this), 6); }
void GameManager::Pushtohint7() { turnTo(firstSet(*this), 7); }
void GameManager::Pushtohint8() { turnTo(firstSet(*this), 8); }
void GameManager::Pushtohint9() { turnTo(firstSet(*this), 9); }
void GameManager::Pushtohint10() { turnTo(firstSet(*this), 10); }
void GameManager::Pushtohint11() { turnTo(firstSet(*this), 11); }
void GameManager::Pushtohint12() { turnTo(firstSet(*this), 12); }
void GameManager::Pushtohint13() { turnTo(firstSet(*this), 13); }
void GameManager::Pushtohint14() { turnTo(firstSet(*this), 14); }
void GameManager::Pushtohint15() { turnTo(firstSet(*this), 15); }
void GameManager::Pushtohint16() { turnTo(firstSet(*this), 16); }
void GameManager::Pushtohint17() { turnTo(firstSet(*this), 17); }
void GameManager::Pushtohint18() { turnTo(firstSet(*this), 18); }
void GameManager::Pushtohint19() { turnTo(firstSet(*this), 19); }
void GameManager::Pushtohint20() { turnTo(firstSet(*this), 20); }
void GameManager::Pushtohint21() { turnTo(firstSet(*this), 21); }
void GameManager::Pushtohint22() { turnTo(firstSet(*this), 22); }
void GameManager::Pushtohint23() { turnTo(firstSet(*this), 23); }
void GameManager::Pushtohint24() { turnTo(firstSet(*this), 24); }
void GameManager::Pushtohint25() { turnTo(firstSet(*this), 25); }
void GameManager::Pushtohint26() { turnTo(firstSet(*this), 26); }
void GameManager::Pushtohint27() { turnTo(firstSet(*this), 27); }

void GameManager::Pushtosechint1() { turnTo(secondSet(*this), 1); }
void GameManager::Pushtoschint2() { turnTo(secondSet(*this), 2); }
void GameManager::Pushtosechint3() { turnTo(secondSet(*this), 3); }
void GameManager::Pushtosechint4() { turnTo(secondSet(*this), 4); }
void GameManager::Pushtosechint5() { turnTo(secondSet(*this), 5); }
void GameManager::Pushtosechint6() { turnTo(secondSet(*this), 6); }

// Playing the pink record puts the second set in place of the first; the first set's pages
// stay one tab away, each on the page last read there. Every start shows the second set again.
void GameManager::Pushtofirsthints() {
    hide(hintp2);
    show(hintp1);
}

void GameManager::Pushtosecrethints() {
    hide(hintp1);
    show(hintp2);
}

// A cover, once lifted, stays off for the rest of the visit: nothing lays it back.
void GameManager::PushCv1() { hide(cv1); }
void GameManager::PushCv2() { hide(cv2); }
void GameManager::PushCv3() { hide(cv3); }
void GameManager::PushCv4() { hide(cv4); }
void GameManager::PushCv5() { hide(cv5); }
void GameManager::PushCv6() { hide(cv6); }
void GameManager::PushCv7() { hide(cv7); }
void GameManager::PushCv8() { hide(cv8); }
void GameManager::PushCv9() { hide(cv9); }
void GameManager::PushCv10() { hide(cv10); }
void GameManager::PushCv11() { hide(cv11); }
void GameManager::PushCv12() { hide(cv12); }
void GameManager::PushCv13() { hide(cv13); }
void GameManager::PushCv14() { hide(cv14); }
void GameManager::PushCv15() { hide(cv15); }
void GameManager::PushCv16() { hide(cv16); }
void GameManager::PushCv17() { hide(cv17); }
void GameManager::PushCv18() { hide(cv18); }
void GameManager::PushCv19() { hide(cv19); }
void GameManager::PushCv20() { hide(cv20); }
void GameManager::PushCv21() { hide(cv21); }
void GameManager::PushCv22() { hide(cv22); }
void GameManager::PushCv23() { hide(cv23); }
void GameManager::PushCv24() { hide(cv24); }
void GameManager::PushCv25() { hide(cv25); }
void GameManager::PushCv26() { hide(cv26); }

void GameManager::PushCv3sec() { hide(seccv3); }
void GameManager::PushCv4sec() { hide(seccv4); }
void GameManager::PushCv5sec() { hide(seccv5); }
void GameManager::PushCv6sec() { hide(seccv6); }

void GameManager::restoreSecondHintSet() {
    if (!has("Gotplayrecord")) return;
    show({hinttop, secretpanel});
    hide(hintp1);
    show(hintp2);
}

}  // namespace game
