#pragma once
// What a QA console does to a running game between frames: jump to a view, or set a
// progress key, to test a place or a later state without playing up to it. Either change is
// handed to the auto-save at once, as the end of the console's frame would.
#include <string>

#include "engine/engine.hpp"

namespace platform::harness {

// Shows the view (and the views it lies in) and hides every other "Room..." view.
void gotoView(engine::Engine& engine, const std::string& view);
void setKey(engine::Engine& engine, const std::string& key);

}  // namespace platform::harness
