#pragma once
// What a QA console does to a running game between frames: jump to a view, set a progress
// key, or put an item in the bar, to test a place or a later state without playing up to it.
// Each change is handed to the auto-save at once, as the end of the console's frame would.
#include <string>

#include "engine/engine.hpp"

namespace platform::harness {

// Shows the view (and the views it lies in) and hides every other "Room..." view.
void gotoView(engine::Engine& engine, const std::string& view);
void setKey(engine::Engine& engine, const std::string& key);
// Shows the item's slot "<item>_item". The bar lays its slots out every frame, and turns to
// the page of one that has just appeared, so the slot takes its place at the next frame.
void giveItem(engine::Engine& engine, const std::string& item);

}  // namespace platform::harness
