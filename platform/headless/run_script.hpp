#pragma once
// runHeadless with its output streams named, so that tests can read what a run reports.
#include <functional>
#include <ostream>

#include "engine/engine.hpp"
#include "platform/options.hpp"

namespace platform {

// Dumps go to out; a malformed script, a failed line or a game that cannot start is
// reported on err as "FILE:LINE: ...". Returns 0 when every line held, else 1.
int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err,
                const std::function<bool(engine::Engine&)>& atEnd = {});

}  // namespace platform
