#pragma once

#include "Base/Event.h"

#include <stdexcept>

namespace Vesperloom {

/// How a cancelled task ends.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was canceled.") {}
};

/// Tells an operation that its result is no longer wanted. The default token never cancels. Main thread only.
class CancellationToken {
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls back on cancellation while the subscription lives; at once when that has already happened.
    Subscription Register(std::function<void()> onCancelled) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state;
};

/// The cancelling side of a token. Destroying it cancels nothing.
class CancellationSource {
public:
    /// The new source also cancels when `linked` does.
    explicit CancellationSource(const CancellationToken& linked = {});

    const CancellationToken& Token() const { return token; }
    void Cancel();
    void CancelAfter(double realSeconds);

private:
    std::function<void()> Canceller() const;

    CancellationToken token;
    Subscription link;
    Subscription timer;
};

} // namespace Vesperloom
