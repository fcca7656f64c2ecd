#pragma once
// Keeps its object inside a fixed box of the world, whatever moved it.
#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "game/components/mover_units.hpp"

namespace game {

class Stayinside : public engine::Component {
public:
    static constexpr const char* kTypeName = "Stayinside";
    static void describe(engine::Describe<Stayinside>&) {}

    // From -2 to 2 mover units across and from -1.6 to 4 up, in canvas units.
    static constexpr float kMinX = -2 * kCanvasPerMoverUnit, kMaxX = 2 * kCanvasPerMoverUnit;
    static constexpr float kMinY = -1.6f * kCanvasPerMoverUnit, kMaxY = 4 * kCanvasPerMoverUnit;

    void update() override;
};

}  // namespace game
