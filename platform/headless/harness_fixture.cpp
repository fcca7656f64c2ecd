// Behaviours of the harness's own test scenes (tests/data/scenes/TitleScene and
// HarnessTest). Each is small enough to read at a glance and uses one thing that the
// harness must be able to see: bound fields, handlers, sounds, the log, timed routines,
// scene switches, the device and the ads SDK. They are linked into the QA build
// (maple-attic-qa) and the tests, never into the game, so that the harness scripts play them
// through the real front end while the game lists none of them.
#include <memory>
#include <string>

#include "engine/ads.hpp"
#include "engine/components.hpp"
#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"
#include "engine/save_store.hpp"

namespace {

using engine::AudioSource;
using engine::SceneObject;

// The hall's manager: a counter the harness reads back, and the ways between the views.
class HarnessHall : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessHall";

    SceneObject* RoomHall = nullptr;
    SceneObject* RoomAttic = nullptr;
    int count = 0;
    float half = 0;  // count / 2, so that a float field has something to show

    // Like the game's own start-up, entering the scene marks that a game was started.
    void start() override { engine().save().setKey("Gotstarted"); }

    void Count() {
        ++count;
        half = count * 0.5f;
        engine::logInfo("count " + std::to_string(count));
    }
    void Reset() {
        count = 0;
        half = 0;
    }
    void Pushtoattic() {
        RoomHall->hide();
        RoomAttic->show();
    }
    void PushBacktohall() {
        RoomAttic->hide();
        RoomHall->show();
    }
    void Pushtotitle() { engine().requestScene("TitleScene"); }

    static void describe(engine::Describe<HarnessHall>& d) {
        BIND_FIELD(d, RoomHall);
        BIND_FIELD(d, RoomAttic);
        BIND_FIELD(d, count);
        BIND_FIELD(d, half);
        BIND_HANDLER(d, Count);
        BIND_HANDLER(d, Reset);
        BIND_HANDLER(d, Pushtoattic);
        BIND_HANDLER(d, PushBacktohall);
        BIND_HANDLER(d, Pushtotitle);
    }
};
REGISTER_COMPONENT(HarnessHall)

// A lamp with a switch, two sound sources (one muted) and a timed routine.
class HarnessLamp : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessLamp";

    SceneObject* Lamp = nullptr;
    SceneObject* TimerDone = nullptr;
    AudioSource* Chime = nullptr;
    AudioSource* Knock = nullptr;  // muted in the scene: plays nothing
    bool lampOn = false;

    void start() override { lampOn = Lamp->activeSelf(); }

    void ToggleLamp() {
        lampOn = !lampOn;
        Lamp->setActive(lampOn);
    }
    void Ring() { Chime->playOneShot(); }
    void RingBoth() {
        Knock->playOneShot();
        Chime->playOneShot();
    }
    void StartTimer() { engine().startRoutine(coroutineTimer()); }

    static void describe(engine::Describe<HarnessLamp>& d) {
        BIND_FIELD(d, Lamp);
        BIND_FIELD(d, TimerDone);
        BIND_FIELD(d, Chime);
        BIND_FIELD(d, Knock);
        BIND_FIELD(d, lampOn);
        BIND_HANDLER(d, ToggleLamp);
        BIND_HANDLER(d, Ring);
        BIND_HANDLER(d, RingBoth);
        BIND_HANDLER(d, StartTimer);
    }

private:
    engine::Routine coroutineTimer() {
        co_await engine::wait(1.0);
        TimerDone->show();
        Chime->playOneShot();
        engine::logInfo("timer done");
    }
};
REGISTER_COMPONENT(HarnessLamp)

// A thing that each tap moves between two places. Its Reset shares its name with the
// hall's, so that a bare "press Reset" is ambiguous.
class HarnessMover : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessMover";

    SceneObject* Mover = nullptr;
    engine::Vec2 home{0, 300};
    engine::Vec2 away{0, 150};
    bool moved = false;

    void Push() {
        moved = !moved;
        Mover->setLocalPosition(moved ? away : home);
    }
    void Reset() {
        moved = false;
        Mover->setLocalPosition(home);
    }

    static void describe(engine::Describe<HarnessMover>& d) {
        BIND_FIELD(d, Mover);
        BIND_FIELD(d, home);
        BIND_FIELD(d, away);
        BIND_FIELD(d, moved);
        BIND_HANDLER(d, Push);
        BIND_HANDLER(d, Reset);
    }
};
REGISTER_COMPONENT(HarnessMover)

// Counts two taps as a double tap when the second comes soon enough after the first.
class HarnessDoubleTap : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessDoubleTap";

    SceneObject* DoubleMark = nullptr;
    float window = 0.25f;  // seconds
    int doubles = 0;

    void Tapped() {
        double now = engine().time();
        if (lastTap_ >= 0 && now - lastTap_ <= window) {
            ++doubles;
            DoubleMark->show();
            engine::logInfo("double tap");
            lastTap_ = -1;
            return;
        }
        lastTap_ = now;
    }

    static void describe(engine::Describe<HarnessDoubleTap>& d) {
        BIND_FIELD(d, DoubleMark);
        BIND_FIELD(d, window);
        BIND_FIELD(d, doubles);
        BIND_HANDLER(d, Tapped);
    }

private:
    double lastTap_ = -1;
};
REGISTER_COMPONENT(HarnessDoubleTap)

// One item, picked up into the item bar and selected there, as the game's items are.
class HarnessItems : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessItems";

    SceneObject* getkey = nullptr;
    SceneObject* key_item = nullptr;
    engine::Toggle* keytoggle = nullptr;
    AudioSource* Chime = nullptr;

    void Pushgetkey() {
        getkey->hide();
        key_item->show();
        Chime->playOneShot();
        engine().save().setKey("Gotkey");
    }
    void Keyitem() { keytoggle->setIsOn(true); }

    static void describe(engine::Describe<HarnessItems>& d) {
        BIND_FIELD(d, getkey);
        BIND_FIELD(d, key_item);
        BIND_FIELD(d, keytoggle);
        BIND_FIELD(d, Chime);
        BIND_HANDLER(d, Pushgetkey);
        BIND_HANDLER(d, Keyitem);
    }
};
REGISTER_COMPONENT(HarnessItems)

// The test title: a continue button once a game was started, a label by system language,
// an offline panel while there is no internet, and an interstitial on request.
class HarnessTitle : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessTitle";

    SceneObject* ContinueButton = nullptr;
    SceneObject* LabelJa = nullptr;
    SceneObject* LabelEn = nullptr;
    SceneObject* OfflinePanel = nullptr;
    std::string nextScene = "HarnessTest";

    void start() override {
        ContinueButton->setActive(engine().save().keyExists("Gotstarted"));
        bool ja = engine().device().systemLanguage() == "ja";
        LabelJa->setActive(ja);
        LabelEn->setActive(!ja);
    }
    void update() override {
        OfflinePanel->setActive(engine().device().internetReachability() == engine::Reachability::NotReachable);
    }

    void PushStart() {
        engine().save().deleteFile();
        engine().requestScene(nextScene);
    }
    void PushContinue() { engine().requestScene(nextScene); }
    void PushAd();

    static void describe(engine::Describe<HarnessTitle>& d) {
        BIND_FIELD(d, ContinueButton);
        BIND_FIELD(d, LabelJa);
        BIND_FIELD(d, LabelEn);
        BIND_FIELD(d, OfflinePanel);
        BIND_FIELD(d, nextScene);
        BIND_HANDLER(d, PushStart);
        BIND_HANDLER(d, PushContinue);
        BIND_HANDLER(d, PushAd);
    }

private:
    std::shared_ptr<engine::InterstitialAd> ad_;
    // The SDK answers after the scene may have gone; its callbacks check this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

void HarnessTitle::PushAd() {
    std::weak_ptr<int> alive = alive_;
    engine().ads().loadInterstitial("harness-interstitial", {}, [this, alive](auto ad, auto error) {
        if (alive.expired()) return;
        if (error) {
            engine::logError("ad failed: " + error->message);
            return;
        }
        ad_ = ad;
        ad_->onAdFullScreenContentClosed = [] { engine::logInfo("ad closed"); };
        ad_->show();
    });
}
REGISTER_COMPONENT(HarnessTitle)

}  // namespace
