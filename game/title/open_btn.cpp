#include "game/title/open_btn.hpp"

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/save_store.hpp"

namespace game {
namespace {

constexpr const char* kSeen = "Gotopening";

}  // namespace

void OpenBtn::start() {
    openPanel->show();
    bool seen = engine().save().keyExists(kSeen);
    engine::logInfo(seen ? "true" : "false");
    if (seen) openPanel->hide();
}

void OpenBtn::PushopenBtn() {
    openBtn->hide();
    openBtn2->show();
    open1->get<engine::Image>()->color = {0, 0, 0, 0};
    open2->show();
}

// Tapping twice starts two sequences; both end the same way.
void OpenBtn::PushopenBtn2() {
    open3->show();
    open3->get<engine::Animation>()->play("palmcircle");
    Opentext->hide();
    engine().startRoutine(coroutineA());
}

// The key is set only at the end: leaving the game during the wait ends this sequence with
// the scene, so the opening shows again next time.
engine::Routine OpenBtn::coroutineA() {
    co_await engine::wait(2);
    openPanel->hide();
    engine().save().setKey(kSeen);
}

void OpenBtn::describe(engine::Describe<OpenBtn>& d) {
    BIND_FIELD(d, openPanel);
    BIND_FIELD(d, Opentext);
    BIND_FIELD(d, openBtn);
    BIND_FIELD(d, openBtn2);
    BIND_FIELD(d, open1);
    BIND_FIELD(d, open2);
    BIND_FIELD(d, open3);
    BIND_HANDLER(d, PushopenBtn);
    BIND_HANDLER(d, PushopenBtn2);
}

}  // namespace game

using game::OpenBtn;
REGISTER_COMPONENT(OpenBtn)
