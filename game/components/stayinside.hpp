#pragma once
// Keeps its object inside a fixed box of the world, whatever moved it.
#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class Stayinside : public engine::Component {
public:
    static constexpr const char* kTypeName = "Stayinside";
    static void describe(engine::Describe<Stayinside>&) {}

    static constexpr float kMinX = -2, kMaxX = 2, kMinY = -1.6f, kMaxY = 4;

    void update() override;
};

}  // namespace game
