#pragma once
// The title screen: new game and continue, each through a six-second loading bar with an
// interstitial near its end, the question before a new game erases a save, the birthday
// message, and the four links.
#include <string>

#include "engine/components.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"

namespace game {

class GoogleAds1;
class LinkOpener;

// "LOADING... 42%": the bar's value rounded down, never a fraction.
std::string loadingText(float loadValue);

class TitleManager2 : public engine::Component {
public:
    static constexpr const char* kTypeName = "TitleManager2";
    static void describe(engine::Describe<TitleManager2>& d);

    engine::SceneObject* Slider_ob = nullptr;
    engine::SceneObject* Load_text_ob = nullptr;
    engine::Text* Load_text = nullptr;
    engine::Slider* Slider_sl = nullptr;
    GoogleAds1* interstitial_ads = nullptr;
    LinkOpener* links = nullptr;
    engine::SceneObject* Contbutton = nullptr;
    engine::SceneObject* AttentionPanel = nullptr;
    engine::SceneObject* birthmes = nullptr;
    // The bar's value rounded down, as last shown; set every frame, never by the scene.
    float LoadValue = 0;

    void start() override;
    void update() override;

    void PushStartButton();
    void PushYesbtn();
    void PushAttentionclose();
    void PushContinueButton();
    void PushwebBtn();
    void PushprivacyBtn();
    void PushappBtn();
    void PushIG();

    engine::Routine StartButton();
    engine::Routine ContinueButton();

private:
    bool has(const char* key) const;
    void beginLoading();
};

}  // namespace game
