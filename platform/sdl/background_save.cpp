/*
 * Holds the thread that announces the app's move to the background until the main loop has saved,
 * matching the two through numbered requests under one mutex.
 */
#include "platform/sdl/background_save.hpp"

#include <chrono>

namespace platform {

BackgroundSave::BackgroundSave(std::function<void()> save) : save_(std::move(save)), mainThread_(SDL_ThreadID()) {
    SDL_AddEventWatch(&BackgroundSave::watch, this);
}

BackgroundSave::~BackgroundSave() { SDL_DelEventWatch(&BackgroundSave::watch, this); }

int BackgroundSave::watch(void* self, SDL_Event* event) {
    auto* me = static_cast<BackgroundSave*>(self);
    if (event->type == SDL_APP_WILLENTERBACKGROUND && SDL_ThreadID() != me->mainThread_) me->requestAndWait();
    return 0;
}

void BackgroundSave::requestAndWait() {
    std::unique_lock lock(mutex_);
    std::uint64_t ticket = ++requested_;
    done_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return completed_ >= ticket; });
}

void BackgroundSave::service() {
    std::uint64_t target;
    {
        std::lock_guard lock(mutex_);
        if (completed_ >= requested_) return;
        // Fixed before saving, since a request arriving meanwhile may need newer state: with
        // target 1 and requested_ now 2, the second waiter stays until a later service().
        target = requested_;
    }
    save_();
    {
        std::lock_guard lock(mutex_);
        completed_ = target;
    }
    done_.notify_all();
}

}  // namespace platform
