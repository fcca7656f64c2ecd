#pragma once
// Saving before the app is sent to the background. On Android SDL announces it from the
// system's own thread and suspends the game's thread soon after, so waiting for the event to
// come round the main loop could be too late. A watch holds the announcing thread (for at
// most a few seconds) until the main loop, which owns the engine, has saved.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace platform {

class BackgroundSave {
public:
    static constexpr int kWaitMs = 3000;

    // save runs on the main thread, from service(). When the event is sent from the main
    // thread itself (desktops), the main loop saves as it handles the event.
    explicit BackgroundSave(std::function<void()> save);
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    // Called by the main loop as often as it can (every frame and event): runs a save that
    // another thread is waiting for.
    void service();
private:
    static int watch(void* self, SDL_Event* event);
    void requestAndWait();

    std::function<void()> save_;
    SDL_threadID mainThread_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::uint64_t requested_ = 0, completed_ = 0;
};

}  // namespace platform
