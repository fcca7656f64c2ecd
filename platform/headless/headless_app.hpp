#pragma once
// The headless front end: the game under a virtual clock at 60 frames per second, with the
// scripted device and the simulated ad network, driven by a harness script.
#include <functional>

#include "engine/engine.hpp"
#include "platform/options.hpp"

namespace platform {

// Runs options.script (if any) and returns the exit status (0: every line held).
// atEnd, if given, runs on the engine after the script's last line (screenshots); its false
// return makes the run fail.
int runHeadless(const AppOptions& options, const std::function<bool(engine::Engine&)>& atEnd = {});

}  // namespace platform
