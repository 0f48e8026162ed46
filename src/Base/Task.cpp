/*
 * Carries a task's outcome from whoever completes it to the coroutines and callbacks that wait for
 * it. Completion stores the outcome under the mutex and posts the waiting continuations to the
 * main thread's mailbox, where a suspended frame is resumed. Owners keep only weak references to
 * their frames, and abandoning one destroys the coroutine and cancels its task.
 */
#include "Base/Task.h"

#include "Base/Log.h"

namespace Vesperloom {

namespace Detail {

namespace {

void LogUnlessCancelled(std::exception_ptr failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& unhandled) {
        Log::Error(unhandled.what());
    }
}

} // namespace

bool TaskState::IsDone() const
{
    const std::scoped_lock lock(mutex);
    return done;
}

bool TaskState::TryFail(std::exception_ptr failure)
{
    return TryFinish([&] { error = std::move(failure); });
}

bool TaskState::TryFinish(const std::function<void()>& storeOutcome)
{
    const std::scoped_lock lock(mutex);
    if (done)
        return false;
    // The outcome is stored before `done` is set, and neither changes again, so a reader who has
    // seen IsDone return true can read the outcome without the lock.
    storeOutcome();
    done = true;
    for (auto& continuation : std::exchange(continuations, {}))
        mainThread.Post(std::bind_front(std::move(continuation), error));
    return true;
}

void TaskState::RethrowFailure() const
{
    if (!IsDone())
        throw std::logic_error("The task has not completed yet.");
    if (error)
        std::rethrow_exception(error);
}

void TaskState::LogFailureWhenDone()
{
    if (IsDone())
        LogUnlessCancelled(error);
    else
        WhenDone(LogUnlessCancelled);
}

void TaskState::WhenDone(Continuation continuation)
{
    const std::scoped_lock lock(mutex);
    // Taken on the waiting side, because TryFinish may run on a thread that is not the main one.
    // Even a finished task posts its continuation instead of calling it here.
    mainThread = Dispatcher::Current().GetMailbox();
    if (done)
        mainThread.Post(std::bind_front(std::move(continuation), error));
    else
        continuations.push_back(std::move(continuation));
}

TaskFrame::TaskFrame(std::coroutine_handle<> started, std::shared_ptr<TaskState> outcome)
    : coroutine(started), state(std::move(outcome))
{}

void TaskFrame::SuspendOn(TaskState& awaited)
{
    if (abandoned) {
        // Abandon returns early while `running` is set, so it must be cleared first for the
        // coroutine to be destroyed at this await.
        running = false;
        Abandon();
        return;
    }
    // The weak reference lets a frame die while the awaited task goes on. The failure is ignored
    // here because await_resume throws it inside the coroutine.
    awaited.WhenDone([weak = weak_from_this()](std::exception_ptr) {
        if (const auto frame = weak.lock(); frame && !frame->abandoned) {
            frame->running = true;
            frame->coroutine.resume();
        }
    });
    running = false;
}

void TaskFrame::Abandon()
{
    abandoned = true;
    // A coroutine that destroyed its own owner is still on the stack. It goes at its next await.
    if (running)
        return;
    // Stops a second destroy if the destructors of the coroutine's locals lead back here. The
    // caller must hold a strong reference, since destroying the promise releases its own.
    running = true;
    coroutine.destroy();
    state->TryFail(std::make_exception_ptr(OperationCancelled()));
}

} // namespace Detail

void TaskOwner::AbandonTasks()
{
    // Newest first, as a stack unwinds: a coroutine may use what the one that called it holds.
    while (!frames.empty()) {
        const auto frame = frames.back().lock();
        frames.pop_back();
        if (frame)
            frame->Abandon();
    }
}

void TaskOwner::Adopt(std::weak_ptr<Detail::TaskFrame> frame) const
{
    // Drops finished coroutines, so that a long-lived owner's list does not grow with every call.
    std::erase_if(frames, [](const auto& adopted) { return adopted.expired(); });
    frames.push_back(std::move(frame));
}

Task<> CompletedTask()
{
    const TaskCompletionSource<> source;
    source.TrySetResult();
    return source.GetTask();
}

} // namespace Vesperloom
