#pragma once
// The banner placement of the game scene: an anchored adaptive banner across the bottom of
// the screen, requested at every start of the scene and replaced on each further request.
#include <memory>

#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "game/ads/callback_guard.hpp"

namespace game {

class GoogleAds2 : public engine::Component {
public:
    static constexpr const char* kTypeName = "GoogleAds2";
    static void describe(engine::Describe<GoogleAds2>& d);

    // The banner of the last request; after BannerDestroy it stays here, destroyed.
    std::shared_ptr<engine::BannerView> bannerView;

    void start() override;
    void RequestBanner();
    void BannerStart();
    void BannerDestroy();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const engine::AdError& error);

private:
    CallbackGuard guard_;
};

}  // namespace game
