#include "game/exploration/item_bar_pages.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Where the slots of other pages wait: well outside the canvas, so nothing draws them and
// no finger can reach them.
constexpr float kParkedX = 10000;

// A slot of another page takes no taps and draws nothing, even where it waits, and a double
// click begun on it cannot finish after the page turns.
void setOnPage(engine::SceneObject& slot, bool onPage) {
    for (const auto& c : slot.components()) c->setEnabled(onPage);
}

}  // namespace

void ItemBarPages::describe(engine::Describe<ItemBarPages>& d) {
    BIND_FIELD(d, itemprev);
    BIND_FIELD(d, itemnext);
    BIND_FIELD(d, padding);
    BIND_FIELD(d, spacing);
    BIND_HANDLER(d, Pushitemprev);
    BIND_HANDLER(d, Pushitemnext);
}

// What the bar holds when the scene starts (saved slots, the start-up's restored parts) is
// not news: the bar opens on its first page.
void ItemBarPages::start() {
    const auto& slots = object().children();
    seen_.assign(slots.size(), 0);
    for (std::size_t i = 0; i < slots.size(); ++i) seen_[i] = slots[i]->activeSelf();
    layout();
}

void ItemBarPages::update() { layout(); }

void ItemBarPages::Pushitemprev() {
    page_ = std::max(0, page_ - 1);
    layout();
}

void ItemBarPages::Pushitemnext() {
    page_ = std::min(pages_ - 1, page_ + 1);
    layout();
}

int ItemBarPages::capacity(float left, float right, float slotWidth) const {
    return std::max(1, static_cast<int>(std::floor((right - left + spacing) / (slotWidth + spacing))));
}

// A slot that has appeared since the last layout is what the player just picked up; its
// place among the slots in hand, or -1. Slots that went away only shorten the bar.
int ItemBarPages::newlyShown() {
    const auto& slots = object().children();
    if (seen_.size() != slots.size()) seen_.assign(slots.size(), 1);
    int held = 0, newest = -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        bool shown = slots[i]->activeSelf();
        if (shown && !seen_[i]) newest = held;
        seen_[i] = shown;
        held += shown;
    }
    return newest;
}

void ItemBarPages::layout() {
    int newest = newlyShown();
    const auto& slots = object().children();
    int held = 0;
    float slotWidth = 0;
    for (engine::SceneObject* s : slots)
        if (s->activeSelf()) {
            ++held;
            slotWidth = std::max(slotWidth, s->size().x);
        }

    // The slots' edges in this object's own units; the arrows, when paging, take the ends.
    float half = object().size().x * 0.5f;
    float left = -half + padding, right = half - padding;
    int perPage = capacity(left, right, slotWidth);
    bool paging = held > perPage;
    if (paging) {
        float x0 = object().position().x;
        left = itemprev->position().x + itemprev->size().x * 0.5f - x0 + spacing;
        right = itemnext->position().x - itemnext->size().x * 0.5f - x0 - spacing;
        perPage = capacity(left, right, slotWidth);
    }
    pages_ = std::max(1, (held + perPage - 1) / perPage);
    if (newest >= 0) page_ = newest / perPage;
    page_ = std::clamp(page_, 0, pages_ - 1);

    int k = 0;
    float cursor = left;
    for (engine::SceneObject* s : slots) {
        if (!s->activeSelf()) continue;
        bool onPage = k / perPage == page_;
        setOnPage(*s, onPage);
        if (onPage) {
            s->setLocalPosition({cursor + s->size().x * 0.5f, 0});
            cursor += s->size().x + spacing;
        } else {
            s->setLocalPosition({kParkedX, 0});
        }
        ++k;
    }
    itemprev->setActive(paging && page_ > 0);
    itemnext->setActive(paging && page_ < pages_ - 1);
}

}  // namespace game

using game::ItemBarPages;
REGISTER_COMPONENT(ItemBarPages)
