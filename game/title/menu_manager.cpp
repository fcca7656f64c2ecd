#include "game/title/menu_manager.hpp"

#include "engine/engine.hpp"
#include "game/ads/google_ads2.hpp"
#include "game/core/settings.hpp"
#include "game/title/link_opener.hpp"

namespace game {

// The scene switch happens after this returns, so the save and the banner's end still see
// the game scene as the player left it.
void MenuManager::PushbackBtn() {
    engine().requestScene("TitleScene");
    engine().saveNow();
    bannerads->BannerDestroy();
}

void MenuManager::PushwebBtn() { links->open(settings().webSite); }
void MenuManager::PushprivacyBtn() { links->open(settings().privacyPolicy); }
void MenuManager::Pushmore() { links->open(settings().developerPage); }
void MenuManager::PushIG() { links->open(settings().socialPage); }

void MenuManager::describe(engine::Describe<MenuManager>& d) {
    BIND_FIELD(d, bannerads);
    BIND_FIELD(d, links);
    BIND_HANDLER(d, PushbackBtn);
    BIND_HANDLER(d, PushwebBtn);
    BIND_HANDLER(d, PushprivacyBtn);
    BIND_HANDLER(d, Pushmore);
    BIND_HANDLER(d, PushIG);
}

}  // namespace game

using game::MenuManager;
REGISTER_COMPONENT(MenuManager)
