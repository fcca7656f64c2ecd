// The simulated ad network: load results by mode, latency in game time, the full-screen
// overlay (taps, countdown, reward, close), banners, and every callback on the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/components.hpp"
#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/simulated_ads.hpp"

using namespace engine;

namespace {

// The length of one step in seconds. Timings in the tests are multiples of it: 0.2 s is 12 frames.
constexpr double kFrame = 1.0 / 60;
const std::string kUnit = "test-unit";

// Every scene is one full-screen button, so that a tap the overlay fails to take shows up.
std::unique_ptr<Scene> buttonScene(Engine& engine, const std::string& name, int& sceneTaps) {
    // Serves as the scene factory for any name. The listener keeps a reference to the counter, so
    // sceneTaps must outlive the scene, and taps go on adding up when a second scene is built.
    auto scene = std::make_unique<Scene>(&engine, name);
    SceneObject* o = scene->root().addChild(std::make_unique<SceneObject>(scene.get(), "SceneButton"));
    o->setSize({kCanvasWidth, kCanvasHeight});
    addComponent<Image>(*o);
    addComponent<Button>(*o)->onClick.addListener([&sceneTaps] { ++sceneTaps; });
    return scene;
}

class SimulatedAdsTest : public ::testing::Test {
protected:
    // The body runs after all members are built, including those declared further down, so engine
    // and ads are ready here. The network is set before the first scene loads.
    SimulatedAdsTest() {
        engine.setAds(ads);
        engine.loadSceneNow("Room");
    }

    // Game time passes frame by frame; the worker is caught up first, as in the harness.
    void run(double seconds) {
        // Rounded because the division may land just below a whole number, and cutting it off
        // would lose a frame: 2.9 s gives 174 frames.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            // Waiting for the worker before each frame makes results depend on game time alone,
            // not on how fast the other thread happens to be.
            ads.sync();
            engine.frame(kFrame);
        }
    }

    // Runs until done() holds, for at most `limit` seconds; the game time it took.
    double runUntil(const std::function<bool()>& done, double limit = 10) {
        // done() is asked before each frame, so a condition that already holds costs no time.
        // Reaching the limit ends the loop without a failure; the caller has to check its own
        // condition.
        double start = engine.time();
        while (!done() && engine.time() - start < limit) run(kFrame);
        return engine.time() - start;
    }

    // Wraps a callback so that the thread it ran on is recorded.
    std::function<void()> onMain(std::function<void()> fn = [] {}) {
        // Takes fn by value, so the wrapper can be stored and called after onMain() has returned.
        // With the default argument it only records the thread.
        return [this, fn] {
            callbackThreads.push_back(std::this_thread::get_id());
            fn();
        };
    }

    // An empty list passes, so that a callback came at all needs its own assertion.
    void expectAllOnMainThread() const {
        for (auto id : callbackThreads) EXPECT_EQ(id, mainThread);
    }

    // The outcome of one load. done tells "no answer yet" from an answer that carries no ad.
    template <class Ad>
    struct Loaded {
        std::shared_ptr<Ad> ad;
        std::optional<AdError> error;
        bool done = false;
    };

    // Starts a load through `start` and runs frames until its completion has come.
    template <class Ad>
    using Done = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;
    // Hands `start` a completion that fills in r, then runs frames until it has been called. If no
    // answer comes within runUntil()'s 10 s, done is still false in the result, which is why
    // callers assert on it or on the ad.
    template <class Ad>
    Loaded<Ad> awaitLoad(const std::function<void(Done<Ad>)>& start) {
        Loaded<Ad> r;
        start([this, &r](std::shared_ptr<Ad> ad, std::optional<AdError> e) {
            // onMain() makes the recorder and the second pair of parentheses calls it at once; the
            // completion takes arguments, which onMain() cannot wrap.
            onMain()();
            r = {ad, e, true};
        });
        runUntil([&] { return r.done; });
        return r;
    }

    // The ad type has to be spelled out, because it cannot be deduced from a lambda passed as a
    // std::function.
    Loaded<InterstitialAd> loadInterstitial(const std::string& unit = kUnit) {
        return awaitLoad<InterstitialAd>([&](auto done) { ads.loadInterstitial(unit, {{"game", "mobile games"}}, done); });
    }

    Loaded<RewardedAd> loadRewarded(const std::string& unit = kUnit) {
        return awaitLoad<RewardedAd>([&](auto done) { ads.loadRewarded(unit, {{"game", "room escape games"}}, done); });
    }

    // Notifications of one full-screen ad, in the order they came.
    std::string events;
    // All notifications go into the one string, so a single comparison checks which came, how
    // often and in what order. Call it before show() to catch the opening.
    void watch(FullScreenAd& ad) {
        ad.onAdFullScreenContentOpened = onMain([this] { events += "opened;"; });
        ad.onAdFullScreenContentClosed = onMain([this] { events += "closed;"; });
        ad.onAdFullScreenContentFailed = [this](const AdError& e) {
            onMain()();
            events += "failed:" + e.message + ";";
        };
    }

    // An overlay object that is still there and on screen.
    SceneObject* shown(const char* name) {
        // A name may still be found for an object that is marked destroyed or switched off, so
        // both are passed over. Tests that need the object gone altogether ask overlay().find()
        // instead.
        for (SceneObject* o : engine.overlay().findAll(name))
            if (!o->destroyed() && o->activeInHierarchy()) return o;
        return nullptr;
    }

    void tapOn(const char* name) {
        SceneObject* o = shown(name);
        // Leaves only this helper when it fails; the calling test goes on.
        ASSERT_NE(o, nullptr) << name << " is not on screen";
        engine.tap(o->position());
        // One frame lets the tap take effect, so callers can check the result straight away.
        run(kFrame);
    }

    // The order of these members matters: each is built after those it uses and destroyed before
    // them. ads refers to engine, and engine points to device and audio and builds scenes that
    // count into sceneTaps.
    ScriptedDevice device;
    SilentAudio audio;
    int sceneTaps = 0;
    Engine engine{Services{&device, &audio, nullptr, nullptr},
                  [this](Engine& e, const std::string& name) { return buttonScene(e, name, sceneTaps); }};
    SimulatedAdNetwork ads{engine};
    // Taken while the fixture is built, on the thread that also runs the test body and its frames.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> callbackThreads;
};

}  // namespace

TEST(AdModeTest, NamesParseAndRoundTrip) {
    struct Case {
        const char* name;
        std::optional<AdMode> mode;
    } cases[] = {
        {"fill", AdMode::Fill},           {"nofill", AdMode::NoFill}, {"loaderror", AdMode::LoadError},
        {"showerror", AdMode::ShowError}, {"offline", AdMode::Offline}, {"Fill", std::nullopt},
        {"", std::nullopt},               {"no fill", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names must match exactly: "Fill" with a capital and "no fill" with a space give no mode.
        EXPECT_EQ(parseAdMode(c.name), c.mode);
        if (c.mode) {
            EXPECT_EQ(adModeName(*c.mode), c.name);
        }
    }
}

// Each row loads one interstitial and one rewarded ad under the same conditions and expects the
// same answer from both. ShowError counts as a good load, since it fails only at show(). A device
// without a network gives the offline error even in Fill mode.
TEST_F(SimulatedAdsTest, FullScreenLoadsAnswerByModeReachabilityAndAdUnit) {
    struct Case {
        const char* label;
        AdMode mode;
        Reachability reach;
        std::string unit;
        const char* error;  // null: an ad that can be shown
    } cases[] = {
        {"fill", AdMode::Fill, Reachability::ViaLocalAreaNetwork, kUnit, nullptr},
        {"fill on mobile data", AdMode::Fill, Reachability::ViaCarrierDataNetwork, kUnit, nullptr},
        {"show error loads", AdMode::ShowError, Reachability::ViaLocalAreaNetwork, kUnit, nullptr},
        {"no fill", AdMode::NoFill, Reachability::ViaLocalAreaNetwork, kUnit, ad_errors::kNoFill},
        {"load error", AdMode::LoadError, Reachability::ViaLocalAreaNetwork, kUnit, ad_errors::kInternal},
        {"offline", AdMode::Offline, Reachability::ViaLocalAreaNetwork, kUnit, ad_errors::kOffline},
        {"fill, device offline", AdMode::Fill, Reachability::NotReachable, kUnit, ad_errors::kOffline},
        {"no ad unit", AdMode::Fill, Reachability::ViaLocalAreaNetwork, "", ad_errors::kNoAdUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Mode and reachability must be set before the loads below, since a request already on its
        // way keeps the mode it was made with.
        ads.setMode(c.mode);
        device.reachability = c.reach;
        auto interstitial = loadInterstitial(c.unit);
        auto rewarded = loadRewarded(c.unit);
        // Checked before the error, so that a load that never answered is not taken for one that
        // failed.
        ASSERT_TRUE(interstitial.done && rewarded.done);
        if (c.error) {
            EXPECT_EQ(interstitial.ad, nullptr);
            EXPECT_EQ(rewarded.ad, nullptr);
            ASSERT_TRUE(interstitial.error && rewarded.error);
            EXPECT_EQ(interstitial.error->message, c.error);
            EXPECT_EQ(rewarded.error->message, c.error);
        } else {
            ASSERT_TRUE(interstitial.ad && rewarded.ad);
            EXPECT_FALSE(interstitial.error || rewarded.error);
            EXPECT_TRUE(interstitial.ad->canShowAd());
            EXPECT_TRUE(rewarded.ad->canShowAd());
        }
    }
    expectAllOnMainThread();
}

TEST_F(SimulatedAdsTest, RequestsAreRecordedWithTheirKeywords) {
    loadInterstitial();
    loadRewarded();
    // No frame runs between this call and the checks, so the request must be recorded by the call
    // itself and not when its answer comes. The banner is not kept either, and its request still
    // counts.
    ads.createBanner(kUnit, {}, AdPosition::Bottom)->loadAd({});
    ASSERT_EQ(ads.requests().size(), 3u);
    EXPECT_EQ(ads.requests()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(ads.requests()[0].keywords, (std::vector<std::string>{"game", "mobile games"}));
    EXPECT_EQ(ads.requests()[1].format, AdFormat::Rewarded);
    EXPECT_EQ(ads.requests()[1].keywords, (std::vector<std::string>{"game", "room escape games"}));
    EXPECT_EQ(ads.requests()[2].format, AdFormat::Banner);
    EXPECT_TRUE(ads.requests()[2].keywords.empty());
    EXPECT_EQ(ads.requests()[2].adUnitId, kUnit);
}

// The bounds leave room for whole frames: with a latency of 0.5 s the answer may come no earlier
// than 0.5 s and is still accepted just after 0.533 s, two frames later.
TEST_F(SimulatedAdsTest, AnswersWaitForTheLatencyInGameTime) {
    for (double latency : {0.0, 0.5, 2.0}) {
        SCOPED_TRACE(latency);
        ads.setLatency(latency);
        bool initialised = false, loaded = false;
        double asked = engine.time();
        ads.initialize(onMain([&] { initialised = true; }));
        ads.loadInterstitial(kUnit, {}, [&](auto, auto) { loaded = true; });
        // The worker has answered; the answers still wait for game time to pass.
        ads.sync();
        while (!loaded) {
            // Both were asked for at the same moment with the same latency, so they must be
            // answered within the same frame.
            EXPECT_EQ(initialised, loaded);
            EXPECT_LE(engine.time() - asked, latency + 2 * kFrame);
            run(kFrame);
            if (loaded) {
                // The small margin covers rounding in the sum of many frame lengths.
                EXPECT_GE(engine.time() - asked, latency - 1e-6);
            }
            // Ends the loop if the answer never comes; without it the test would hang.
            ASSERT_LT(engine.time() - asked, latency + 1);
        }
        EXPECT_TRUE(initialised);
    }
    expectAllOnMainThread();
}

TEST_F(SimulatedAdsTest, AChangeOfModeLeavesARequestOnItsWayAlone) {
    Loaded<InterstitialAd> r;
    ads.loadInterstitial(kUnit, {}, [&](auto ad, auto e) { r = {ad, e, true}; });
    ads.setMode(AdMode::NoFill);
    // Both changes come after the request. If they reached it, there would be no ad, or it would
    // take 5 s and break the limit of 1 s below.
    ads.setLatency(5);
    double took = runUntil([&] { return r.done; });
    EXPECT_NE(r.ad, nullptr);
    EXPECT_LT(took, 1);
}

// The close button must be missing at about 2.93 s and present at about 3.13 s, counting the
// frames run before each check, so the countdown has to end between the two.
TEST_F(SimulatedAdsTest, InterstitialTakesEveryTapUntilClosedAfterItsCountdown) {
    auto loaded = loadInterstitial();
    ASSERT_NE(loaded.ad, nullptr);
    watch(*loaded.ad);
    loaded.ad->show();
    // True before any frame has run: show() itself uses the ad up, while the opened notification
    // needs the next frame.
    EXPECT_FALSE(loaded.ad->canShowAd());
    run(kFrame);
    EXPECT_EQ(events, "opened;");

    // The origin is the middle of the canvas, where the scene's button lies under the overlay.
    HitResult hit = engine.hitTest({0, 0});
    ASSERT_NE(hit.target, nullptr);
    EXPECT_EQ(hit.target->name(), "AdOverlay");
    tapOn("AdOverlay");
    EXPECT_EQ(sceneTaps, 0);

    run(2.9);
    EXPECT_EQ(shown("AdCloseButton"), nullptr);
    // Less than a tenth of a second is left, yet the text says 1 s, because the remaining time is
    // rounded up.
    EXPECT_NE(shown("AdCountdown")->get<Text>()->text.find("1 s"), std::string::npos);
    run(0.2);
    ASSERT_NE(shown("AdCloseButton"), nullptr);
    // target is the topmost object hit, clickable the button that would get the tap. The
    // full-screen overlay must not take the taps meant for its own close button.
    EXPECT_EQ(engine.hitTest(shown("AdCloseButton")->position()).clickable, shown("AdCloseButton")->get<Button>());

    tapOn("AdCloseButton");
    EXPECT_EQ(events, "opened;closed;");
    EXPECT_EQ(engine.overlay().find("AdOverlay"), nullptr);
    // Taps at the same point as before; with the overlay gone it reaches the scene.
    engine.tap({0, 0});
    run(kFrame);
    EXPECT_EQ(sceneTaps, 1);
    expectAllOnMainThread();
}

TEST_F(SimulatedAdsTest, RewardedPaysAtFiveSecondsThenOffersClose) {
    auto loaded = loadRewarded();
    ASSERT_NE(loaded.ad, nullptr);
    watch(*loaded.ad);
    std::vector<Reward> rewards;
    loaded.ad->show([&](const Reward& r) {
        onMain()();
        rewards.push_back(r);
    });
    // 294 frames, just short of the fifth second. The next 12 bring it to 5.1 s, when the reward
    // must have come exactly once.
    run(4.9);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(shown("AdCloseButton"), nullptr);
    EXPECT_EQ(shown("AdCountdown")->get<Text>()->text, "Reward in 1 s");

    run(0.2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "coins");
    ASSERT_NE(shown("AdCloseButton"), nullptr);
    EXPECT_EQ(shown("AdCountdown")->get<Text>()->text, "Reward earned: you can close the ad");

    // The ad stays up until it is closed, and neither waiting nor closing pays a second time.
    run(3);
    tapOn("AdCloseButton");
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(events, "opened;closed;");
    expectAllOnMainThread();
}

TEST_F(SimulatedAdsTest, BackingOutOfARewardedAdEarlyClosesItWithoutReward) {
    auto loaded = loadRewarded();
    watch(*loaded.ad);
    bool paid = false;
    loaded.ad->show([&](const Reward&) { paid = true; });
    run(2);
    EXPECT_TRUE(ads.dismissFullScreenAd());
    // Runs to 8 s in all, well past the moment at which the reward would have been paid.
    run(6);
    EXPECT_FALSE(paid);
    EXPECT_EQ(events, "opened;closed;");
    EXPECT_EQ(shown("AdOverlay"), nullptr);
    // The result tells whether there was an ad to take down; the first call has already done so.
    EXPECT_FALSE(ads.dismissFullScreenAd());
}

TEST_F(SimulatedAdsTest, ShowFailuresAreReportedAndUseTheAdUp) {
    // Lives outside the loop because the third case fills it from within its lambda and shows that
    // ad while the one under test is refused.
    std::shared_ptr<InterstitialAd> other;
    struct Case {
        const char* label;
        AdMode mode;
        // Brings about the state in which the second step, show(), has to fail. It runs before the
        // notifications are watched.
        std::function<void(InterstitialAd&)> before;
        const char* error;
    } cases[] = {
        {"show error", AdMode::ShowError, [](InterstitialAd&) {}, ad_errors::kShowFailed},
        {"shown twice", AdMode::Fill, [](InterstitialAd& ad) { ad.show(); }, ad_errors::kAlreadyShown},
        {"another ad on screen", AdMode::Fill,
         [&](InterstitialAd&) {
             other = loadInterstitial().ad;
             other->show();
         },
         ad_errors::kAnotherOnScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ads.setMode(c.mode);
        auto loaded = loadInterstitial();
        ASSERT_NE(loaded.ad, nullptr);
        c.before(*loaded.ad);
        run(kFrame);
        // Cleared and watched only now, after a frame has delivered what `before` set off, so the
        // first show() of the "shown twice" case leaves no trace in the log.
        events.clear();
        watch(*loaded.ad);
        loaded.ad->show();
        // A failed show() uses the ad up just as a successful one does.
        EXPECT_FALSE(loaded.ad->canShowAd());
        run(kFrame);
        EXPECT_EQ(events, std::string("failed:") + c.error + ";");
        // None in the show error case and one in the other two; a refused ad must not put up a
        // second overlay.
        EXPECT_LE(engine.overlay().findAll("AdOverlay").size(), 1u);
        // Takes down the ad that `before` left on screen, or the next case would meet it. In the
        // show error case there is none and the call changes nothing.
        ads.dismissFullScreenAd();
        run(kFrame);
    }
    expectAllOnMainThread();
}

TEST_F(SimulatedAdsTest, DestroyingAShownAdTakesItDownSilently) {
    auto loaded = loadRewarded();
    watch(*loaded.ad);
    bool paid = false;
    loaded.ad->show([&](const Reward&) { paid = true; });
    // Comes before any frame has run, so even the opened notification that show() had under way
    // must be dropped.
    loaded.ad->destroy();
    run(6);
    EXPECT_EQ(events, "");
    EXPECT_FALSE(paid);
    EXPECT_EQ(engine.overlay().find("AdOverlay"), nullptr);
    EXPECT_FALSE(loaded.ad->canShowAd());
}

TEST_F(SimulatedAdsTest, TheAdStaysUpAcrossASceneSwitchAndOutlivesItsHolder) {
    auto loaded = loadInterstitial();
    watch(*loaded.ad);
    loaded.ad->show();
    // The test lets go of its pointer while the ad is on screen. The ad and its handlers must
    // survive that, as the closed notification below shows.
    loaded.ad.reset();  // the placement that showed it went with its scene
    // Only asks for the switch; the frame after it carries it out. The same factory builds the new
    // scene, so its button counts into sceneTaps too.
    engine.requestScene("Game");
    run(kFrame);
    ASSERT_EQ(engine.scene()->name(), "Game");
    ASSERT_NE(shown("AdOverlay"), nullptr);
    tapOn("AdOverlay");
    EXPECT_EQ(sceneTaps, 0);
    run(3);
    tapOn("AdCloseButton");
    EXPECT_EQ(events, "opened;closed;");
    EXPECT_EQ(shown("AdOverlay"), nullptr);
}

// A width of -1 or 0 means the full width of the screen. Height is no fixed share of width: 54 is
// 15 percent of 360, but that share would make 48 of 320 and 120 of 800, where 50 and 90 are
// expected.
TEST_F(SimulatedAdsTest, AdaptiveBannerSizeFollowsOrientationAndWidth) {
    struct Case {
        Orientation orientation;
        int width;
        AdSize expected;
    } cases[] = {
        {Orientation::Portrait, -1, {360, 54}},  {Orientation::Portrait, 0, {360, 54}},
        {Orientation::Portrait, 320, {320, 50}}, {Orientation::Portrait, 800, {800, 90}},
        {Orientation::Landscape, -1, {640, 51}}, {Orientation::Landscape, 300, {300, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        AdSize s = ads.anchoredAdaptiveBannerSize(c.orientation, c.width);
        EXPECT_EQ(s.width, c.expected.width);
        EXPECT_EQ(s.height, c.expected.height);
    }
    EXPECT_EQ(ads.currentOrientation(), Orientation::Portrait);
}

namespace {

// The handlers keep a pointer to this object, so it must stay where it is for as long as the
// banner may call them.
struct BannerEvents {
    std::string log;
    void watch(BannerView& b) {
        b.onBannerAdLoaded = [this] { log += "loaded;"; };
        b.onBannerAdLoadFailed = [this](const AdError& e) { log += "failed:" + e.message + ";"; };
    }
};

}  // namespace

// A banner has no show step of its own, so ShowError behaves like Fill: it loads and appears.
TEST_F(SimulatedAdsTest, BannerLoadsByModeAndSitsAtTheBottom) {
    struct Case {
        AdMode mode;
        const char* error;
    } cases[] = {{AdMode::Fill, nullptr}, {AdMode::ShowError, nullptr}, {AdMode::NoFill, ad_errors::kNoFill},
                 {AdMode::LoadError, ad_errors::kInternal}, {AdMode::Offline, ad_errors::kOffline}};
    for (const Case& c : cases) {
        SCOPED_TRACE(adModeName(c.mode));
        ads.setMode(c.mode);
        AdSize size = ads.anchoredAdaptiveBannerSize(ads.currentOrientation(), -1);
        auto banner = ads.createBanner(kUnit, size, AdPosition::Bottom);
        BannerEvents ev;
        ev.watch(*banner);
        banner->loadAd({});
        // Nothing may come by 0.4 s, and the answer must be there by 0.6 s, so the default latency
        // has to lie between the two.
        run(0.4);
        EXPECT_EQ(ev.log, "");
        run(0.2);
        if (c.error) {
            EXPECT_EQ(ev.log, std::string("failed:") + c.error + ";");
            EXPECT_EQ(shown("AdBanner"), nullptr);
        } else {
            EXPECT_EQ(ev.log, "loaded;");
            SceneObject* b = shown("AdBanner");
            ASSERT_NE(b, nullptr);
            Rect r = b->worldRect();
            EXPECT_FLOAT_EQ(r.size.x, kCanvasWidth);
            // 54 is the adaptive height for the full portrait width of 360, here turned into
            // canvas units.
            EXPECT_FLOAT_EQ(r.size.y, 54 * kUnitsPerDp);
            // The lower edge is the centre less half the height, and the canvas runs from minus
            // half its height, so this puts the banner flush with the bottom.
            EXPECT_FLOAT_EQ(r.centre.y - r.size.y / 2, -kCanvasHeight / 2);
            EXPECT_EQ(shown("AdBannerLabel")->get<Text>()->text, "Test banner");
        }
        // Leaves the overlay empty for the next case, whose check for no banner would otherwise
        // find this one.
        banner->destroy();
        run(kFrame);
    }
}

TEST_F(SimulatedAdsTest, DestroyedBannerLeavesTheScreenAndIgnoresLaterLoads) {
    auto banner = ads.createBanner(kUnit, {}, AdPosition::Bottom);
    BannerEvents ev;
    ev.watch(*banner);
    banner->loadAd({});
    run(0.6);
    ASSERT_NE(shown("AdBanner"), nullptr);
    banner->loadAd({});  // a refresh keeps the one banner
    // The refresh is still on its way at this point. Its answer must be dropped, so the log ends
    // with a single "loaded;".
    banner->destroy();
    EXPECT_TRUE(banner->destroyed());
    run(kFrame);
    EXPECT_EQ(engine.overlay().find("AdBanner"), nullptr);
    // A load on a destroyed banner does nothing: neither a banner nor a failure is reported in the
    // second that follows.
    banner->loadAd({});
    run(1);
    EXPECT_EQ(engine.overlay().find("AdBanner"), nullptr);
    EXPECT_EQ(ev.log, "loaded;");
}

TEST_F(SimulatedAdsTest, ANewerBannerReplacesTheOlderOne) {
    auto older = ads.createBanner(kUnit, {}, AdPosition::Bottom);
    older->loadAd({});
    run(0.6);
    auto newer = ads.createBanner(kUnit, {}, AdPosition::Bottom);
    newer->loadAd({});
    run(0.6);
    // The older banner gives way when the newer one loads, without being destroyed by its holder.
    EXPECT_EQ(engine.overlay().findAll("AdBanner").size(), 1u);
    // Must not touch the overlay, since the banner now on screen belongs to the newer view.
    older->destroy();  // it is no longer the one on screen
    run(kFrame);
    EXPECT_NE(shown("AdBanner"), nullptr);
    newer->destroy();
    run(kFrame);
    EXPECT_EQ(engine.overlay().find("AdBanner"), nullptr);
}

TEST_F(SimulatedAdsTest, AFullScreenAdCoversABannerThatLoadsLater) {
    auto loaded = loadInterstitial();
    loaded.ad->show();
    auto banner = ads.createBanner(kUnit, {}, AdPosition::Bottom);
    banner->loadAd({});
    run(0.6);
    SceneObject* b = shown("AdBanner");
    ASSERT_NE(b, nullptr);
    // The banner is active although it was added after the ad, so being shown is not enough: the
    // hit at its own position must still go to the ad above it.
    EXPECT_EQ(engine.hitTest(b->position()).target->name(), "AdOverlay");
    banner->destroy();
}
