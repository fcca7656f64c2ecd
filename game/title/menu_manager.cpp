#include "game/title/menu_manager.hpp"

#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "game/ads/google_ads2.hpp"
#include "game/core/settings.hpp"

namespace game {

// The scene switch happens after this returns, so the save and the banner's end still see
// the game scene as the player left it.
void MenuManager::PushbackBtn() {
    engine().requestScene("TitleScene");
    engine().saveNow();
    bannerads->BannerDestroy();
}

void MenuManager::PushwebBtn() { engine().device().openURL(settings().webSite); }
void MenuManager::PushprivacyBtn() { engine().device().openURL(settings().privacyPolicy); }
void MenuManager::Pushmore() { engine().device().openURL(settings().developerPage); }
void MenuManager::PushIG() { engine().device().openURL(settings().socialPage); }

void MenuManager::describe(engine::Describe<MenuManager>& d) {
    BIND_FIELD(d, bannerads);
    BIND_HANDLER(d, PushbackBtn);
    BIND_HANDLER(d, PushwebBtn);
    BIND_HANDLER(d, PushprivacyBtn);
    BIND_HANDLER(d, Pushmore);
    BIND_HANDLER(d, PushIG);
}

}  // namespace game

using game::MenuManager;
REGISTER_COMPONENT(MenuManager)
