#include "game/components/drag2.hpp"

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace game {

// The finger's point on the screen, through the camera, becomes the object's place in the
// world; the depth of the point plays no part in a flat scene.
void Drag2::onDrag(engine::Vec2 screen) { object().setPosition(engine().screenToWorld(screen)); }

}  // namespace game

using game::Drag2;
REGISTER_COMPONENT(Drag2)
