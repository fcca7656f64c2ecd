#pragma once
// Lays out the item bar: the slots of the items in hand, packed from the left in the bar's
// fixed order. When more are held than fit, the bar turns into pages with an arrow at each
// end; picking something up turns to the page that shows it.
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/reflect.hpp"

namespace game {

class ItemBarPages : public engine::Component {
public:
    static constexpr const char* kTypeName = "ItemBarPages";
    static void describe(engine::Describe<ItemBarPages>& d);

    // The arrows, beside the slots' object; the scene places them at the ends of the bar.
    engine::SceneObject* itemprev = nullptr;
    engine::SceneObject* itemnext = nullptr;
    float padding = 4;  // from the bar's ends to the first slot
    float spacing = 2;  // between slots, and between a slot and an arrow

    void start() override;
    void update() override;
    void layout();

    void Pushitemprev();
    void Pushitemnext();

    int page() const { return page_; }
    int pageCount() const { return pages_; }

private:
    // How many slots of this width fit side by side between these two edges.
    int capacity(float left, float right, float slotWidth) const;
    int newlyShown();

    int page_ = 0;
    int pages_ = 1;
    std::vector<char> seen_;  // per slot: on screen when last laid out
};

}  // namespace game
