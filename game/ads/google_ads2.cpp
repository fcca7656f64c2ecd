#include "game/ads/google_ads2.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/core/settings.hpp"

namespace game {
namespace {

// What the SDK takes for "the full width of the screen".
constexpr int kFullScreenWidth = -1;

}  // namespace

void GoogleAds2::start() { RequestBanner(); }

void GoogleAds2::RequestBanner() {
    if (bannerView) bannerView->destroy();
    engine::AdsSdk& ads = engine().ads();
    // Worked out on each request, so a turned screen gets a banner that fits it.
    engine::AdSize size = ads.anchoredAdaptiveBannerSize(ads.currentOrientation(), kFullScreenWidth);
    bannerView = ads.createBanner(settings().bannerAdUnit, size, engine::AdPosition::Bottom);
    bannerView->onBannerAdLoaded = guard_.wrap([this] { OnBannerAdLoaded(); });
    bannerView->onBannerAdLoadFailed = guard_.wrap([this](const engine::AdError& e) { OnBannerAdLoadFailed(e); });
    bannerView->loadAd(engine::AdRequest{});
}

void GoogleAds2::BannerStart() { RequestBanner(); }

void GoogleAds2::BannerDestroy() {
    if (bannerView) bannerView->destroy();
}

void GoogleAds2::OnBannerAdLoaded() { engine::logInfo("バナー表示完了"); }

// Only logged: the game goes on without a banner, and the next entry into the scene asks again.
void GoogleAds2::OnBannerAdLoadFailed(const engine::AdError& error) { engine::logInfo("バナー読み込み失敗" + error.message); }

void GoogleAds2::describe(engine::Describe<GoogleAds2>& d) {
    BIND_HANDLER(d, BannerStart);
    BIND_HANDLER(d, BannerDestroy);
}

}  // namespace game

using game::GoogleAds2;
REGISTER_COMPONENT(GoogleAds2)
