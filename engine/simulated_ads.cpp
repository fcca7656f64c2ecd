#include "engine/simulated_ads.hpp"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"

namespace engine {

namespace {

constexpr double kInterstitialCloseAfter = 3;
constexpr double kRewardAfter = 5;
// Game time is a sum of frame steps: thirty steps of 1/60 may come to 0.4999999, and an
// answer due at 0.5 s should not wait a frame longer for it.
constexpr double kDueSlack = 1e-6;

constexpr const char* kBannerLayer = "AdBannerLayer";
constexpr const char* kFullScreenLayer = "AdFullScreenLayer";

constexpr Color kBackdrop{0.04f, 0.04f, 0.06f, 0.92f};
constexpr Color kCard{0.97f, 0.95f, 0.90f, 1};
constexpr Color kInk{0.12f, 0.10f, 0.09f, 1};
constexpr Color kMuted{0.45f, 0.42f, 0.40f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCloseButton{0.20f, 0.20f, 0.22f, 0.95f};
constexpr Color kBanner{0.88f, 0.90f, 0.93f, 1};

struct ModeName {
    AdMode mode;
    std::string_view name;
};
constexpr ModeName kModeNames[] = {
    {AdMode::Fill, "fill"},           {AdMode::NoFill, "nofill"},   {AdMode::LoadError, "loaderror"},
    {AdMode::ShowError, "showerror"}, {AdMode::Offline, "offline"},
};

// The little adverts the network serves, in turn.
struct Advert {
    const char* headline;
    const char* body;
};
// One short line each, so that it fits the card at its font size.
constexpr Advert kAdverts[] = {
    {"Lantern Lane Bakery", "Fresh bread every morning."},
    {"Puzzle Post", "A new riddle every week."},
    {"Cloudy Hills Tea", "Try the autumn blend."},
};

struct LoadOutcome {
    std::optional<AdError> error;
    bool failsToShow = false;
};

// What the network makes of a load request. Runs on the worker.
LoadOutcome settleLoad(AdMode mode, bool hasAdUnit) {
    if (mode == AdMode::Offline) return {AdError{ad_errors::kOffline}};
    if (!hasAdUnit) return {AdError{ad_errors::kNoAdUnit}};
    if (mode == AdMode::NoFill) return {AdError{ad_errors::kNoFill}};
    if (mode == AdMode::LoadError) return {AdError{ad_errors::kInternal}};
    return {std::nullopt, mode == AdMode::ShowError};
}

// Hands fn to the main thread, where it waits (re-posting itself once a frame, since a
// drain runs only what was posted before it began) until game time reaches due.
void deliverWhenDue(Engine& engine, double due, std::function<void()> fn) {
    engine.mainQueue().post([&engine, due, fn = std::move(fn)]() mutable {
        if (engine.time() + kDueSlack < due)
            deliverWhenDue(engine, due, std::move(fn));
        else
            fn();
    });
}

}  // namespace

std::optional<AdMode> parseAdMode(std::string_view name) {
    for (const ModeName& m : kModeNames)
        if (m.name == name) return m.mode;
    return std::nullopt;
}

std::string_view adModeName(AdMode mode) {
    for (const ModeName& m : kModeNames)
        if (m.mode == mode) return m.name;
    return "?";
}

namespace detail {

// Runs the network's side of every request, one at a time, off the main thread.
class AdWorker {
public:
    AdWorker() : thread_([this] { run(); }) {}
    ~AdWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void sync() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping only once everything handed over has run, so no answer is lost.
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts after everything it uses
};

// The network's state; touched on the main thread only, except the worker.
struct AdNetworkCore {
    explicit AdNetworkCore(Engine& e) : engine(e) {}

    Engine& engine;
    AdMode mode = AdMode::Fill;
    double latency = 0.5;
    int served = 0;
    std::vector<AdRequestRecord> requests;
    AdWorker worker;  // last: its thread is joined before the rest goes

    AdMode effectiveMode() const {
        return engine.device().internetReachability() == Reachability::NotReachable ? AdMode::Offline : mode;
    }

    Advert nextAdvert() { return kAdverts[served++ % std::size(kAdverts)]; }

    // An answer that needs no decision (initialisation), after the latency.
    void answer(std::function<void()> delivery) {
        Engine* e = &engine;
        double due = engine.time() + latency;
        worker.post([e, due, delivery = std::move(delivery)]() mutable { deliverWhenDue(*e, due, std::move(delivery)); });
    }

    // The mode and the due time are taken now, so that what is asked for next frame does
    // not change an answer already on its way.
    void load(AdRequestRecord record, std::function<void(const LoadOutcome&)> deliver) {
        bool hasAdUnit = !record.adUnitId.empty();
        requests.push_back(std::move(record));
        Engine* e = &engine;
        AdMode asked = effectiveMode();
        double due = engine.time() + latency;
        worker.post([e, asked, hasAdUnit, due, deliver = std::move(deliver)]() mutable {
            LoadOutcome outcome = settleLoad(asked, hasAdUnit);
            deliverWhenDue(*e, due, [outcome, deliver = std::move(deliver)] { deliver(outcome); });
        });
    }
};

}  // namespace detail

// --- building overlay objects ---

namespace {

SceneObject& addObject(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject* o = parent.addChild(std::make_unique<SceneObject>(parent.scene(), std::move(name)));
    o->setLocalPosition(position);
    o->setSize(size);
    return *o;
}

void addImage(SceneObject& o, Color color, bool takesTaps) {
    Image* image = addComponent<Image>(o);
    image->color = color;
    image->raycastTarget = takesTaps;
}

Text& addText(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
              Color color, bool bold = false) {
    SceneObject& o = addObject(parent, std::move(name), position, size);
    Text* t = addComponent<Text>(o);
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return *t;
}

// Both layers are made together, banners first, so that a full-screen ad covers the
// banner whichever of them came first.
SceneObject& layer(Scene& overlay, const char* name) {
    SceneObject& root = overlay.root();
    if (!root.child(kBannerLayer))
        for (const char* n : {kBannerLayer, kFullScreenLayer}) addObject(root, n, {}, {kCanvasWidth, kCanvasHeight});
    return *root.child(name);
}

SceneObject* liveFullScreenAd(const Scene& overlay) {
    for (SceneObject* o : overlay.findAll("AdOverlay"))
        if (!o->destroyed()) return o;
    return nullptr;
}

void buildCard(SceneObject& parent, const Advert& advert) {
    SceneObject& card = addObject(parent, "AdCard", {0, 60}, {600, 720});
    addImage(card, kCard, false);
    addText(card, "AdSponsored", {0, 320}, {560, 40}, "Sponsored", 26, kMuted);
    addText(card, "AdHeadline", {0, 150}, {560, 120}, advert.headline, 48, kInk, true);
    addText(card, "AdBody", {0, -60}, {560, 200}, advert.body, 32, kInk);
    addText(card, "AdLearnMore", {0, -280}, {400, 70}, "Learn more", 32, kMuted, true);
}

SceneObject& buildCloseButton(SceneObject& parent, std::function<void()> onClose) {
    // Top right, clear of the card, where players look for it.
    SceneObject& button = addObject(parent, "AdCloseButton", {255, 570}, {170, 80});
    addImage(button, kCloseButton, true);
    addComponent<Button>(button)->onClick.addListener(std::move(onClose));
    addText(button, "AdCloseLabel", {}, {170, 80}, "Close", 32, kWhite, true);
    button.hide();
    return button;
}

struct OverlaySpec {
    Advert advert;
    bool rewarded = false;
    std::function<void()> onReward;
    std::function<void()> onClose;
};

SceneObject& buildOverlay(Scene& overlay, OverlaySpec setup) {
    SceneObject& root = addObject(layer(overlay, kFullScreenLayer), "AdOverlay", {}, {kCanvasWidth, kCanvasHeight});
    // Dark, and a raycast target over the whole canvas: no tap reaches the scene below.
    addImage(root, kBackdrop, true);
    buildCard(root, setup.advert);
    Text& countdown = addText(root, "AdCountdown", {0, -420}, {640, 60}, "", 32, kWhite);
    SceneObject& close = buildCloseButton(root, std::move(setup.onClose));

    AdOverlayTimer* timer = addComponent<AdOverlayTimer>(root);
    timer->closeAfter = setup.rewarded ? kRewardAfter : kInterstitialCloseAfter;
    timer->rewarded = setup.rewarded;
    timer->onReward = std::move(setup.onReward);
    timer->countdown = &countdown;
    timer->closeButton = &close;
    timer->refresh();
    return root;
}

// The banner's canvas rectangle: full dp size scaled to units, against the chosen edge.
SceneObject& buildBanner(Scene& overlay, AdSize dp, AdPosition position) {
    Vec2 size{dp.width * kUnitsPerDp, dp.height * kUnitsPerDp};
    float edge = (kCanvasHeight - size.y) / 2;
    Vec2 at{0, position == AdPosition::Bottom ? -edge : edge};
    SceneObject& banner = addObject(layer(overlay, kBannerLayer), "AdBanner", at, size);
    addImage(banner, kBanner, true);
    addText(banner, "AdBannerLabel", {}, size, "Test banner", size.y * 0.35f, kInk);
    return banner;
}

// --- full-screen ads ---

template <class Base>
class SimFullScreenAd : public Base, public std::enable_shared_from_this<SimFullScreenAd<Base>> {
public:
    SimFullScreenAd(Engine& engine, Advert advert, bool failsToShow)
        : engine_(engine), advert_(advert), failsToShow_(failsToShow) {}

    bool canShowAd() const override { return state_ == State::Ready; }

    // A destroyed ad says nothing more, and leaves the screen if it is on it.
    void destroy() override {
        if (state_ == State::Showing) takeDown();
        state_ = State::Destroyed;
    }

protected:
    void present(bool rewarded, std::function<void(const Reward&)> onReward) {
        if (state_ == State::Destroyed) return;
        if (state_ != State::Ready) return fail(ad_errors::kAlreadyShown);
        state_ = State::Used;  // whether it opens or not, it never opens again
        if (failsToShow_) return fail(ad_errors::kShowFailed);
        if (liveFullScreenAd(engine_.overlay())) return fail(ad_errors::kAnotherOnScreen);

        auto self = this->shared_from_this();  // kept by the overlay while it is up
        OverlaySpec setup{advert_, rewarded, nullptr, [self] { self->close(); }};
        if (onReward) setup.onReward = [onReward = std::move(onReward)] { onReward(Reward{}); };
        overlay_ = &buildOverlay(engine_.overlay(), std::move(setup));
        state_ = State::Showing;
        notify([](FullScreenAd& ad) {
            if (ad.onAdFullScreenContentOpened) ad.onAdFullScreenContentOpened();
        });
    }

private:
    enum class State { Ready, Showing, Used, Destroyed };

    void close() {
        if (state_ != State::Showing) return;
        state_ = State::Used;
        takeDown();
        notify([](FullScreenAd& ad) {
            if (ad.onAdFullScreenContentClosed) ad.onAdFullScreenContentClosed();
        });
    }

    void fail(const char* message) {
        notify([message](FullScreenAd& ad) {
            if (ad.onAdFullScreenContentFailed) ad.onAdFullScreenContentFailed(AdError{message});
        });
    }

    void takeDown() {
        if (overlay_) overlay_->destroy();
        overlay_ = nullptr;
    }

    // Notifications reach the game from the main-thread queue, after the call that caused
    // them has returned, as a real SDK's do.
    void notify(std::function<void(FullScreenAd&)> call) {
        auto self = this->shared_from_this();
        engine_.mainQueue().post([self, call = std::move(call)] {
            if (self->state_ != State::Destroyed) call(*self);
        });
    }

    Engine& engine_;
    Advert advert_;
    bool failsToShow_;
    State state_ = State::Ready;
    SceneObject* overlay_ = nullptr;
};

class SimInterstitialAd final : public SimFullScreenAd<InterstitialAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void show() override { present(false, nullptr); }
};

class SimRewardedAd final : public SimFullScreenAd<RewardedAd> {
public:
    using SimFullScreenAd::SimFullScreenAd;
    void show(std::function<void(const Reward&)> onReward) override { present(true, std::move(onReward)); }
};

template <class Ad, class AdBase>
void loadFullScreen(detail::AdNetworkCore& core, AdFormat format, const std::string& adUnitId,
                    const AdRequest& request,
                    std::function<void(std::shared_ptr<AdBase>, std::optional<AdError>)> done) {
    Engine& engine = core.engine;
    Advert advert = core.nextAdvert();
    core.load({format, adUnitId, request.keywords}, [&engine, advert, done = std::move(done)](const LoadOutcome& out) {
        if (!done) return;
        if (out.error) return done(nullptr, out.error);
        done(std::make_shared<Ad>(engine, advert, out.failsToShow), std::nullopt);
    });
}

}  // namespace

// --- banners ---

namespace detail {

// The one banner on screen; a newer banner takes the older one's place. Banner views share
// it with the network, so that any of them can take its own banner down.
struct BannerSlot {
    explicit BannerSlot(Engine& e) : engine(e) {}

    Engine& engine;
    SceneObject* object = nullptr;
    int owner = 0;  // the id of the view whose banner is on screen, 0 for none
    int nextId = 1;

    void put(int view, AdSize dp, AdPosition position) {
        if (owner == view && object) return;  // a reload keeps the banner where it is
        if (object) object->destroy();
        object = &buildBanner(engine.overlay(), dp, position);
        owner = view;
    }

    void clear(int view) {
        if (owner != view) return;
        if (object) object->destroy();
        object = nullptr;
        owner = 0;
    }
};

}  // namespace detail

namespace {

class SimBannerView final : public BannerView, public std::enable_shared_from_this<SimBannerView> {
public:
    SimBannerView(std::weak_ptr<detail::AdNetworkCore> core, std::shared_ptr<detail::BannerSlot> slot,
                  std::string adUnitId, AdSize size, AdPosition position)
        : core_(std::move(core)), slot_(std::move(slot)), id_(slot_->nextId++), adUnitId_(std::move(adUnitId)),
          size_(size), position_(position) {}

    void loadAd(const AdRequest& request) override {
        auto core = core_.lock();
        if (destroyed_ || !core) return;
        std::weak_ptr<SimBannerView> weak = weak_from_this();
        core->load({AdFormat::Banner, adUnitId_, request.keywords}, [weak](const LoadOutcome& out) {
            if (auto self = weak.lock()) self->settle(out);
        });
    }

    void destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        slot_->clear(id_);
    }

    bool destroyed() const override { return destroyed_; }

private:
    void settle(const LoadOutcome& out) {
        if (destroyed_) return;
        if (out.error) {
            if (onBannerAdLoadFailed) onBannerAdLoadFailed(*out.error);
            return;
        }
        slot_->put(id_, size_, position_);
        if (onBannerAdLoaded) onBannerAdLoaded();
    }

    std::weak_ptr<detail::AdNetworkCore> core_;
    std::shared_ptr<detail::BannerSlot> slot_;
    int id_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool destroyed_ = false;
};

}  // namespace

// --- the network ---

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine)
    : core_(std::make_shared<detail::AdNetworkCore>(engine)),
      bannerSlot_(std::make_shared<detail::BannerSlot>(engine)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::setMode(AdMode mode) { core_->mode = mode; }
AdMode SimulatedAdNetwork::mode() const { return core_->mode; }
void SimulatedAdNetwork::setLatency(double gameSeconds) { core_->latency = std::max(0.0, gameSeconds); }
double SimulatedAdNetwork::latency() const { return core_->latency; }
void SimulatedAdNetwork::sync() { core_->worker.sync(); }
const std::vector<AdRequestRecord>& SimulatedAdNetwork::requests() const { return core_->requests; }

bool SimulatedAdNetwork::dismissFullScreenAd() {
    // The back gesture does what the close button does, whether that is shown yet or not.
    SceneObject* ad = liveFullScreenAd(core_->engine.overlay());
    if (!ad) return false;
    ad->child("AdCloseButton")->get<Button>()->click();
    return true;
}

void SimulatedAdNetwork::initialize(std::function<void()> onComplete) {
    // Initialisation completes even offline; only the loads find out.
    core_->answer([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void SimulatedAdNetwork::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) {
    loadFullScreen<SimInterstitialAd>(*core_, AdFormat::Interstitial, adUnitId, request, std::move(done));
}

void SimulatedAdNetwork::loadRewarded(const std::string& adUnitId, const AdRequest& request,
                                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) {
    loadFullScreen<SimRewardedAd>(*core_, AdFormat::Rewarded, adUnitId, request, std::move(done));
}

AdSize SimulatedAdNetwork::anchoredAdaptiveBannerSize(Orientation orientation, int width) {
    bool portrait = orientation == Orientation::Portrait;
    int fullWidth = static_cast<int>(portrait ? kCanvasWidth / kUnitsPerDp : kCanvasHeight / kUnitsPerDp);
    int w = width > 0 ? width : fullWidth;
    int tall = static_cast<int>(std::lround(w * (portrait ? 0.15 : 0.08)));
    return {w, std::clamp(tall, portrait ? 50 : 32, 90)};
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& adUnitId, AdSize size,
                                                             AdPosition position) {
    if (size.width <= 0 || size.height <= 0) size = anchoredAdaptiveBannerSize(currentOrientation(), size.width);
    return std::make_shared<SimBannerView>(core_, bannerSlot_, adUnitId, size, position);
}

// --- the overlay's timer ---

void AdOverlayTimer::update() {
    elapsed_ += engine().deltaTime();
    refresh();
}

void AdOverlayTimer::refresh() {
    if (!done_ && elapsed_ + kDueSlack >= closeAfter) {
        done_ = true;
        if (rewarded && onReward) onReward();
        if (closeButton) closeButton->show();
    }
    if (!countdown) return;
    int left = std::max(0, static_cast<int>(std::ceil(closeAfter - elapsed_ - kDueSlack)));
    std::string seconds = std::to_string(left) + " s";
    if (rewarded)
        countdown->text = done_ ? "Reward earned: you can close the ad" : "Reward in " + seconds;
    else
        countdown->text = done_ ? "" : "You can close the ad in " + seconds;
}

REGISTER_COMPONENT(AdOverlayTimer)

}  // namespace engine
