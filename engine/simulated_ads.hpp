#pragma once
// A stand-in ad network for the desktop game, the headless harness and the tests. It acts
// like a mobile ad network seen through the SDK: requests go to a worker thread, which
// settles them by the current mode and hands the answer back through the engine's
// main-thread queue no sooner than `latency` game seconds after the request. A shown
// full-screen ad is an overlay in engine.overlay() that swallows every tap until its close
// button is pressed; a loaded banner is an object at the bottom (or top) of the canvas.
//
// Like a phone, it answers "no internet" while the device reports no reachability,
// whatever the mode. Call it from the main thread only; every callback runs there too.
//
// Lifetime: construct it after the engine and destroy it before. Ads and banners it handed
// out may outlive it; loads asked for through a banner after that are dropped. Callbacks
// keep coming after the scene that asked for them has unloaded, as with a real SDK, so a
// placement must not capture pointers its scene owns without a guard.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.hpp"
#include "engine/components.hpp"

namespace engine {

class Engine;
class SceneObject;

enum class AdMode {
    Fill,       // every request is served
    NoFill,     // the network answers, but has no ad for us
    LoadError,  // the network answers with an internal error
    ShowError,  // ads load, but fail when shown
    Offline,    // requests never reach the network
};

// "fill", "nofill", "loaderror", "showerror", "offline".
std::optional<AdMode> parseAdMode(std::string_view name);
std::string_view adModeName(AdMode mode);

// The error texts the network reports, so that tests can tell the cases apart.
namespace ad_errors {
inline constexpr const char* kOffline = "Network error: no internet connection";
inline constexpr const char* kNoFill = "No fill";
inline constexpr const char* kInternal = "Internal error: the ad server sent an invalid response";
inline constexpr const char* kNoAdUnit = "Invalid request: the ad unit ID is empty";
inline constexpr const char* kShowFailed = "The ad could not be presented: its media failed to play";
inline constexpr const char* kAlreadyShown = "The ad has already been shown";
inline constexpr const char* kAnotherOnScreen = "Another full-screen ad is already on screen";
}  // namespace ad_errors

enum class AdFormat { Interstitial, Rewarded, Banner };

// A request as the network received it, for tests that check what the game asked for.
struct AdRequestRecord {
    AdFormat format;
    std::string adUnitId;
    std::vector<std::string> keywords;
};

namespace detail {
struct AdNetworkCore;
struct BannerSlot;
}  // namespace detail

class SimulatedAdNetwork : public AdsSdk {
public:
    explicit SimulatedAdNetwork(Engine& engine);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Both apply to requests made from now on; one already on its way keeps what it had.
    void setMode(AdMode mode);
    AdMode mode() const;
    void setLatency(double gameSeconds);
    double latency() const;

    // Blocks until the worker has nothing in flight, so that every answer waits in the
    // main-thread queue. Called before each frame, it makes a run repeatable: an answer
    // then arrives in the first frame that reaches its due time, however busy the machine.
    void sync();

    // Every load request received, oldest first (banners included).
    const std::vector<AdRequestRecord>& requests() const;

    // The player backs out of the full-screen ad on screen with the system's back gesture:
    // it closes at once, and a reward not yet earned is lost. False when none is on screen.
    bool dismissFullScreenAd();

    void initialize(std::function<void()> onComplete) override;
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) override;
    void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) override;
    // Portrait: the full width is 360 dp and the banner about 15% of its width tall
    // (54 dp), never under 50 or over 90 dp. Landscape: 640 dp wide, about 8% (51 dp),
    // between 32 and 90 dp. A width of 0 or less means the full width.
    AdSize anchoredAdaptiveBannerSize(Orientation orientation, int width) override;
    Orientation currentOrientation() const override { return Orientation::Portrait; }
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

private:
    std::shared_ptr<detail::AdNetworkCore> core_;
    std::shared_ptr<detail::BannerSlot> bannerSlot_;
};

// Drives a shown full-screen ad: counts game time, pays the reward when its time comes,
// and shows the close button once the ad may be closed.
class AdOverlayTimer : public Component {
public:
    static constexpr const char* kTypeName = "AdOverlayTimer";
    static void describe(Describe<AdOverlayTimer>&) {}

    double closeAfter = 3;
    bool rewarded = false;           // the countdown is to the reward, paid as the close button appears
    std::function<void()> onReward;
    Text* countdown = nullptr;
    SceneObject* closeButton = nullptr;

    void update() override;
    // Brings the countdown text, the reward and the close button in line with the time so far.
    void refresh();
    double elapsed() const { return elapsed_; }

private:
    double elapsed_ = 0;
    bool done_ = false;
};

// Canvas units per density-independent pixel: a portrait phone is 360 dp across.
inline constexpr float kUnitsPerDp = kCanvasWidth / 360.f;

}  // namespace engine
