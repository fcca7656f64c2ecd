#include "engine/routine.hpp"

#include <vector>

namespace engine {

double& detail::routineNow() {
    static double now = 0;
    return now;
}

void RoutineScheduler::start(Routine r, double now) {
    detail::routineNow() = now;
    r.resume();
    if (!r.done()) routines_.push_back(std::move(r));
}

void RoutineScheduler::resumeDue(double now) {
    detail::routineNow() = now;
    // Routines started while we resume belong to the next round: walk only those present now.
    std::vector<std::list<Routine>::iterator> due;
    for (auto it = routines_.begin(); it != routines_.end(); ++it)
        if (it->wakeAt() <= now + 1e-9) due.push_back(it);
    for (auto it : due) {
        it->resume();
        if (it->done()) routines_.erase(it);
    }
}

}  // namespace engine
