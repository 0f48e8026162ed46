#pragma once

#include "Base/Cancellation.h"
#include "Base/Dispatcher.h"

#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

// Asynchronous operations. A coroutine that returns a Task starts at once and runs whether or not anyone awaits it.
// After an await that had to wait, it resumes on the main thread, from the Dispatcher.
//
// g++ 12 miscompiles some awaits, so:
//  - await into a local and test that; never await inside the condition of an if, while or switch;
//  - name a capturing lambda or an aggregate before passing it in a co_await expression;
//  - coroutines take their parameters by value, and are never capturing lambdas.

namespace Vesperloom {

template <class T>
class Task;

namespace Detail {

/// The outcome that a task shares with whoever completes it. May be completed from any thread.
class TaskState {
public:
    bool IsDone() const;
    bool TryFail(std::exception_ptr failure);
    void RethrowFailure() const;
    void LogFailureWhenDone();

    /// Posts `continuation` to the main thread, with the failure if there is one, once the task is done.
    using Continuation = std::function<void(std::exception_ptr)>;
    void WhenDone(Continuation continuation);

protected:
    bool TryFinish(const std::function<void()>& storeOutcome);

private:
    mutable std::mutex mutex;
    bool done = false;
    std::exception_ptr error;
    Dispatcher::Mailbox mainThread;
    std::vector<Continuation> continuations;
};

template <class T>
class TaskStateOf : public TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool TrySucceed(Value result)
    {
        return TryFinish([&] { Result.emplace(std::move(result)); });
    }

    std::optional<Value> Result;
};

/// A started coroutine. It ends by running to its end or by being abandoned.
class TaskFrame : public std::enable_shared_from_this<TaskFrame> {
public:
    TaskFrame(std::coroutine_handle<> started, std::shared_ptr<TaskState> outcome);

    void SuspendOn(TaskState& awaited);
    void Abandon();

private:
    std::coroutine_handle<> coroutine;
    std::shared_ptr<TaskState> state;
    bool running = true;
    bool abandoned = false;
};

} // namespace Detail

/// Base of every class that has coroutines as members. They belong to the object: when it dies they are destroyed
/// where they wait and never resume, and their tasks end as cancelled. What they were waiting for carries on.
///
/// A coroutine that is no member must take its owner as its first parameter, by reference.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { AbandonTasks(); }

    /// Call it first thing in a destructor when a coroutine's locals touch the object's members as they unwind.
    void AbandonTasks();

private:
    template <class T>
    friend class TaskPromiseBase;

    void Adopt(std::weak_ptr<Detail::TaskFrame> frame) const;

    mutable std::vector<std::weak_ptr<Detail::TaskFrame>> frames;
};

template <class T>
class TaskPromiseBase {
public:
    explicit TaskPromiseBase(const TaskOwner& taskOwner) : owner(taskOwner) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->TryFail(std::current_exception()); }

    const std::shared_ptr<Detail::TaskFrame>& Frame() const { return frame; }

protected:
    Task<T> Start(std::coroutine_handle<> coroutine)
    {
        frame = std::make_shared<Detail::TaskFrame>(coroutine, state);
        owner.Adopt(frame);
        return Task<T>(state);
    }

    std::shared_ptr<Detail::TaskStateOf<T>> state = std::make_shared<Detail::TaskStateOf<T>>();

private:
    const TaskOwner& owner;
    std::shared_ptr<Detail::TaskFrame> frame;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class Owner, class... Parameters>
    explicit TaskPromise(Owner& taskOwner, const Parameters&...) : TaskPromiseBase<T>(taskOwner)
    {}

    Task<T> get_return_object() { return this->Start(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_value(T value) { this->state->TrySucceed(std::move(value)); }
};

/// The result of an operation that may still be running. Copies share it, and any number may await it.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> shared) : state(std::move(shared)) {}

    bool IsCompleted() const { return state->IsDone(); }

    /// The value of a completed task. Throws its failure, or OperationCancelled.
    T Result() const
    {
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return *state->Result;
    }

    /// Lets the task run on with nobody waiting. Should it fail, that is logged.
    void Forget() const { state->LogFailureWhenDone(); }

    bool await_ready() const { return IsCompleted(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        const auto frame = waiter.promise().Frame();
        frame->SuspendOn(*state);
    }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> state;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    template <class Owner, class... Parameters>
    explicit TaskPromise(Owner& taskOwner, const Parameters&...) : TaskPromiseBase(taskOwner)
    {}

    Task<> get_return_object() { return Start(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_void() { state->TrySucceed({}); }
};

/// Completes a task from a callback, on any thread. The first outcome wins; copies complete the same task.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    bool TrySetResult(typename Detail::TaskStateOf<T>::Value value = {}) const
    {
        return state->TrySucceed(std::move(value));
    }

    bool TrySetException(std::exception_ptr failure) const { return state->TryFail(std::move(failure)); }
    bool TrySetCancelled() const { return TrySetException(std::make_exception_ptr(OperationCancelled())); }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> state = std::make_shared<Detail::TaskStateOf<T>>();
};

template <class T>
Task<T> CompletedTask(T value)
{
    const TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

Task<> CompletedTask();

} // namespace Vesperloom
