#include "engine/event.hpp"

#include <algorithm>

#include "engine/reflect.hpp"

namespace engine {

void HandlerRef::invoke() const {
    if (target && info) info->call(*target);
}

Event::ListenerId Event::addListener(std::function<void()> fn) {
    ListenerId id = next_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Event::removeListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void Event::invoke() const {
    // Copies: a handler may add or remove listeners, or unload the scene that owns this event.
    auto persistent = persistent_;
    auto listeners = listeners_;
    for (const HandlerRef& ref : persistent) ref.invoke();
    for (auto& [id, fn] : listeners) fn();
}

}  // namespace engine
