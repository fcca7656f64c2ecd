#include "game/title/link_opener.hpp"

#include "engine/device.hpp"
#include "engine/engine.hpp"

namespace game {

void LinkOpener::open(const std::string& url) {
    if (engine().device().openURL(url)) return;
    noBrowser->show();
    engine().startRoutine(hideNotice(++shown_));
}

// A second failed tap while the notice shows keeps it up for its own full time.
engine::Routine LinkOpener::hideNotice(int shown) {
    co_await engine::wait(kNoticeSeconds);
    if (shown == shown_) noBrowser->hide();
}

void LinkOpener::describe(engine::Describe<LinkOpener>& d) { BIND_FIELD(d, noBrowser); }

}  // namespace game

using game::LinkOpener;
REGISTER_COMPONENT(LinkOpener)
