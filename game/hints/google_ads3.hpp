#pragma once
// The rewarded placement of the game scene: it keeps one rewarded ad loaded, shows it from
// the hint panel's ad control, and the reward opens the panel with its front layer gone.
#include <memory>
#include <optional>

#include "engine/ads.hpp"
#include "engine/reflect.hpp"
#include "game/ads/full_screen_placement.hpp"

namespace game {

class GoogleAds3 : public FullScreenPlacement<engine::RewardedAd> {
public:
    static constexpr const char* kTypeName = "GoogleAds3";
    static void describe(engine::Describe<GoogleAds3>& d);
    GoogleAds3();

    std::shared_ptr<engine::RewardedAd> rewardedAd;
    // The same objects as GameManager's bindings of these names.
    engine::SceneObject* hintPanel = nullptr;
    engine::SceneObject* hinttop = nullptr;

    void start() override;
    void LoadRewardedAd();
    void OnRewardedAdLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error);
    void ShowReward();
    // The reward's type and amount do not matter: any reward opens the hints.
    void GetReward(const engine::Reward& reward);

private:
    std::shared_ptr<engine::RewardedAd>& heldAd() override { return rewardedAd; }
    void loadAd() override { LoadRewardedAd(); }
};

}  // namespace game
