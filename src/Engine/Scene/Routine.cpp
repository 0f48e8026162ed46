/*
 * Drives coroutines across frames. RoutineRunner::Start runs a routine to its first wait, and
 * Resume then advances those that are due in the given phase. A RunningRoutine holds a stack of
 * nested coroutines, innermost last, and the wait that the innermost one asked for. The runner
 * shares ownership of it while handles hold weak pointers, so a handle outliving its routine just
 * reports that it isn't running.
 */
#include "Engine/Scene/Routine.h"

#include "Base/Guarded.h"
#include "Engine/Scene/GameTime.h"

namespace Vesperloom {

class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine) { stack.push_back(std::move(routine)); }

    bool IsRunning() const { return !stopped; }

    bool IsDue(RoutineRunner::Phase phase, const GameTime& time) const
    {
        if (stopped)
            return false;
        if (waiting == Wait::Kind::PhysicsStep)
            return phase == RoutineRunner::Phase::PhysicsStep;
        if (waiting == Wait::Kind::EndOfFrame)
            return phase == RoutineRunner::Phase::EndOfFrame;
        // The frame check makes even a wait of zero seconds last until the next frame. A plain
        // frame wait has a duration of 0, so its deadline has passed by then.
        return phase == RoutineRunner::Phase::Frame && time.Frame() > waitBeganInFrame && Clock(time) >= deadline;
    }

    void Advance(const GameTime& time)
    {
        executing = true;
        bool waits = false;
        RunGuarded([&] { waits = RunToNextWait(time); });
        executing = false;
        if (!waits)
            Stop();
    }

    void Stop()
    {
        stopped = true;
        // A coroutine must not be destroyed while it runs. When a routine stops itself, only the
        // flag is set here; RunToNextWait then returns false at the next yield, and Advance calls
        // Stop again to empty the stack.
        while (!executing && !stack.empty())
            stack.pop_back();
    }

private:
    double Clock(const GameTime& time) const
    {
        return waiting == Wait::Kind::ScaledTime ? time.Now() : time.UnscaledNow();
    }

    bool RunToNextWait(const GameTime& time)
    {
        while (!stopped && !stack.empty()) {
            const auto coroutine = stack.back().coroutine;
            coroutine.resume();
            auto& promise = coroutine.promise();
            // Leaves `waits` in Advance false, so a failure in a nested routine ends the outer
            // ones as well.
            if (promise.Failure)
                std::rethrow_exception(promise.Failure);

            if (coroutine.done()) {
                stack.pop_back();
            } else if (promise.Nested) {
                // The loop resumes the nested routine at once, and the outer one as soon as that
                // ends, so nesting costs no extra frame.
                stack.push_back(Routine(std::exchange(promise.Nested, nullptr)));
            } else {
                // Durations are floats, and one a hair too long must not cost a whole frame.
                constexpr double roundingSlack = 1e-6;
                waiting = promise.Waiting.For;
                waitBeganInFrame = time.Frame();
                // Clock reads `waiting`, so that must be set first. A wait of 0.5 begun at 2.0 is
                // due from 2.499999.
                deadline = Clock(time) + promise.Waiting.Duration - roundingSlack;
                return !stopped;
            }
        }
        return false;
    }

    std::vector<Routine> stack;
    Wait::Kind waiting = Wait::Kind::Frame;
    std::int64_t waitBeganInFrame = 0;
    double deadline = 0;
    bool executing = false;
    bool stopped = false;
};

bool RoutineHandle::IsRunning() const
{
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto running = routine.lock())
        running->Stop();
}

RoutineHandle RoutineRunner::Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines)
{
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
    // Ended handles are dropped here, so the owner's list doesn't grow with each routine it has
    // ever started.
    std::erase_if(ownersRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    ownersRoutines.emplace_back(running);
    running->Advance(time);
    return RoutineHandle(running);
}

void RoutineRunner::Resume(Phase phase)
{
    // By index: a routine may start others, and those wait for the next round.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        if (routines[index]->IsDue(phase, time))
            routines[index]->Advance(time);
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

} // namespace Vesperloom
