#pragma once
// The cycle the interstitial and the rewarded placements share: load one ad with two
// keywords chosen by the system language, hold it, show it once, and after it closes or
// fails to open drop it and load a fresh one. A failed load is logged at error level and
// not retried: the placement stays without an ad until its scene starts again. Every line
// it logs comes from the placement's own PlacementLines.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/ads/callback_guard.hpp"
#include "game/core/language.hpp"

namespace game {

struct PlacementLines {
    const char* loadStarted;
    const char* loaded;
    const char* loadFailed;  // the error's text follows directly
    const char* notReady;
    const char* opened;
    const char* showFailed;  // the error's text follows directly
    const char* reloading;
    const char* closed;
};

struct AdKeywords {
    std::array<const char*, 2> japanese;
    std::array<const char*, 2> other;
};

template <class Ad>
class FullScreenPlacement : public engine::Component {
public:
    std::string adUnitId;

    void OnAdFullScreenContentOpened() { engine::logInfo(lines_.opened); }
    void OnAdFullScreenContentFailed(const engine::AdError& error) {
        engine::logInfo(std::string(lines_.showFailed) + error.message);
        reload();
    }
    void OnAdFullScreenContentClosed() {
        engine::logInfo(lines_.closed);
        reload();
    }

protected:
    FullScreenPlacement(PlacementLines lines, AdKeywords keywords) : lines_(lines), keywords_(keywords) {}

    // The placement's own field that holds the loaded ad, and its own load operation.
    virtual std::shared_ptr<Ad>& heldAd() = 0;
    virtual void loadAd() = 0;

    // The start-up: the ad unit from the settings, a log line, the first load.
    void begin(const std::string& unit) {
        adUnitId = unit;
        engine::logInfo(lines_.loadStarted);
        loadAd();
    }

    using LoadCall = void (engine::AdsSdk::*)(const std::string&, const engine::AdRequest&,
                                              std::function<void(std::shared_ptr<Ad>, std::optional<engine::AdError>)>);

    // Every load starts by dropping the used ad, so nothing can be shown until the new one is
    // in; `loaded` gets the SDK's answer.
    template <class Loaded>
    void requestLoad(LoadCall call, Loaded loaded) {
        releaseAd();
        (engine().ads().*call)(adUnitId, request(), guarded(std::move(loaded)));
    }

    // The load's completion.
    void settle(std::shared_ptr<Ad> ad, const std::optional<engine::AdError>& error) {
        if (ad && !error) {
            engine::logInfo(lines_.loaded);
            hold(std::move(ad));
            return;
        }
        engine::logError(std::string(lines_.loadFailed) + (error ? error->message : ""));
    }

    // True when the held ad can be shown; otherwise logs that none is ready.
    bool readyToShow() {
        if (heldAd() && heldAd()->canShowAd()) return true;
        engine::logInfo(lines_.notReady);
        return false;
    }

    template <class F>
    auto guarded(F fn) const {
        return guard_.wrap(std::move(fn));
    }

private:
    void releaseAd() {
        if (heldAd()) heldAd()->destroy();
        heldAd().reset();
    }

    engine::AdRequest request() const {
        const auto& words = systemIsJapanese(engine().device()) ? keywords_.japanese : keywords_.other;
        return engine::AdRequest{{words[0], words[1]}};
    }

    void reload() {
        engine::logInfo(lines_.reloading);
        loadAd();
    }

    void hold(std::shared_ptr<Ad> ad) {
        releaseAd();  // at most one ad, even if two loads were ever in flight
        heldAd() = std::move(ad);
        heldAd()->onAdFullScreenContentOpened = guarded([this] { OnAdFullScreenContentOpened(); });
        heldAd()->onAdFullScreenContentFailed = guarded([this](const engine::AdError& e) { OnAdFullScreenContentFailed(e); });
        heldAd()->onAdFullScreenContentClosed = guarded([this] { OnAdFullScreenContentClosed(); });
    }

    PlacementLines lines_;
    AdKeywords keywords_;
    CallbackGuard guard_;
};

}  // namespace game
