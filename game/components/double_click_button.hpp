#pragma once
// A button that also tells a double click apart: the item slots select on a click and open
// the item's zoom panel on a double click.
#include "engine/components.hpp"
#include "engine/event.hpp"
#include "engine/reflect.hpp"

namespace game {

class DoubleClickButton : public engine::Button {
public:
    static constexpr const char* kTypeName = "DoubleClickButton";
    static void describe(engine::Describe<DoubleClickButton>& d);

    // Longest interval, in seconds, between two clicks that still makes a double click.
    float doubleClickTime = 0.3f;
    engine::Event OnDoubleClick;
    // When the click that opens the next pair happened. A double click leaves it on the first
    // click of the pair, so a quick third click is a double click too.
    float lastClickTime = 0;

    void onEnable() override;
    void onDisable() override;
    void DoubleClicked();

private:
    engine::Event::ListenerId listener_ = 0;
    // Until the first click there is nothing to pair with, so a click in the first moments
    // of the game is never taken for the second half of a double click.
    bool clickedBefore_ = false;
};

}  // namespace game
