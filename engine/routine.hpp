#pragma once
// Timed routines as C++20 coroutines:
//
//     engine::Routine GameManager::coroutineMag() {
//         co_await engine::wait(1.0f);
//         magmask->hide();
//     }
//     ... startRoutine(coroutineMag());
//
// A started routine runs at once up to its first wait, like a handler; it is then resumed
// between frames once its wait, measured in game seconds, is over. The scene owns every
// routine it started: unloading the scene destroys them wherever they are suspended.
#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        double wakeAt = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    double wakeAt() const { return h_ ? h_.promise().wakeAt : 0; }
    void resume() {
        if (h_ && !h_.done()) h_.resume();
    }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// The clock that waits are measured on: the running scene's game time.
namespace detail {
double& routineNow();
}

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wakeAt = detail::routineNow() + seconds; }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }

// The routines of one scene.
class RoutineScheduler {
public:
    // Runs the routine up to its first wait and keeps it if it is not finished.
    void start(Routine r, double now);
    // Resumes every routine whose wait is over at `now` (each at most once per call).
    void resumeDue(double now);
    void clear() { routines_.clear(); }
    std::size_t size() const { return routines_.size(); }

private:
    std::list<Routine> routines_;
};

}  // namespace engine
