/*
 * Clamps the object's position every frame, each axis on its own: (3, -2) becomes (2, -1.6).
 */
#include "game/components/stayinside.hpp"

#include <algorithm>

#include "engine/object.hpp"

namespace game {

void Stayinside::update() {
    engine::Vec2 p = object().position();
    object().setPosition({std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY)});
}

}  // namespace game

using game::Stayinside;
REGISTER_COMPONENT(Stayinside)
