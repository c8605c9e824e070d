// Step-by-step routines written as C++20 coroutines: `co_await Seconds{1.5f};` waits that many
// seconds of game time, `co_await NextFrame{};` waits for the next frame. A routine is started by a
// behaviour (Behaviour::startRoutine) and ends with that behaviour's object.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Seconds {
    float value;
};
struct NextFrame {};

class Routine {
  public:
    struct promise_type {
        float wait = 0.0f;
        bool failed = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failed = true; }
        std::suspend_always await_transform(Seconds s) {
            wait = s.value;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = 0.0f;
            return {};
        }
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
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    // Runs the routine up to its next wait; returns the seconds it asked to wait.
    float resume() {
        h_.promise().wait = 0.0f;
        h_.resume();
        return h_.promise().wait;
    }
    bool failed() const { return h_ && h_.promise().failed; }
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

  private:
    Handle h_{};
};

} // namespace engine
