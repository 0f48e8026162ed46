/*
 * Loads a rewarded video through an ads SDK, shows it on request and turns the SDK's events into
 * one result per show. InitializeAfterConsent starts the SDK; its success creates the ad and loads
 * it, and later loads follow a failure after a delay or the end of a show. ShowAsync puts the
 * state of the show into `activeShow` and awaits its completion, which the reward, close, failure,
 * timer and cancellation handlers compete to decide. Availability is one value shared by both
 * placements, and its changes are announced to listeners.
 */
#include "Infrastructure/LevelPlayRewardedAdService.h"

#include "Base/Log.h"

#include <algorithm>

#include <fmt/core.h>

namespace Vesperloom {

namespace {

/// Some ad networks report the reward a moment after the close.
constexpr double RewardGraceSeconds = 1.5;
// From the third failure in a row the ad is announced as unavailable, though the reloads go on.
constexpr int LoadFailuresUntilUnavailable = 3;

/// 2, 4, 8, 16, and from then on 30.
constexpr int ReloadDelaySeconds(int loadFailures)
{
    // The inner limit keeps the shift small however long the failures go on, since shifting an int
    // by 32 or more is undefined. Five failures give 1 << 5 = 32, which the outer limit cuts to
    // 30.
    return std::min(30, 1 << std::min(5, loadFailures));
}

AnalyticsAdOutcome ToAnalyticsOutcome(RewardedAdResult result)
{
    switch (result) {
    case RewardedAdResult::Completed:
        return AnalyticsAdOutcome::Completed;
    case RewardedAdResult::Skipped:
        return AnalyticsAdOutcome::Skipped;
    case RewardedAdResult::Unavailable:
        return AnalyticsAdOutcome::Unavailable;
    // Takes Failed and also a result that has no case above.
    default:
        return AnalyticsAdOutcome::Failed;
    }
}

} // namespace

LevelPlayRewardedAdService::LevelPlayRewardedAdService(MonetizationConfigSO monetization,
                                                       IAnalyticsService& analyticsService, IAdsSdk& adsSdk)
    : config(std::move(monetization)), analytics(analyticsService), sdk(adsSdk)
{}

void LevelPlayRewardedAdService::InitializeAfterConsent()
{
    // A repeated call also lands here, but then the method below changes nothing, so the running
    // SDK keeps its availability.
    if (initialized || disposed || !config.HasLevelPlayConfiguration()) {
        MarkUnavailableBeforeInitialization();
        return;
    }
    // Set before the start and not taken back when it fails, so the SDK is started at most once
    // per service.
    initialized = true;
    SetAvailability(RewardedAdAvailability::Loading);
    try {
        StartSdk();
    } catch (const std::exception& failure) {
        OnInitializationFailed(failure.what());
    }
}

void LevelPlayRewardedAdService::MarkUnavailableBeforeInitialization()
{
    if (!initialized && !disposed)
        SetAvailability(RewardedAdAvailability::Unavailable);
}

void LevelPlayRewardedAdService::Dispose()
{
    // LoadAd checks this flag, so a show that ends later does not touch the ad released below. The
    // handlers are detached before the ad goes, as they belong to its events.
    disposed = true;
    pendingReload.Detach();
    startEvents.Clear();
    adEvents.Clear();
    rewardedAd.reset();
    SetAvailability(RewardedAdAvailability::Disabled);
}

RewardedAdAvailability LevelPlayRewardedAdService::GetAvailability(RewardedPlacement placement) const
{
    // The cap belongs to a placement while the loaded ad is shared, so one placement can be
    // unavailable while the other is ready.
    if (availability == RewardedAdAvailability::Ready && sdk.IsPlacementCapped(config.PlacementName(placement)))
        return RewardedAdAvailability::Unavailable;
    return availability;
}

bool LevelPlayRewardedAdService::IsAvailable(RewardedPlacement placement) const
{
    // The stored availability tells only what the last event said, so the ad itself is asked again
    // before it is offered.
    return GetAvailability(placement) == RewardedAdAvailability::Ready && rewardedAd && rewardedAd->IsReady();
}

Task<RewardedAdResult> LevelPlayRewardedAdService::ShowAsync(RewardedPlacement placement,
                                                             std::function<void()> onRewardEarned,
                                                             CancellationToken cancellation)
{
    // A request during another show is turned away at once, not queued. It is tracked as
    // unavailable without a started event.
    if (activeShow || !IsAvailable(placement)) {
        analytics.TrackRewardedAd(placement, AnalyticsAdOutcome::Unavailable);
        co_return RewardedAdResult::Unavailable;
    }

    // The state must exist before BeginShow, because an event or a failure during the call already
    // completes it. The await then finds a finished task and goes straight on.
    activeShow = Show();
    activeShow->Reward = std::move(onRewardEarned);
    BeginShow(placement, cancellation);
    const RewardedAdResult result = co_await activeShow->Completion.GetTask();

    analytics.TrackRewardedAd(placement, ToAnalyticsOutcome(result));
    // Must come before LoadAd: while a show is active, the load handlers neither set the
    // availability nor schedule a retry, so it would stay at Loading. The reset also ends the
    // show's timer and its cancellation.
    activeShow.reset();
    LoadAd();
    co_return result;
}

void LevelPlayRewardedAdService::StartSdk()
{
    sdk.SetChildDirected(false);
    sdk.SetMetadata("AdMob_TFCD", "false");
    sdk.SetMetadata("AdMob_TFUA", "false");
    sdk.SetMetadata("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T");
    sdk.SetAdapterDebugLogging(false);
    // Either handler detaches both, so only the SDK's first answer counts.
    startEvents += sdk.Started.Subscribe([this] { OnInitializationSucceeded(); });
    startEvents += sdk.StartFailed.Subscribe([this](const std::string& error) { OnInitializationFailed(error); });
    // Comes last, so that the settings above are in place and an answer given during the call
    // finds its handlers.
    sdk.Start(config.AndroidAppKey);
}

void LevelPlayRewardedAdService::OnInitializationSucceeded()
{
    startEvents.Clear();
    try {
        rewardedAd = sdk.CreateRewardedAd(config.RewardedAdUnitId);
    } catch (const std::exception& failure) {
        // Without an ad object there is nothing to load, so this counts as a failed start and no
        // retry is scheduled.
        OnInitializationFailed(failure.what());
        return;
    }
    adEvents += rewardedAd->Loaded.Subscribe([this] { OnAdLoaded(); });
    adEvents += rewardedAd->LoadFailed.Subscribe([this](const std::string& error) { OnAdLoadFailed(error); });
    adEvents += rewardedAd->DisplayFailed.Subscribe([this](const std::string&) { OnAdDisplayFailed(); });
    adEvents += rewardedAd->Rewarded.Subscribe([this] { OnAdRewarded(); });
    adEvents += rewardedAd->Closed.Subscribe([this] { OnAdClosed(); });
    // Called after the handlers are attached, so that a quick answer is not missed.
    LoadAd();
}

void LevelPlayRewardedAdService::OnInitializationFailed(const std::string& error)
{
    startEvents.Clear();
    Log::Warning(fmt::format("LevelPlay initialization failed: {}", error));
    SetAvailability(RewardedAdAvailability::Unavailable);
}

void LevelPlayRewardedAdService::LoadAd()
{
    if (disposed)
        return;
    SetAvailability(RewardedAdAvailability::Loading);
    try {
        rewardedAd->Load();
    } catch (const std::exception& failure) {
        // A load that throws takes the same path as one that reports failure, and so gets its
        // retry.
        OnAdLoadFailed(failure.what());
    }
}

// A load's answer that comes during a show leaves the availability alone: the end of the show loads anew.

void LevelPlayRewardedAdService::OnAdLoaded()
{
    // The count covers failures in a row: after a success the next failure waits 2 seconds again,
    // even if the one before waited 30.
    loadFailures = 0;
    pendingReload.Detach();
    if (!activeShow)
        SetAvailability(RewardedAdAvailability::Ready);
}

void LevelPlayRewardedAdService::OnAdLoadFailed(const std::string& error)
{
    ++loadFailures;
    Log::Warning(fmt::format("LevelPlay rewarded load failed (attempt {}): {}", loadFailures, error));
    if (activeShow)
        return;
    // The first two failures wait 2 and 4 seconds and stay Loading; the third waits 8 and shows
    // Unavailable until LoadAd sets Loading again. Assigning the timer replaces an earlier one.
    pendingReload = Dispatcher::Current().After(ReloadDelaySeconds(loadFailures), [this] { LoadAd(); });
    SetAvailability(loadFailures < LoadFailuresUntilUnavailable ? RewardedAdAvailability::Loading
                                                                : RewardedAdAvailability::Unavailable);
}

void LevelPlayRewardedAdService::BeginShow(RewardedPlacement placement, const CancellationToken& cancellation)
{
    try {
        SetAvailability(RewardedAdAvailability::Showing);
        analytics.TrackRewardedAd(placement, AnalyticsAdOutcome::Started);
        rewardedAd->Show(config.PlacementName(placement));
        // ShowAsync clears the show only after this method has returned, so it is still there even
        // if Show already reported a failure. Cancelling fixes the result as Failed but does not
        // close the ad.
        activeShow->Cancellation = cancellation.Register([this] { CompleteShow(RewardedAdResult::Failed); });
    } catch (const std::exception&) {
        CompleteShow(RewardedAdResult::Failed);
    }
}

void LevelPlayRewardedAdService::OnAdRewarded()
{
    // The flag is set before the reward runs, so a repeated event, even one raised from inside the
    // reward, cannot pay twice.
    if (!IsShowUndecided() || std::exchange(activeShow->RewardInvoked, true))
        return;
    try {
        if (activeShow->Reward)
            activeShow->Reward();
    } catch (...) {
        // Whatever the reward throws ends the show as Failed, and it is not called again.
        CompleteShow(RewardedAdResult::Failed);
        return;
    }
    // The reward may follow the close: with a close at 10.0 s and the reward at 10.8 s, the show
    // completes here, before the timer would end it at 11.5 s. A reward after that is ignored.
    if (activeShow->AdClosed)
        CompleteShow(RewardedAdResult::Completed);
}

void LevelPlayRewardedAdService::OnAdClosed()
{
    if (!IsShowUndecided() || std::exchange(activeShow->AdClosed, true))
        return;
    if (activeShow->RewardInvoked) {
        CompleteShow(RewardedAdResult::Completed);
        return;
    }
    // A close without a reward is not yet a skip; the result waits for the grace time. The show
    // holds the timer, so it ends with it.
    activeShow->RewardGrace =
        Dispatcher::Current().After(RewardGraceSeconds, [this] { CompleteShow(RewardedAdResult::Skipped); });
}

void LevelPlayRewardedAdService::OnAdDisplayFailed()
{
    CompleteShow(RewardedAdResult::Failed);
}

bool LevelPlayRewardedAdService::IsShowUndecided() const
{
    // A decided show stays in `activeShow` until ShowAsync resumes, so its presence alone does not
    // mean that it is still open.
    return activeShow && !activeShow->Completion.GetTask().IsCompleted();
}

void LevelPlayRewardedAdService::CompleteShow(RewardedAdResult result)
{
    // The first result wins and later ones are ignored. Events outside a show do nothing here.
    if (activeShow)
        activeShow->Completion.TrySetResult(result);
}

void LevelPlayRewardedAdService::SetAvailability(RewardedAdAvailability value)
{
    // The new value is stored before listeners hear of it, and an unchanged one raises nothing.
    if (std::exchange(availability, value) == value)
        return;
    // Both placements are told because they share one ad. The value is the shared one, without the
    // cap that GetAvailability applies for a placement.
    AvailabilityChanged.Raise(RewardedPlacement::LoginRewardDouble, value);
    AvailabilityChanged.Raise(RewardedPlacement::CreatureSkinUnlock, value);
}

} // namespace Vesperloom
