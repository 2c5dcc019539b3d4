#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::int64_t;

// What a routine waits for before it resumes.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds };
    Kind kind = Kind::None;
    float seconds = 0;
};

// A delayed task written as a coroutine: `co_await Wait::NextFrame();`,
// `co_await Wait::EndOfFrame();`, `co_await Wait::Seconds(1.5f);`.
// Routines must be member functions of their host component (or take only values), so that
// nothing they use dies before them: the world stops a routine together with its host.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Runs until the next wait or the end.
    void Resume() {
        if (!Done()) handle_.resume();
    }
    const RoutineWait& Waiting() const { return handle_.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// The awaitables a routine waits on.
struct Wait {
    struct Awaiter {
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept { h.promise().wait = wait; }
        void await_resume() const noexcept {}
    };
    static Awaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }
    static Awaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0}}; }
    static Awaiter Seconds(float s) { return {{RoutineWait::Kind::Seconds, s}}; }
};

} // namespace engine
