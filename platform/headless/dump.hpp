#pragma once
// The harness's `dump`: what a tester would want to see of the game at one line of a
// script. Objects on screen under each view, then elsewhere, the progress keys, the held
// item and the music.
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "platform/headless/headless_session.hpp"

namespace platform::harness {

void dump(std::ostream& out, HeadlessSession& session, const std::string& where);

// The items held: <x> where the item toggle "<x>toggle" is on and its slot "<x>_item" is on
// screen (a used-up item keeps its toggle on after its slot is hidden).
std::vector<std::string> heldItems(const engine::Scene& scene);

}  // namespace platform::harness
