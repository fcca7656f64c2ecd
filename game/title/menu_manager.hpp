#pragma once
// The game's menu: the way back to the title screen, and the same four links as there.
#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class GoogleAds2;
class LinkOpener;

class MenuManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "MenuManager";
    static void describe(engine::Describe<MenuManager>& d);

    GoogleAds2* bannerads = nullptr;
    LinkOpener* links = nullptr;

    void PushbackBtn();
    void PushwebBtn();
    void PushprivacyBtn();
    void Pushmore();
    void PushIG();
};

}  // namespace game
