#include "game/title/localize_text.hpp"

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "game/core/language.hpp"

namespace game {

// The sprite goes to the object's image and the text to its text, whichever it has. A
// version the scene leaves out leaves that component as it is drawn, so a label that only
// changes its words keeps its picture.
void LocalizeText::SetLanguageUI() {
    bool ja = systemIsJapanese(engine().device());
    const engine::Sprite& sprite = ja ? m_image_jp : m_image_en;
    const std::string& text = ja ? m_text_jp : m_text_en;
    if (auto* image = object().get<engine::Image>(); image && !sprite.empty()) image->sprite = sprite;
    if (auto* label = object().get<engine::Text>(); label && !text.empty()) label->text = text;
}

void LocalizeText::chooseOnce() {
    if (chosen_) return;
    chosen_ = true;
    SetLanguageUI();
}

void LocalizeText::describe(engine::Describe<LocalizeText>& d) {
    BIND_FIELD(d, m_image_jp);
    BIND_FIELD(d, m_image_en);
    BIND_FIELD(d, m_text_jp);
    BIND_FIELD(d, m_text_en);
}

}  // namespace game

using game::LocalizeText;
REGISTER_COMPONENT(LocalizeText)
