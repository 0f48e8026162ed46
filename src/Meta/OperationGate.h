#pragma once

#include "Base/Task.h"

#include <deque>

namespace Vesperloom {

/// Lets asynchronous operations through one at a time, in the order in which they came.
class OperationGate {
public:
    /// Made by whoever has entered. It lets the next one in when it dies.
    class Turn {
    public:
        explicit Turn(OperationGate& entered) : gate(entered) {}
        ~Turn() { gate.Leave(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        OperationGate& gate;
    };

    bool TryEnter() { return !std::exchange(taken, true); }

    /// A task that ends as cancelled has not entered.
    Task<> EnterAsync(const CancellationToken& cancellation);

private:
    struct Waiter {
        TaskCompletionSource<> Admission;
        Subscription GivingUp;
    };

    void Leave();

    bool taken = false;
    std::deque<Waiter> waiters;
};

} // namespace Vesperloom
