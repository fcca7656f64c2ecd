#pragma once
// Makes its object follow the finger while it is dragged.
#include "engine/components.hpp"
#include "engine/reflect.hpp"

namespace game {

class Drag2 : public engine::Component, public engine::DragHandler {
public:
    static constexpr const char* kTypeName = "Drag2";
    static void describe(engine::Describe<Drag2>&) {}

    void onDrag(engine::Vec2 screen) override;
};

}  // namespace game
