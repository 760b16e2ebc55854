#pragma once

// Routines: C++ coroutines started on a behaviour that run a step, then wait for the next frame,
// the end of the frame, some seconds or a condition.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "orbitra/Coroutine.h"

namespace orbitra {

class Behaviour;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

// A routine started on a behaviour: a C++ coroutine that runs a step, then waits. Written as
// `Routine countdown() { ...; co_await waitSeconds(1); ... }` and handed to startRoutine().
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Behaviour* owner = nullptr;
        uint64_t suspendedFrame = 0;
        uint64_t suspendedStamp = 0;
        double due = 0.0;
        bool running = false;
        bool cancelled = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// co_await one of these inside a routine.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline RoutineAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0f, {}}}; }
inline RoutineAwaiter endOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0f, {}}}; }
inline RoutineAwaiter waitSeconds(float seconds) { return {{RoutineWait::Kind::Seconds, seconds, {}}}; }
inline RoutineAwaiter waitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0f, std::move(condition)}};
}

}  // namespace orbitra
