#pragma once
// A label or picture in the system's language: the Japanese version on a Japanese system,
// the English one on every other. Chosen once, at start-up; a change of language shows at
// the next start of the scene.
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

    void start() override { SetLanguageUI(); }
    void SetLanguageUI();
};

}  // namespace game
