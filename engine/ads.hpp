#pragma once
// The advertising SDK as the game's placements use it: initialisation, interstitial and
// rewarded full-screen ads loaded with a keyword set, and an anchored adaptive banner.
// Every callback is delivered on the main thread (the SDK's worker hands them to the
// engine's main-thread queue, which is drained once per frame).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AdError {
    std::string message;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

// A loaded full-screen ad. Shown at most once; after closing (or failing to open) it is used up.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool canShowAd() const = 0;
    virtual void destroy() = 0;

    std::function<void()> onAdFullScreenContentOpened;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void()> onAdFullScreenContentClosed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    virtual void show(std::function<void(const Reward&)> onReward) = 0;
};

enum class Orientation { Portrait, Landscape };
enum class AdPosition { Bottom, Top };

struct AdSize {
    int width = 0;   // density-independent pixels
    int height = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // The completion gets the ad, or null and an error.
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) = 0;
    virtual void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                              std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) = 0;
    // The anchored adaptive banner size for an orientation at a width (-1: the full screen width).
    virtual AdSize anchoredAdaptiveBannerSize(Orientation orientation, int width) = 0;
    virtual Orientation currentOrientation() const = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
};

}  // namespace engine
