#include "game/title/title_manager2.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/save_store.hpp"
#include "game/ads/google_ads1.hpp"
#include "game/core/settings.hpp"
#include "game/title/link_opener.hpp"

namespace game {
namespace {

constexpr const char* kGameScene = "MAPLEATTIC";
constexpr float kFullBar = 100;
constexpr double kLoadingSeconds = 6;
// The interstitial is asked for this long before the game scene loads.
constexpr double kAdBeforeLoad = 0.5;

}  // namespace

std::string loadingText(float loadValue) {
    return "LOADING... " + std::to_string(static_cast<long long>(std::floor(loadValue))) + "%";
}

bool TitleManager2::has(const char* key) const { return engine().save().keyExists(key); }

void TitleManager2::start() {
    if (has("Gotbirthday")) birthmes->show();
    if (has("Gotgamestart")) Contbutton->show();
}

// Runs from the first frame, also while the text is hidden, so the text is right the
// moment it appears.
void TitleManager2::update() {
    LoadValue = std::floor(Slider_sl->value());
    Load_text->text = loadingText(LoadValue);
}

// A save is never overwritten without the player's say-so.
void TitleManager2::PushStartButton() {
    if (has("Gotgamestart")) {
        AttentionPanel->show();
        return;
    }
    engine().startRoutine(StartButton());
}

void TitleManager2::PushYesbtn() {
    engine().startRoutine(StartButton());
    AttentionPanel->hide();
}

void TitleManager2::PushAttentionclose() { AttentionPanel->hide(); }

void TitleManager2::PushContinueButton() { engine().startRoutine(ContinueButton()); }

void TitleManager2::beginLoading() {
    Slider_ob->show();
    Load_text_ob->show();
    engine().tweenSlider(*Slider_sl, kFullBar, kLoadingSeconds);
}

// The save goes only now, after the ad was asked for and just before the new game loads.
engine::Routine TitleManager2::StartButton() {
    beginLoading();
    co_await engine::wait(kLoadingSeconds - kAdBeforeLoad);
    interstitial_ads->ShowInterstitial();
    co_await engine::wait(kAdBeforeLoad);
    if (has("Gotgamestart")) engine().save().deleteFile();
    engine().requestScene(kGameScene);
}

engine::Routine TitleManager2::ContinueButton() {
    beginLoading();
    co_await engine::wait(kLoadingSeconds - kAdBeforeLoad);
    interstitial_ads->ShowInterstitial();
    co_await engine::wait(kAdBeforeLoad);
    if (has("Gotgamestart") || has("Gotmenu") || has("Gotopening")) engine().requestScene(kGameScene);
}

// A link the device cannot open leaves the title screen as it was, but for a short notice.
void TitleManager2::PushwebBtn() { links->open(settings().webSite); }
void TitleManager2::PushprivacyBtn() { links->open(settings().privacyPolicy); }
void TitleManager2::PushappBtn() { links->open(settings().developerPage); }
void TitleManager2::PushIG() { links->open(settings().socialPage); }

void TitleManager2::describe(engine::Describe<TitleManager2>& d) {
    BIND_FIELD(d, Slider_ob);
    BIND_FIELD(d, Load_text_ob);
    BIND_FIELD(d, links);
    BIND_FIELD(d, Load_text);
    BIND_FIELD(d, Slider_sl);
    BIND_FIELD(d, interstitial_ads);
    BIND_FIELD(d, Contbutton);
    BIND_FIELD(d, AttentionPanel);
    BIND_FIELD(d, birthmes);
    // Listed so that tests and the QA harness can read it; the scene leaves it out.
    BIND_FIELD(d, LoadValue);
    BIND_HANDLER(d, PushStartButton);
    BIND_HANDLER(d, PushYesbtn);
    BIND_HANDLER(d, PushAttentionclose);
    BIND_HANDLER(d, PushContinueButton);
    BIND_HANDLER(d, PushwebBtn);
    BIND_HANDLER(d, PushprivacyBtn);
    BIND_HANDLER(d, PushappBtn);
    BIND_HANDLER(d, PushIG);
}

}  // namespace game

using game::TitleManager2;
REGISTER_COMPONENT(TitleManager2)
