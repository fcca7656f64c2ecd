// The three ad placements on the simulated network, on a scene built in code: what they ask
// the network for, the load, show and reload cycle with its log lines, the reward, the banner
// replaced on each request, and callbacks that arrive after the scene has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/simulated_ads.hpp"
#include "game/ads/google_ads1.hpp"
#include "game/ads/google_ads2.hpp"
#include "game/core/settings.hpp"
#include "game/hints/google_ads3.hpp"
#include "tests/engine/engine_fixture.hpp"

using enginetest::addObject;
using engine::AdFormat;
using engine::AdMode;

namespace {

// Drives the three ad placements through loading, showing, closing and reloading against a
// simulated network, and judges them by their log lines, the requests the network recorded and the
// objects in the engine's overlay. A test calls start() to choose the network's mode and load the
// scene, then run() to let loads and callbacks happen frame by frame. The component pointers are
// set by the scene's builder, so they are usable only after start() and while that scene is
// loaded.
constexpr double kFrame = 1.0 / 60;

class Placements : public testing::Test {
protected:
    Placements() {
        fx.engine().setAds(ads);
        fx.defineScene("Ads", [this](engine::Scene& s) {
            interstitial = engine::addComponent<game::GoogleAds1>(*addObject(s.root(), "Interstitial"));
            banner = engine::addComponent<game::GoogleAds2>(*addObject(s.root(), "Banner"));
            rewarded = engine::addComponent<game::GoogleAds3>(*addObject(s.root(), "Rewarded"));
            // The panel starts hidden, but its child is active in itself. That is why the reward
            // tests look at activeSelf() of each: the child reads as active even under a hidden
            // panel.
            rewarded->hintPanel = addObject(s.root(), "hintPanel", false);
            rewarded->hinttop = addObject(*rewarded->hintPanel, "hinttop");
        });
        fx.defineScene("Elsewhere", [](engine::Scene&) {});
    }

    void start(AdMode mode = AdMode::Fill) {
        // The mode has to be set before the scene loads, because the placements make their first
        // requests during start().
        ads.setMode(mode);
        ASSERT_TRUE(fx.engine().loadSceneNow("Ads"));
        run(0);
    }
    // Frames of 1/60 s (at least one); the network settles what is in flight before each.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.6 s is 36 frames even if the division lands
        // just below 36. run(0) still plays one frame.
        int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
        for (int i = 0; i < frames; ++i) {
            ads.sync();
            fx.engine().frame(kFrame);
        }
    }
    std::vector<engine::AdRequestRecord> requestsOf(AdFormat format) const {
        std::vector<engine::AdRequestRecord> out;
        for (const auto& r : ads.requests())
            if (r.format == format) out.push_back(r);
        return out;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines()) out.push_back(l.text);
        return out;
    }
    // Matches whole lines only, so a line that ends in an error text must be asked for with that
    // text.
    int count(const std::string& line) const {
        auto all = lines();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    std::size_t fullScreenAdsOnScreen() {
        std::size_t n = 0;
        // The search may still return objects already marked as destroyed; these are not counted.
        for (auto* o : fx.engine().overlay().findAll("AdOverlay")) n += !o->destroyed();
        return n;
    }

    // Declared first and so destroyed last: the capture is there for the whole life of the engine
    // and the network.
    engine::LogCapture log;
    enginetest::EngineFixture fx;
    engine::SimulatedAdNetwork ads{fx.engine()};  // after the engine, so it goes first
    game::GoogleAds1* interstitial = nullptr;
    game::GoogleAds2* banner = nullptr;
    game::GoogleAds3* rewarded = nullptr;
};

// --- what the placements ask for ---

struct Asked {
    const char* language;
    AdFormat format;
    std::vector<std::string> keywords;
};

class Keywords : public Placements, public testing::WithParamInterface<Asked> {};

TEST_P(Keywords, FollowTheSystemLanguage) {
    // Set before start(), since the keywords go out with the first requests.
    fx.device_.language = GetParam().language;
    start();
    auto asked = requestsOf(GetParam().format);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].keywords, GetParam().keywords);
}

// The region does not matter, as "ja-JP" gets the same words as "ja". Languages other than
// Japanese fall back to the English words, and banners send none in any language.
INSTANTIATE_TEST_SUITE_P(Ads, Keywords, testing::Values(
    Asked{"ja", AdFormat::Interstitial, {"ゲーム", "モバイルゲーム"}},
    Asked{"en", AdFormat::Interstitial, {"game", "mobile games"}},
    Asked{"fr", AdFormat::Interstitial, {"game", "mobile games"}},
    Asked{"ja", AdFormat::Rewarded, {"ゲーム", "脱出ゲーム"}},
    Asked{"ja-JP", AdFormat::Rewarded, {"ゲーム", "脱出ゲーム"}},
    Asked{"de", AdFormat::Rewarded, {"game", "room escape games"}},
    Asked{"ja", AdFormat::Banner, {}},
    Asked{"en", AdFormat::Banner, {}}));

TEST_F(Placements, AskForTheAdUnitsOfTheSettings) {
    start();
    EXPECT_EQ(requestsOf(AdFormat::Interstitial).at(0).adUnitId, game::settings().interstitialAdUnit);
    EXPECT_EQ(requestsOf(AdFormat::Banner).at(0).adUnitId, game::settings().bannerAdUnit);
    EXPECT_EQ(requestsOf(AdFormat::Rewarded).at(0).adUnitId, game::settings().rewardedAdUnit);
    EXPECT_EQ(interstitial->adUnitId, game::settings().interstitialAdUnit);
}

// --- failed loads ---

struct FailedLoad {
    AdMode mode;
    const char* error;
};

class FailedLoads : public Placements, public testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoads, AreLoggedAsErrorsWithTheErrorTextAndNeverRetried) {
    start(GetParam().mode);
    // Ten seconds leave room for a retry, which would show up as a second request below.
    run(10);
    for (const char* prefix : {"インタースティシャル 読み込み失敗", "リワード 読み込み失敗"}) {
        std::string wanted = std::string(prefix) + GetParam().error;
        // Kept in a local so that the iterators, and the entry read through one of them, stay
        // valid.
        auto logged = log.lines();
        auto it = std::find_if(logged.begin(), logged.end(), [&](const auto& l) { return l.text == wanted; });
        ASSERT_NE(it, logged.end()) << wanted;
        EXPECT_EQ(it->level, engine::LogLevel::Error);
    }
    EXPECT_EQ(requestsOf(AdFormat::Interstitial).size(), 1u);
    EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 1u);
    // The banner's failure is only news, not an error.
    EXPECT_EQ(count(std::string("バナー読み込み失敗") + GetParam().error), 1);
    // From here a new request would be filled. Showing must still report that nothing is loaded,
    // which proves that neither placement asked again on its own.
    ads.setMode(AdMode::Fill);
    run(5);
    interstitial->ShowInterstitial();
    rewarded->ShowReward();
    EXPECT_EQ(count("インタースティシャル 読み込み未完了"), 1);
    EXPECT_EQ(count("リワード広告読み込み未完了"), 1);
    EXPECT_EQ(fullScreenAdsOnScreen(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ads, FailedLoads, testing::Values(
    FailedLoad{AdMode::NoFill, engine::ad_errors::kNoFill}, FailedLoad{AdMode::LoadError, engine::ad_errors::kInternal},
    FailedLoad{AdMode::Offline, engine::ad_errors::kOffline}));

// --- the full-screen cycle ---

TEST_F(Placements, AnInterstitialIsShownOncePerLoad) {
    start();
    run(0.6);
    EXPECT_EQ(count("インタースティシャル 読み込み完了"), 1);
    interstitial->ShowInterstitial();
    // No frame passes between the two calls: the first uses up the loaded ad, so the second
    // already finds none and only logs that.
    interstitial->ShowInterstitial();
    run(0);
    EXPECT_EQ(count("インタースティシャル 表示完了"), 1);
    EXPECT_EQ(count("インタースティシャル 読み込み未完了"), 1);
    EXPECT_EQ(fullScreenAdsOnScreen(), 1u);
}

TEST_F(Placements, AClosedAdIsDroppedAndUntilTheReloadCompletesNoneCanBeShown) {
    start();
    run(0.6);
    interstitial->ShowInterstitial();
    run(1);
    ASSERT_TRUE(ads.dismissFullScreenAd());
    run(0);
    auto logged = lines();
    auto closed = std::find(logged.begin(), logged.end(), "インタースティシャル 表示閉じる");
    ASSERT_NE(closed, logged.end());
    // Guards the dereference that follows: the reload line must come directly after the closing
    // line, with nothing logged between.
    ASSERT_NE(closed + 1, logged.end());
    EXPECT_EQ(*(closed + 1), "インタースティシャル 再読み込み");
    // The closed ad is let go at once, so the pointer stays null until the reload completes 0.6 s
    // later.
    EXPECT_EQ(interstitial->interstitialAd, nullptr);
    interstitial->ShowInterstitial();
    EXPECT_EQ(count("インタースティシャル 読み込み未完了"), 1);
    run(0.6);
    EXPECT_EQ(count("インタースティシャル 読み込み完了"), 2);
    interstitial->ShowInterstitial();
    run(0);
    EXPECT_EQ(count("インタースティシャル 表示完了"), 2);
}

TEST_F(Placements, AnAdThatFailsToOpenIsReplacedByAFreshLoad) {
    // In this mode loading succeeds and only showing fails, so the placement gets as far as having
    // an ad to open.
    start(AdMode::ShowError);
    run(0.6);
    interstitial->ShowInterstitial();
    run(0);
    EXPECT_EQ(count(std::string("インタースティシャル 表示失敗") + engine::ad_errors::kShowFailed), 1);
    EXPECT_EQ(count("インタースティシャル 再読み込み"), 1);
    // One request from the start and one from the reload after the failure.
    EXPECT_EQ(requestsOf(AdFormat::Interstitial).size(), 2u);
    EXPECT_EQ(fullScreenAdsOnScreen(), 0u);
}

// --- the reward ---

TEST_F(Placements, TheRewardOpensTheHintPanelWithoutItsFrontLayer) {
    start();
    run(0.6);
    rewarded->ShowReward();
    // The two runs bracket the reward at five seconds of showing: nothing has changed at 4.9 s,
    // and by 5.1 s the panel is open and its front layer hidden, with the ad still on screen.
    run(4.9);
    EXPECT_FALSE(rewarded->hintPanel->activeSelf());
    EXPECT_TRUE(rewarded->hinttop->activeSelf());
    run(0.2);
    EXPECT_TRUE(rewarded->hintPanel->activeSelf());
    EXPECT_FALSE(rewarded->hinttop->activeSelf());
    EXPECT_EQ(count("報酬獲得！"), 1);
    ads.dismissFullScreenAd();
    // Closing after the reward starts a reload as well, and 0.6 s is enough for it to finish.
    run(0.6);
    EXPECT_EQ(count("リワード 表示閉じる"), 1);
    EXPECT_EQ(count("リワード 読み込み完了"), 2);
}

TEST_F(Placements, ClosingTheRewardedAdBeforeTheRewardLeavesTheFrontLayerAndReloads) {
    start();
    run(0.6);
    // The panel is already open here, so the front layer is really covering it and has to stay
    // when no reward is earned.
    rewarded->hintPanel->show();
    rewarded->ShowReward();
    run(2);
    ASSERT_TRUE(ads.dismissFullScreenAd());
    // Two seconds shown plus these six pass the five-second mark, so a reward still counting down
    // after the close would be caught.
    run(6);
    EXPECT_TRUE(rewarded->hinttop->activeSelf());
    EXPECT_EQ(count("報酬獲得！"), 0);
    EXPECT_EQ(count("リワード 表示閉じる"), 1);
    EXPECT_EQ(count("リワード 再読み込み"), 1);
    EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 2u);
}

TEST_F(Placements, CallbacksAfterTheSceneHasGoneDoNothing) {
    start();
    run(0.6);
    interstitial->ShowInterstitial();
    fx.engine().requestScene("Elsewhere");
    run(0.5);
    ASSERT_EQ(fullScreenAdsOnScreen(), 1u);  // the interstitial outlives the title scene
    // Empties the log so that whatever appears afterwards can only come from the callbacks of the
    // closing ad. The interstitial pointer must not be used from here on, as its scene is gone.
    log.clear();
    ASSERT_TRUE(ads.dismissFullScreenAd());
    run(1);
    EXPECT_EQ(lines(), std::vector<std::string>{});
    // Still only the first request: closing the ad did not start a reload for a placement that no
    // longer exists.
    EXPECT_EQ(requestsOf(AdFormat::Interstitial).size(), 1u);
}

// --- the banner ---

TEST_F(Placements, EachBannerRequestReplacesTheBannerBefore) {
    start();
    run(0.6);
    // Holds on to the old banner, because BannerStart() puts a new one in the field. The old one
    // is destroyed within that call, before any frame runs.
    auto first = banner->bannerView;
    banner->BannerStart();
    EXPECT_TRUE(first->destroyed());
    run(0.6);
    EXPECT_EQ(fx.engine().overlay().findAll("AdBanner").size(), 1u);
    EXPECT_EQ(count("バナー表示完了"), 2);
    banner->BannerDestroy();
    run(0);
    EXPECT_TRUE(fx.engine().overlay().findAll("AdBanner").empty());
    // Destroying the banner removes it from the overlay but leaves the field set, so a null check
    // on bannerView does not tell whether a banner is showing.
    EXPECT_NE(banner->bannerView, nullptr);
}

}  // namespace
