#include "game/components/double_click_button.hpp"

#include "engine/engine.hpp"

namespace game {

void DoubleClickButton::describe(engine::Describe<DoubleClickButton>& d) {
    // The button's own fields belong to its base classes, so their member pointers are named
    // with this type.
    d.field<bool>("interactable", &DoubleClickButton::interactable);
    d.field<engine::Event>("onClick", &DoubleClickButton::onClick);
    BIND_FIELD(d, doubleClickTime);
    BIND_FIELD(d, OnDoubleClick);
}

// The listener goes with the button's time on screen: a hidden slot hears nothing, and
// showing it again does not add a second listener.
void DoubleClickButton::onEnable() {
    if (listener_ == 0) listener_ = onClick.addListener([this] { DoubleClicked(); });
}

void DoubleClickButton::onDisable() {
    if (listener_ == 0) return;
    onClick.removeListener(listener_);
    listener_ = 0;
}

void DoubleClickButton::DoubleClicked() {
    float now = static_cast<float>(engine().time());
    if (clickedBefore_ && now - lastClickTime < doubleClickTime) {
        OnDoubleClick.invoke();
        return;
    }
    clickedBefore_ = true;
    lastClickTime = now;
}

}  // namespace game

using game::DoubleClickButton;
REGISTER_COMPONENT(DoubleClickButton)
