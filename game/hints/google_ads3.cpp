/*
 * Runs the rewarded ad from request to reward on top of FullScreenPlacement. LoadRewardedAd sends
 * the result to OnRewardedAdLoaded, which hands it to the base to settle; ShowReward then shows
 * the held ad, and its reward callback reaches GetReward, which opens the hints.
 */
#include "game/hints/google_ads3.hpp"

#include "engine/log.hpp"
#include "game/core/settings.hpp"

namespace game {
namespace {

constexpr PlacementLines kLines{
    .loadStarted = "リワード 読み込み開始",
    .loaded = "リワード 読み込み完了",
    .loadFailed = "リワード 読み込み失敗",
    .notReady = "リワード広告読み込み未完了",
    .opened = "リワード 表示完了",
    .showFailed = "リワード 表示失敗",
    .reloading = "リワード 再読み込み",
    .closed = "リワード 表示閉じる",
};

constexpr AdKeywords kKeywords{{"ゲーム", "脱出ゲーム"}, {"game", "room escape games"}};

}  // namespace

GoogleAds3::GoogleAds3() : FullScreenPlacement(kLines, kKeywords) {}

// The SDK was started by the title scene's interstitial placement, which every way into
// the game scene passes through.
void GoogleAds3::start() { begin(settings().rewardedAdUnit); }

void GoogleAds3::LoadRewardedAd() {
    requestLoad(&engine::AdsSdk::loadRewarded,
                [this](auto ad, auto error) { OnRewardedAdLoaded(std::move(ad), std::move(error)); });
}

void GoogleAds3::OnRewardedAdLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
    settle(std::move(ad), error);
}

void GoogleAds3::ShowReward() {
    // rewardedAd is dereferenced without a check of its own, so readyToShow() has to come first.
    if (readyToShow()) rewardedAd->show(guarded([this](const engine::Reward& reward) { GetReward(reward); }));
}

void GoogleAds3::GetReward(const engine::Reward&) {
    hintPanel->show();
    // GameManager's open and close handlers touch only hintPanel, so hinttop stays hidden when the
    // panel is reopened.
    hinttop->hide();
    engine::logInfo("報酬獲得！");
}

void GoogleAds3::describe(engine::Describe<GoogleAds3>& d) {
    BIND_FIELD(d, hintPanel);
    BIND_FIELD(d, hinttop);
    BIND_HANDLER(d, ShowReward);
}

}  // namespace game

using game::GoogleAds3;
REGISTER_COMPONENT(GoogleAds3)
