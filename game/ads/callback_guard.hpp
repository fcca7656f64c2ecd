#pragma once
// The ad SDK keeps calling back after the scene that asked has unloaded (the title scene
// goes while its interstitial is still on screen). A placement hands the SDK only callbacks
// wrapped by its guard: once the placement is destroyed they do nothing. Everything runs
// on the main thread, so nothing can end the placement between the check and the call.
#include <memory>
#include <utility>

namespace game {

class CallbackGuard {
public:
    CallbackGuard() = default;
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;

    template <class F>
    auto wrap(F fn) const {
        return [alive = std::weak_ptr<const int>(token_), fn = std::move(fn)](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace game
