/*
 * Builds colon-separated design events from gameplay and hands them to an analytics SDK.
 * Initialize has to run first: it starts the SDK, subscribes to the gameplay bus and reports the
 * first launch, while the SDK's own started flag decides whether later events go out. Run events
 * arrive through the bus, are turned into a request or a result, and then take the same Track
 * methods that other code can call directly. Those methods all end in Send, which catches standard
 * exceptions and logs them.
 */
#include "Infrastructure/GameAnalyticsService.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Resources/PreferenceStore.h"

#include <algorithm>

#include <fmt/core.h>

namespace Vesperloom {

namespace {

// Zero under this key means the first launch is still to be reported. A changed key would make
// installs that already reported it do so again.
constexpr std::string_view FirstLaunchKey = "vesperloom.analytics.first_launch.v1";

/// Makes a text fit to be one part of an event's id.
std::string Id(std::string_view text)
{
    // A blank text still has to fill its place in the id, or the event would end in an empty part.
    if (IsBlank(text))
        return "unknown";
    std::string id = ToLower(Trim(text));
    std::ranges::replace(id, ' ', '_');
    // The colon separates the parts of an event id, so one inside a text would add a level. For
    // example, " Gold Cat:2 " becomes "gold_cat_2".
    std::ranges::replace(id, ':', '_');
    return id;
}

std::string_view OutcomeId(AnalyticsAdOutcome outcome)
{
    switch (outcome) {
    case AnalyticsAdOutcome::Started:
        return "started";
    case AnalyticsAdOutcome::Completed:
        return "completed";
    case AnalyticsAdOutcome::Skipped:
        return "skipped";
    case AnalyticsAdOutcome::Unavailable:
        return "unavailable";
    case AnalyticsAdOutcome::Failed:
        return "failed";
    }
    // Reached only by a value that has no case above.
    return "unknown";
}

std::string_view PlacementId(RewardedPlacement placement)
{
    switch (placement) {
    case RewardedPlacement::LoginRewardDouble:
        return "login_reward_double";
    case RewardedPlacement::CreatureSkinUnlock:
        return "creature_skin_unlock";
    }
    return "unknown";
}

// Looks at the first entry whose platform is exactly "Android". Both of its keys must be
// non-blank, and a missing entry counts as no credentials.
bool HasAndroidCredentials(const AnalyticsSettings& settings)
{
    const auto android = std::ranges::find(settings.Platforms, "Android", &AnalyticsCredentials::Platform);
    return android != settings.Platforms.end() && !IsBlank(android->GameKey) && !IsBlank(android->SecretKey);
}

void SwitchOffDiagnostics(AnalyticsSettings& settings)
{
    settings.MemoryHistogram = false;
    settings.SubmitErrors = false;
    settings.NativeErrorReporting = false;
    settings.HardwareTracking = false;
    settings.MemoryTracking = false;
    settings.FpsHistogram = false;
}

// In run events PieceId carries the name of the run mode. Text that does not parse counts as
// Classic, so the run is still reported.
RunMode ModeOf(const GameplayStatEvent& event)
{
    return ParseRunMode(event.PieceId).value_or(RunMode::Classic);
}

} // namespace

GameAnalyticsService::GameAnalyticsService(GameplayEventBus& bus, IAnalyticsSdk& analyticsSdk,
                                           PreferenceStore& preferenceStore)
    : eventBus(bus), sdk(analyticsSdk), preferences(preferenceStore)
{}

void GameAnalyticsService::Initialize()
{
    // A second call after success does nothing, which keeps the bus from being subscribed twice. A
    // start that failed leaves `initialized` false, so a later call may try again, but not after
    // Dispose.
    if (initialized || disposed)
        return;
    try {
        StartSdk();
        // StartSdk reports missing credentials or an SDK that did not start through this flag, not
        // by throwing.
        if (!initialized)
            return;
        sdk.SetFirstCustomDimension("seeker");
        listening = eventBus.EventRaised.Subscribe(std::bind_front(&GameAnalyticsService::OnGameplayEvent, this));
        ReportFirstLaunch();
    } catch (const std::exception& failure) {
        initialized = false;
        Log::Warning(fmt::format("GameAnalytics initialization failed: {}", failure.what()));
    }
}

void GameAnalyticsService::StartSdk()
{
    AnalyticsSettings* settings = sdk.Settings();
    if (!settings || !HasAndroidCredentials(*settings)) {
        Log::Warning("GameAnalytics is disabled: Android credentials are not configured.");
        return;
    }
    // Tracking and diagnostics are switched off before Start, so that the SDK does not begin with
    // them on.
    sdk.SetAdvertisingIdTracking(false);
    SwitchOffDiagnostics(*settings);
    sdk.Start();
    // That Start returned does not prove that the SDK runs, so the flag comes from the SDK's own
    // answer.
    initialized = sdk.IsStarted();
}

void GameAnalyticsService::ReportFirstLaunch()
{
    if (preferences.GetInt(FirstLaunchKey) != 0)
        return;
    // Straight to the SDK, so that a failure leaves the flag unset and the next launch tries again.
    sdk.Send({"app:first_launch"});
    preferences.SetInt(FirstLaunchKey, 1);
}

void GameAnalyticsService::Dispose()
{
    // Keeps a later Initialize from subscribing again. The Track methods do not look at this flag,
    // so direct calls still send while the SDK is started.
    disposed = true;
    listening.Detach();
}

void GameAnalyticsService::OnGameplayEvent(const GameplayStatEvent& event)
{
    // Other event types are ignored here; discoveries, boosters and claims come in through their
    // own Track methods.
    if (event.Type == GameplayStatType::RunStarted) {
        TrackRunStarted({.Mode = ModeOf(event)});
    } else if (event.Type == GameplayStatType::RunCompleted) {
        // The event's general fields have a special meaning for a completed run: Level is the
        // highest level reached, Amount the number of merges and Combo the best combo.
        TrackRunEnded({
            .Mode = ModeOf(event),
            .Score = event.Score,
            .HighestLevel = event.Level,
            .MergeCount = event.Amount,
            .AwakeningCount = event.AwakeningCount,
            .DropCount = event.DropCount,
            .BestCombo = event.Combo,
            .DurationSeconds = event.DurationSeconds,
        });
    }
}

void GameAnalyticsService::TrackRunStarted(const RunRequest& request)
{
    Send({"run:started:" + Id(RunModeName(request.Mode))});
}

void GameAnalyticsService::TrackRunEnded(const RunResult& result)
{
    const std::string mode = Id(RunModeName(result.Mode));
    // The score is the event's value. A float holds every whole number exactly only up to
    // 16777216, so the "score" field below is given the number without this cast.
    DesignEvent ended{"run:ended:" + mode, static_cast<float>(result.Score)};
    ended.CustomFields = {
        {"score", result.Score},
        {"duration_seconds", result.DurationSeconds},
        {"merge_count", result.MergeCount},
        {"awakening_count", result.AwakeningCount},
        {"drop_count", result.DropCount},
        {"max_level", result.HighestLevel},
        {"best_combo", result.BestCombo},
    };
    Send(ended);
    // The highest level gets an event of its own, so that it can be that event's value. Each Send
    // catches its own failure, so losing the first event does not stop this one.
    Send({"run:max_level:" + mode, static_cast<float>(result.HighestLevel)});
}

void GameAnalyticsService::TrackCreatureDiscovered(const std::string& pieceId)
{
    Send({"creature:discovered:" + Id(pieceId)});
}

void GameAnalyticsService::TrackBoosterUsed(const std::string& boosterId)
{
    Send({"booster:used:" + Id(boosterId)});
}

void GameAnalyticsService::TrackRewardedAd(RewardedPlacement placement, AnalyticsAdOutcome outcome)
{
    // The outcome comes before the placement, as in "rewarded_ad:completed:login_reward_double".
    // Both parts come from the fixed tables above and need no cleaning by Id.
    Send({fmt::format("rewarded_ad:{}:{}", OutcomeId(outcome), PlacementId(placement))});
}

void GameAnalyticsService::TrackDailyCompleted()
{
    Send({"daily:completed"});
}

void GameAnalyticsService::TrackDailyClaimed()
{
    Send({"daily:claimed"});
}

void GameAnalyticsService::TrackGoalClaimed(const std::string& goalId, int rewardCoins)
{
    // A negative reward is reported as 0, so -5 coins cannot lower a total.
    Send({"goal:claimed:" + Id(goalId), static_cast<float>(std::max(0, rewardCoins))});
}

void GameAnalyticsService::TrackWalletConnected()
{
    Send({"wallet:connected"});
}

void GameAnalyticsService::Send(const DesignEvent& event)
{
    // Analytics hears the bus first, so a failure that got out would keep a run from being recorded.
    try {
        // Events that come before the SDK has started are dropped here, not queued. The check
        // stands inside the try, so a failure of the check itself is caught too.
        if (sdk.IsStarted())
            sdk.Send(event);
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("GameAnalytics event was not sent: {}", failure.what()));
    }
}

} // namespace Vesperloom
