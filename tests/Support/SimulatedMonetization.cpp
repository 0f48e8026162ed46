/*
 * Imitates consent and rewarded ads with dispatcher timers, with no SDK behind them. Each
 * operation reports a busy state, suspends on a completion source, then publishes its outcome
 * through the same event. The dispatcher has to keep running for either to finish.
 */
#include "Support/SimulatedMonetization.h"

namespace Vesperloom {

Task<> SimulatedPrivacyConsentService::RefreshAsync(CancellationToken cancellation)
{
    state = PrivacyConsentState::Updating;
    StateChanged.Raise();

    const TaskCompletionSource<> yielded;
    const Subscription timer = Dispatcher::Current().After(0, [yielded] { yielded.TrySetResult(); });
    co_await yielded.GetTask();
    cancellation.ThrowIfCancellationRequested();

    // Set before the event is raised, so that listeners see the new permission together with the
    // new state. A failed refresh forbids ads even when allowsAds is true.
    canRequestAds = allowsAds && !fails;
    state = fails ? PrivacyConsentState::Unavailable : PrivacyConsentState::Ready;
    StateChanged.Raise();
}

Task<RewardedAdResult> SimulatedRewardedAdService::ShowAsync(RewardedPlacement placement,
                                                             std::function<void()> onRewardEarned,
                                                             CancellationToken cancellation)
{
    if (!IsAvailable(placement))
        co_return RewardedAdResult::Unavailable;
    Report(placement, RewardedAdAvailability::Showing);

    constexpr double videoSeconds = 0.35;
    const TaskCompletionSource<bool> ended;
    const Subscription timer = Dispatcher::Current().After(videoSeconds, [ended] { ended.TrySetResult(true); });
    // The timer and the cancellation race to complete one source, and the first wins. Cancelling
    // at 0.2 seconds gives false, so no reward is paid and the result is Failed.
    const Subscription cancelling = cancellation.Register([ended] { ended.TrySetResult(false); });
    const bool watched = co_await ended.GetTask();

    if (watched && onRewardEarned)
        onRewardEarned();
    Report(placement, RewardedAdAvailability::Ready);
    co_return watched ? RewardedAdResult::Completed : RewardedAdResult::Failed;
}

void SimulatedRewardedAdService::Report(RewardedPlacement placement, RewardedAdAvailability value)
{
    availability = value;
    AvailabilityChanged.Raise(placement, value);
}

} // namespace Vesperloom
