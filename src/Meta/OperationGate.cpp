/*
 * Admits one operation at a time: Leave hands the gate to the longest waiter, or opens it when
 * nobody waits.
 */
#include "Meta/OperationGate.h"

namespace Vesperloom {

Task<> OperationGate::EnterAsync(const CancellationToken& cancellation)
{
    const TaskCompletionSource<> admission;
    if (cancellation.IsCancellationRequested())
        admission.TrySetCancelled();
    else if (TryEnter())
        admission.TrySetResult();
    else
        waiters.push_back({admission, cancellation.Register([admission] { admission.TrySetCancelled(); })});
    return admission.GetTask();
}

void OperationGate::Leave()
{
    taken = false;
    // A waiter that was already cancelled cannot be admitted, so the next one is tried.
    while (!taken && !waiters.empty()) {
        taken = waiters.front().Admission.TrySetResult();
        waiters.pop_front();
    }
}

} // namespace Vesperloom
