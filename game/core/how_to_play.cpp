/*
 * Shows the bound howto object from a handler; describe() exposes both the field and the handler.
 */
#include "game/core/how_to_play.hpp"

#include "engine/object.hpp"

namespace game {

void HowToPlay::PushhowtoBtn() { howto->show(); }

void HowToPlay::describe(engine::Describe<HowToPlay>& d) {
    BIND_FIELD(d, howto);
    BIND_HANDLER(d, PushhowtoBtn);
}

}  // namespace game

using game::HowToPlay;
REGISTER_COMPONENT(HowToPlay)
