#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace asteron {

struct RunningRoutine;

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it with `StartRoutine`, or
/// another routine runs it as one of its own steps with `co_await`. It takes its parameters by value, and is never a
/// lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() { Discard(); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}
    void Discard();

    Frame frame;
};

/// Something that a routine waits for with `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, FixedStep, ScaledTime, RealTime, Condition, EndOfFrame };

    bool await_ready() const { return kind == Kind::Condition && isOver(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double endTime = 0;
    std::function<bool()> isOver;
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();

/// Scaled and real seconds. Both wait at least for the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Asks at once and then every frame, so a routine whose wait is already over goes straight on.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

namespace Fixed {

/// Waits scaled seconds counted in fixed steps, which keeps a fight in step with itself at any frame rate.
Routine WaitForSeconds(float delay);

}  // namespace Fixed

/// A started routine. Dropping the handle leaves it running; `co_await` waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;

    /// Ends it for good. A routine that is in the middle of a step first runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace asteron
