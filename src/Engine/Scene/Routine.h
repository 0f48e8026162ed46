#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Vesperloom {

class GameTime;

/// What a routine waits for: `co_yield Wait::Seconds(0.5f)`. A timed wait lasts at least until the next frame.
struct Wait {
    enum class Kind { Frame, ScaledTime, RealTime, PhysicsStep, EndOfFrame };

    Kind For = Kind::Frame;
    float Duration = 0;

    static constexpr Wait NextFrame() { return {Kind::Frame}; }
    static constexpr Wait Seconds(float scaled) { return {Kind::ScaledTime, scaled}; }
    static constexpr Wait RealSeconds(float real) { return {Kind::RealTime, real}; }
    static constexpr Wait PhysicsStep() { return {Kind::PhysicsStep}; }
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
};

/// A coroutine that is spread over frames; Component::StartRoutine runs it. It yields a Wait, or another routine to
/// run that to its end. Like a task, it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        std::coroutine_handle<promise_type> Nested;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always yield_value(Wait wait)
        {
            Waiting = wait;
            return {};
        }

        std::suspend_always yield_value(Routine&& nested)
        {
            Nested = std::exchange(nested.coroutine, nullptr);
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    ~Routine()
    {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> owned) : coroutine(owned) {}

    std::coroutine_handle<promise_type> coroutine;
};

class RunningRoutine;

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : routine(std::move(started)) {}

    bool IsRunning() const;

    /// Does nothing when it has ended. A routine that stops itself ends at its next yield.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// Resumes routines, in the order they were started, when their waits are over.
class RoutineRunner {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    explicit RoutineRunner(const GameTime& gameTime) : time(gameTime) {}

    /// Runs the routine up to its first wait. It is listed in `ownersRoutines` before that, so that its owner can stop
    /// it from its very first line.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
    void Resume(Phase phase);

private:
    const GameTime& time;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Vesperloom
