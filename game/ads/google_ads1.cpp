/*
 * Runs the shared full-screen ad cycle for interstitials with its own log lines and keywords:
 * start() requests the first ad through begin(), and settle() puts the answer in interstitialAd
 * for ShowInterstitial().
 */
#include "game/ads/google_ads1.hpp"

#include "game/core/settings.hpp"

namespace game {
namespace {

constexpr PlacementLines kLines{
    .loadStarted = "インタースティシャル 読み込み開始",
    .loaded = "インタースティシャル 読み込み完了",
    .loadFailed = "インタースティシャル 読み込み失敗",
    .notReady = "インタースティシャル 読み込み未完了",
    .opened = "インタースティシャル 表示完了",
    .showFailed = "インタースティシャル 表示失敗",
    .reloading = "インタースティシャル 再読み込み",
    .closed = "インタースティシャル 表示閉じる",
};

constexpr AdKeywords kKeywords{{"ゲーム", "モバイルゲーム"}, {"game", "mobile games"}};

}  // namespace

GoogleAds1::GoogleAds1() : FullScreenPlacement(kLines, kKeywords) {}

void GoogleAds1::start() {
    // Every start of the title scene starts the SDK again; nothing waits for it to finish.
    engine().ads().initialize([] {});
    begin(settings().interstitialAdUnit);
}

void GoogleAds1::LoadInterstitialAd() {
    // The lambda holds a bare this, which is sound because requestLoad() wraps it in the guard.
    requestLoad(&engine::AdsSdk::loadInterstitial,
                [this](auto ad, auto error) { OnInterstitialAdLoaded(std::move(ad), std::move(error)); });
}

void GoogleAds1::OnInterstitialAdLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
    // A null ad without an error counts as a failed load too.
    settle(std::move(ad), error);
}

void GoogleAds1::ShowInterstitial() {
    // The ad stays held after show(); its closed or failed callback destroys it and loads the
    // next.
    if (readyToShow()) interstitialAd->show();
}

void GoogleAds1::describe(engine::Describe<GoogleAds1>& d) {
    BIND_HANDLER(d, ShowInterstitial);
}

}  // namespace game

using game::GoogleAds1;
REGISTER_COMPONENT(GoogleAds1)
