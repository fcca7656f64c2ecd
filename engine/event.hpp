#pragma once
// Click and value events. Persistent targets come from the scene data ("GameManager.Pushcabidoor");
// runtime listeners are added by code (the double-click button adds one while enabled).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
struct HandlerInfo;

struct HandlerRef {
    Component* target = nullptr;
    const HandlerInfo* info = nullptr;
    std::string typeName;  // "GameManager"
    std::string handler;   // "Pushcabidoor"
    void invoke() const;
    std::string qualified() const { return typeName + "." + handler; }
};

class Event {
public:
    using ListenerId = int;

    void addPersistent(HandlerRef ref) { persistent_.push_back(std::move(ref)); }
    const std::vector<HandlerRef>& persistent() const { return persistent_; }
    ListenerId addListener(std::function<void()> fn);
    void removeListener(ListenerId id);
    std::size_t listenerCount() const { return listeners_.size(); }
    bool empty() const { return persistent_.empty() && listeners_.empty(); }
    // Persistent targets first, then listeners, in the order they were added.
    void invoke() const;

private:
    std::vector<HandlerRef> persistent_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine
