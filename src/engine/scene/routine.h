// Timed behaviour, written as a coroutine that reads top to bottom:
//
//     Routine Door::OpenCoro() {
//         co_await WaitForSeconds(0.5f);
//         co_await SwingCoro();  // runs as part of this routine
//     }
//
// A Routine does nothing until it is awaited or given to Component::StartRoutine. It takes its parameters by value;
// docs/architecture.md lists the forms that g++ 12 miscompiles.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/handle.h"

namespace gridhold {

struct Task;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // Hands control back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    struct Call : std::suspend_always {
        Frame callee;

        bool await_ready() const { return !callee || callee.done(); }
        Frame await_suspend(Frame caller) const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Call operator co_await() const { return {{}, frame_}; }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// What a routine waits for. Every wait lasts at least until the next frame or step; see the functions below.
struct Wait {
    enum class Kind : std::uint8_t { GameTime, RealTime, Step, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait WaitForSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait WaitForRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
// Goes on also while game time stands still.
inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
inline Wait NextStep() { return {Wait::Kind::Step}; }
// After this frame's tweens and animators.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit RoutineHandle(Task& task);

    Handle<Task> task_;
};

}  // namespace gridhold
