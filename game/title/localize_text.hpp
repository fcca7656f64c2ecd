#pragma once
// A label or picture in the system's language: the Japanese version on a Japanese system,
// the English one on every other. Chosen once, at start-up, or as soon as the label comes on
// screen if that is earlier (a label on a panel that opens later would otherwise show its
// scene text for a frame); a change of language shows at the next start of the scene.
#include <string>

#include "engine/assets.hpp"
#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class LocalizeText : public engine::Component {
public:
    static constexpr const char* kTypeName = "LocalizeText";
    static void describe(engine::Describe<LocalizeText>& d);

    engine::Sprite m_image_jp;
    engine::Sprite m_image_en;
    std::string m_text_jp;
    std::string m_text_en;

    void onEnable() override { chooseOnce(); }
    void start() override { chooseOnce(); }
    void SetLanguageUI();

private:
    void chooseOnce();
    bool chosen_ = false;
};

}  // namespace game
