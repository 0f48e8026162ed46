/*
 * Exercises tasks, timers and cancellation with a dispatcher that the tests pump by hand.
 * Completing a source only queues the waiting coroutine; it runs at the next pump, on the pumping
 * thread, and only if its owner still lives.
 */
#include "Base/Task.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Vesperloom {
namespace {

struct Worker : TaskOwner {
    std::thread::id ResumedOn;

    Task<int> Double(Task<int> input)
    {
        const int value = co_await input;
        ResumedOn = std::this_thread::get_id();
        co_return value * 2;
    }

    Task<> Store(Task<int> input, int* target) { *target = co_await input; }

    Task<> DestroySelfThenWait(std::unique_ptr<Worker>* self, Task<int> first, Task<int> second, int* target)
    {
        co_await first;
        // Destroys the object whose method is running. What follows may use only the parameters,
        // which live in the coroutine's own frame.
        self->reset();
        *target = co_await second;
    }
};

TEST(Task, ResumesOnTheMainThreadWhoeverCompletesIt)
{
    Dispatcher dispatcher;
    Worker worker;
    const TaskCompletionSource<int> source;
    // Two tasks in a chain: 5 becomes 10, then 20.
    const auto task = worker.Double(worker.Double(source.GetTask()));

    std::thread([source] { source.TrySetResult(5); }).join();
    EXPECT_FALSE(source.TrySetResult(6));
    // The value is set, but without a pump no coroutine has resumed.
    EXPECT_FALSE(task.IsCompleted());

    dispatcher.Pump();
    EXPECT_EQ(task.Result(), 20);
    EXPECT_EQ(worker.ResumedOn, std::this_thread::get_id());
}

TEST(Task, NeverResumesIntoADeadOwnerButWhatItAwaitedFinishes)
{
    Dispatcher dispatcher;
    Worker service;
    auto screen = std::make_unique<Worker>();
    const TaskCompletionSource<int> source;
    int shown = 0;
    const auto operation = service.Double(source.GetTask());
    const auto presentation = screen->Store(operation, &shown);

    source.TrySetResult(4);
    // The screen dies after the source completed but before the pump, so a resumption may already
    // be on its way. The service's task still gets to 4 * 2 = 8.
    screen.reset();
    dispatcher.Pump();

    EXPECT_EQ(operation.Result(), 8);
    EXPECT_EQ(shown, 0);
    EXPECT_THROW(presentation.Result(), OperationCancelled);
}

TEST(Task, ThatDestroysItsOwnerEndsAtItsNextWait)
{
    Dispatcher dispatcher;
    auto worker = std::make_unique<Worker>();
    const TaskCompletionSource<int> first, second;
    int stored = 0;
    const auto task = worker->DestroySelfThenWait(&worker, first.GetTask(), second.GetTask(), &stored);

    first.TrySetResult(1);
    dispatcher.Pump();
    // The first pump destroyed the worker, so this completion must not lead to a write into the
    // target.
    second.TrySetResult(2);
    dispatcher.Pump();

    EXPECT_EQ(stored, 0);
    EXPECT_THROW(task.Result(), OperationCancelled);
}

TEST(Task, ThatIsForgottenLogsItsFailureButNotItsCancellation)
{
    Dispatcher dispatcher;
    LogCapture log;
    Worker worker;
    const TaskCompletionSource<int> failing, cancelled;
    worker.Double(failing.GetTask()).Forget();
    worker.Double(cancelled.GetTask()).Forget();

    failing.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    cancelled.TrySetCancelled();
    dispatcher.Pump();
    // Both tasks failed to finish, yet only the real failure is in the log.
    EXPECT_EQ(log.Errors, std::vector<std::string>{"broken"});
}

TEST(Dispatcher, ATimerSetOnWakingFromALongPauseStillGetsItsFullTime)
{
    Dispatcher dispatcher;
    bool fired = false;
    Subscription timer;
    // The timer is set while the 60 seconds are being pumped. They must not count towards its 2,
    // or it would fire at once.
    dispatcher.GetMailbox().Post([&] { timer = dispatcher.After(2, [&] { fired = true; }); });
    dispatcher.Pump(60);
    EXPECT_FALSE(fired);
    dispatcher.Pump(2);
    EXPECT_TRUE(fired);
}

TEST(Cancellation, ComesOnceFromATimerOrALinkedToken)
{
    Dispatcher dispatcher;
    CancellationSource outer;
    const CancellationSource inner(outer.Token());
    int calls = 0;
    const auto registration = inner.Token().Register([&] { ++calls; });

    // 1.5 seconds are too few, and 0.5 more make exactly 2. The inner source is cancelled through
    // its link to the outer one.
    outer.CancelAfter(2);
    dispatcher.Pump(1.5);
    EXPECT_FALSE(inner.Token().IsCancellationRequested());

    dispatcher.Pump(0.5);
    // A second cancellation must not call the handler again.
    outer.Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(inner.Token().ThrowIfCancellationRequested(), OperationCancelled);

    // Registering on a token that is already cancelled calls the handler at once, which makes the
    // count 2.
    const auto tooLate = inner.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Vesperloom
