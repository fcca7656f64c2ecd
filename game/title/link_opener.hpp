#pragma once
// The maker's four links open in the device's browser. Where the device has no browser it can
// open, a tap that did nothing would look broken, so a short notice says so and goes again
// after a few seconds. One on the title screen, one in the game's menu.
#include <string>

#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"

namespace game {

class LinkOpener : public engine::Component {
public:
    static constexpr const char* kTypeName = "LinkOpener";
    static void describe(engine::Describe<LinkOpener>& d);
    static constexpr float kNoticeSeconds = 3;

    // "No web browser can be opened here", over the links.
    engine::SceneObject* noBrowser = nullptr;

    void open(const std::string& url);

private:
    engine::Routine hideNotice(int shown);
    int shown_ = 0;  // which showing of the notice the latest tap started
};

}  // namespace game
