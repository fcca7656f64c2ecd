#pragma once
// The interstitial placement of the title scene: it starts the ad SDK, keeps one
// interstitial loaded and shows it when the title screen starts or continues a game.
#include <memory>
#include <optional>

#include "engine/ads.hpp"
#include "engine/reflect.hpp"
#include "game/ads/full_screen_placement.hpp"

namespace game {

class GoogleAds1 : public FullScreenPlacement<engine::InterstitialAd> {
public:
    static constexpr const char* kTypeName = "GoogleAds1";
    static void describe(engine::Describe<GoogleAds1>& d);
    GoogleAds1();

    std::shared_ptr<engine::InterstitialAd> interstitialAd;

    void start() override;
    void LoadInterstitialAd();
    void OnInterstitialAdLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error);
    // Returns at once, whether an ad goes on screen or not.
    void ShowInterstitial();

private:
    std::shared_ptr<engine::InterstitialAd>& heldAd() override { return interstitialAd; }
    void loadAd() override { LoadInterstitialAd(); }
};

}  // namespace game
