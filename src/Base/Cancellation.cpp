#include "Base/Cancellation.h"

#include "Base/Dispatcher.h"

namespace Vesperloom {

struct CancellationToken::State {
    bool Requested = false;
    Event<> Cancelled;
};

bool CancellationToken::IsCancellationRequested() const
{
    return state && state->Requested;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> onCancelled) const
{
    if (!state)
        return {};
    if (!state->Requested)
        return state->Cancelled.Subscribe(std::move(onCancelled));
    onCancelled();
    return {};
}

CancellationSource::CancellationSource(const CancellationToken& linked)
{
    token.state = std::make_shared<CancellationToken::State>();
    link = linked.Register(Canceller());
}

void CancellationSource::Cancel()
{
    Canceller()();
}

void CancellationSource::CancelAfter(double realSeconds)
{
    timer = Dispatcher::Current().After(realSeconds, Canceller());
}

std::function<void()> CancellationSource::Canceller() const
{
    return [state = token.state] {
        if (!std::exchange(state->Requested, true))
            state->Cancelled.Raise();
    };
}

} // namespace Vesperloom
