/*
 * Follows the analytics service from launch to disposal against a scripted SDK that records what
 * it is sent. Gameplay reaches the service in two ways: run events over the bus, and direct calls
 * for the other happenings. Preferences in a temporary folder stand for one installation, so
 * several launches on the same folder share what was remembered.
 */
#include "Engine/Resources/PreferenceStore.h"
#include "Infrastructure/GameAnalyticsService.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedAnalyticsSdk.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One launch of an installation.
struct Launch {
    // The folder must outlive the launch; passing it to a second launch makes that one a later
    // start of the same installation.
    explicit Launch(const TempFolder& installation) : preferences(installation.Path()) {}

    LogCapture logged;
    GameplayEventBus bus;
    ScriptedAnalyticsSdk sdk;
    PreferenceStore preferences;
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them.
    GameAnalyticsService analytics{bus, sdk, preferences};
};

TEST(Analytics, StartsOnceWithoutTrackingAndReportsTheFirstLaunchThatWorks)
{
    const TempFolder installation;
    {
        // Sending fails during the start, so the first launch must not be marked as reported. The
        // next launch on this folder still sends it.
        Launch broken(installation);
        broken.sdk.SendingThrows = true;
        broken.analytics.Initialize();
        EXPECT_FALSE(broken.analytics.IsInitialized());
        EXPECT_THAT(broken.logged.Warnings, ElementsAre("GameAnalytics initialization failed: the queue is full"));
        // A service that failed to start must not disturb whoever publishes to the bus.
        EXPECT_NO_THROW(broken.bus.Publish({.Type = GameplayStatType::RunStarted}));
    }

    Launch first(installation);
    first.analytics.Initialize();
    // The repeated call changes nothing: one start and one launch event are expected below.
    first.analytics.Initialize();
    // Mode names are matched with their capitals: "daily" isn't "Daily", so it is reported as the
    // default, classic.
    first.bus.Publish({.Type = GameplayStatType::RunStarted, .PieceId = "daily"});
    EXPECT_EQ(first.sdk.Starts, 1);
    EXPECT_FALSE(first.sdk.StartedWithTracking);
    EXPECT_EQ(first.sdk.FirstCustomDimension, "seeker");
    EXPECT_THAT(first.sdk.Ids(), ElementsAre("app:first_launch", "run:started:classic"));

    Launch second(installation);
    second.analytics.Initialize();
    EXPECT_TRUE(second.analytics.IsInitialized());
    // The launch before this one stored that it had reported, so nothing is sent now.
    EXPECT_THAT(second.sdk.Events, IsEmpty());
}

TEST(Analytics, SendsNothingWithoutCredentialsOrAStartedSdk)
{
    using Sdk = ScriptedAnalyticsSdk;
    // Each script spoils one thing in a launch that would otherwise work, and runs before
    // Initialize reads the settings.
    const std::pair<const char*, void (*)(Sdk&)> cases[] = {
        {"no settings", [](Sdk& sdk) { sdk.OwnSettings.reset(); }},
        {"another platform", [](Sdk& sdk) { sdk.OwnSettings->Platforms[0].Platform = "Linux"; }},
        {"blank game key", [](Sdk& sdk) { sdk.OwnSettings->Platforms[0].GameKey = " "; }},
        {"blank secret key", [](Sdk& sdk) { sdk.OwnSettings->Platforms[0].SecretKey = ""; }},
        {"refuses to start", [](Sdk& sdk) { sdk.RefusesToStart = true; }},
    };
    const TempFolder installation;
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        Launch launch(installation);
        script(launch.sdk);
        launch.analytics.Initialize();
        launch.bus.Publish({.Type = GameplayStatType::RunStarted});
        launch.analytics.TrackDailyClaimed();

        EXPECT_FALSE(launch.analytics.IsInitialized());
        EXPECT_THAT(launch.sdk.Events, IsEmpty());
        // Bad credentials are noticed before the SDK is started, and are logged. An SDK that
        // refuses is started once, and the log must not blame the credentials.
        EXPECT_EQ(launch.sdk.Starts, launch.sdk.RefusesToStart ? 1 : 0);
        EXPECT_EQ(launch.logged.Count("credentials are not configured"), launch.sdk.RefusesToStart ? 0 : 1);
    }
}

TEST(Analytics, HearsNoMoreRunsOnceDisposed)
{
    const TempFolder installation;
    Launch launch(installation);
    launch.analytics.Initialize();
    launch.analytics.Dispose();
    // The service no longer listens, so the launch event sent earlier stays the only one.
    launch.bus.Publish({.Type = GameplayStatType::RunStarted});
    EXPECT_THAT(launch.sdk.Ids(), ElementsAre("app:first_launch"));

    Launch late(installation);
    // Disposal is final even before the start: a later Initialize must not wake the SDK.
    late.analytics.Dispose();
    late.analytics.Initialize();
    EXPECT_EQ(late.sdk.Starts, 0);
}

TEST(Analytics, SendsEachHappeningUnderItsIdWithItsValues)
{
    const TempFolder installation;
    Launch launch(installation);
    GameAnalyticsService& analytics = launch.analytics;
    analytics.Initialize();

    launch.bus.Publish({.Type = GameplayStatType::RunStarted, .PieceId = "DropLimit"});
    // A single merge sends no event of its own; merges are reported as a total when the run ends.
    launch.bus.Publish({.Type = GameplayStatType::Merge, .PieceId = "blob_02"});
    // One completed run makes two events: the end, with the score as its value and the rest as
    // fields, and the highest level. Amount is sent as the merge count.
    launch.bus.Publish({.Type = GameplayStatType::RunCompleted,
                        .PieceId = "Daily",
                        .Amount = 40,
                        .Level = 9,
                        .Score = 1200,
                        .Combo = 5,
                        .DurationSeconds = 95,
                        .AwakeningCount = 1,
                        .DropCount = 60});
    // A colon separates the parts of an id, so one inside a name must go. The name is trimmed, put
    // in lower case and joined with underscores; a blank one becomes "unknown".
    analytics.TrackCreatureDiscovered("  Moon Sprite:2 ");
    analytics.TrackCreatureDiscovered(" ");
    analytics.TrackBoosterUsed("reroll");
    analytics.TrackRewardedAd(RewardedPlacement::LoginRewardDouble, AnalyticsAdOutcome::Skipped);
    // A negative reward is sent as 0.
    analytics.TrackGoalClaimed("First Merge", -5);
    analytics.TrackWalletConnected();

    const std::vector<DesignEvent> expected = {
        {"app:first_launch"},
        {"run:started:droplimit"},
        {"run:ended:daily",
         1200,
         {{"score", 1200},
          {"duration_seconds", 95},
          {"merge_count", 40},
          {"awakening_count", 1},
          {"drop_count", 60},
          {"max_level", 9},
          {"best_combo", 5}}},
        {"run:max_level:daily", 9},
        {"creature:discovered:moon_sprite_2"},
        {"creature:discovered:unknown"},
        {"booster:used:reroll"},
        {"rewarded_ad:skipped:login_reward_double"},
        {"goal:claimed:first_merge", 0},
        {"wallet:connected"},
    };
    // Compares the whole list, so an extra event, a missing one or a changed order fails too.
    EXPECT_EQ(launch.sdk.Events, expected) << testing::PrintToString(launch.sdk.Ids());
}

} // namespace
} // namespace Vesperloom
