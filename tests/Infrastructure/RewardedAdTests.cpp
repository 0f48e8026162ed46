/*
 * Checks the rewarded ad service on a scripted SDK and a clock moved by hand. The service starts
 * the SDK after consent, creates one ad for both placements, loads it, shows it and loads again
 * after each show, while a failed load is retried after a growing delay. Ads holds the service and
 * what it needs, and its Play method feeds in SDK events and passing seconds from a short script.
 * Start must come before any load or show, because the ad does not exist until the SDK has
 * reported that it started.
 */
#include "Desktop/DesktopAdsSdk.h"
#include "Engine/Resources/PreferenceStore.h"
#include "Infrastructure/GameAnalyticsService.h"
#include "Infrastructure/LevelPlayRewardedAdService.h"
#include "Support/ScriptedPhone.h"

#include <sstream>

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using Availability = RewardedAdAvailability;
using Result = RewardedAdResult;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto Login = RewardedPlacement::LoginRewardDouble;
constexpr auto Skin = RewardedPlacement::CreatureSkinUnlock;

/// The real service on an SDK that answers only when the test says so.
struct Ads {
    Ads()
    {
        // Otherwise the SDK would answer straight away and the states in between could not be
        // seen.
        sdk.StartsByItself = sdk.LoadsByItself = false;
        analytics.Initialize();
    }

    // Plays both halves of a start: the request by the service and the answer of the SDK, upon
    // which the ad is created and the first load begins.
    void Start()
    {
        service.InitializeAfterConsent();
        sdk.Started.Raise();
    }

    void StartAndLoad()
    {
        Start();
        sdk.FinishLoad();
    }

    // Each show made here shares one cancellation source, so after a "cancel" step a later show
    // needs ShowAsync without that token.
    Task<Result> Show(RewardedPlacement placement = Login)
    {
        return service.ShowAsync(
            placement, [this] { ++rewards; }, cancellation.Token());
    }

    /// Plays a list of happenings. A number lets that many seconds pass.
    void Play(const std::string& script)
    {
        // For example, "close 1.49 reward" closes the ad, lets 1.49 seconds go by and then grants
        // the reward. A word that is neither known nor a number makes std::stod throw, which fails
        // the test.
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            if (step == "reward")
                sdk.Ad().Rewarded.Raise();
            else if (step == "close")
                sdk.Ad().Closed.Raise();
            else if (step == "fail")
                sdk.Ad().DisplayFailed.Raise("broken");
            else if (step == "loaded")
                sdk.FinishLoad();
            else if (step == "nofill")
                sdk.FailLoad();
            else if (step == "cancel")
                cancellation.Cancel();
            else
                dispatcher.Pump(std::stod(step));
        }
        // Lets work queued by the last step run without any more time passing.
        dispatcher.Pump();
    }

    Availability Now() const { return service.GetAvailability(Login); }
    std::vector<std::string> Reports() const { return analyticsSdk.Ids("rewarded_ad:"); }

    Dispatcher dispatcher;
    LogCapture logged;
    TempFolder folder;
    PreferenceStore preferences{folder.Path()};
    GameplayEventBus bus;
    ScriptedAnalyticsSdk analyticsSdk;
    GameAnalyticsService analytics{bus, analyticsSdk, preferences};
    ScriptedAdsSdk sdk;
    CancellationSource cancellation;
    int rewards = 0;
    // Last, so that it is built after all it refers to and destroyed before it.
    LevelPlayRewardedAdService service{MonetizationWithKeys(), analytics, sdk};
};

TEST(RewardedAds, StartsTheSdkOnceAndAnnouncesEachChangeForBothPlacements)
{
    Ads ads;
    std::vector<std::pair<RewardedPlacement, Availability>> changes;
    const auto watching = ads.service.AvailabilityChanged.Subscribe(
        [&](RewardedPlacement placement, Availability value) { changes.emplace_back(placement, value); });
    EXPECT_EQ(ads.Now(), Availability::WaitingForConsent);

    ads.Start();
    // The second start, the late failure and the second "loaded" must all go unnoticed, which is
    // why Start, CreateRewardedAd and Load are each expected once below.
    ads.Start();
    ads.sdk.StartFailed.Raise("late");
    ads.service.MarkUnavailableBeforeInitialization();
    ads.Play("loaded loaded");

    // The settings about children and content have to reach the SDK before Start.
    EXPECT_THAT(ads.sdk.Calls,
                ElementsAre("SetChildDirected(false)", "SetMetadata(AdMob_TFCD, false)",
                            "SetMetadata(AdMob_TFUA, false)",
                            "SetMetadata(AdMob_MaxContentRating, MAX_AD_CONTENT_RATING_T)",
                            "SetAdapterDebugLogging(false)", "Start(app-key)", "CreateRewardedAd(ad-unit)", "Load()"));
    EXPECT_THAT(changes, ElementsAre(Pair(Login, Availability::Loading), Pair(Skin, Availability::Loading),
                                     Pair(Login, Availability::Ready), Pair(Skin, Availability::Ready)));
}

TEST(RewardedAds, AreUnavailableForGoodWhenTheSdkDoesNotStart)
{
    // The SDK can break when asked to start or later, when the ad is created. After a failed
    // Start, the Started event that the helper still raises must not bring the service back to
    // life.
    for (const std::string call : {"Start", "CreateRewardedAd"}) {
        Ads ads;
        ads.sdk.Throwing = call;
        ads.Start();
        EXPECT_EQ(ads.Now(), Availability::Unavailable) << call;
        EXPECT_FALSE(ads.sdk.HasAd());
        EXPECT_THAT(ads.logged.Warnings, ElementsAre("LevelPlay initialization failed: " + call + " broke"));
    }

    Ads ads;
    DesktopAdsSdk desktop;
    // The desktop SDK takes the same path: it fails to start, and the service warns and stays
    // unavailable.
    LevelPlayRewardedAdService onDesktop(MonetizationWithKeys(), ads.analytics, desktop);
    onDesktop.InitializeAfterConsent();
    EXPECT_EQ(onDesktop.GetAvailability(Login), Availability::Unavailable);
    EXPECT_THAT(ads.logged.Warnings,
                ElementsAre("LevelPlay initialization failed: There are no ads on this platform."));
}

TEST(RewardedAds, EndAShowByItsEventsInAnyOrderAndRewardAtMostOnce)
{
    // After a close without a reward the service waits 1.5 seconds for a late one: at 1.49 it
    // still counts, at 1.5 the show is skipped. A second close does not extend the wait, as "close
    // 1 close 0.5" shows. Once the reward is there, the ad may stay open for 600 seconds.
    const struct {
        std::string script;
        Result result;
        // Counted apart from the result, because a reward already given is not taken back: "reward
        // fail close" ends as Failed with one reward. Events after the end change neither.
        int rewards;
        std::string outcome;
    } cases[] = {
        {"reward close", Result::Completed, 1, "completed"},
        {"reward 600 close", Result::Completed, 1, "completed"},
        {"reward reward close close reward fail", Result::Completed, 1, "completed"},
        {"close 1.49 reward", Result::Completed, 1, "completed"},
        {"loaded nofill 60 reward close", Result::Completed, 1, "completed"},
        {"close 1.5", Result::Skipped, 0, "skipped"},
        {"close 1 close 0.5", Result::Skipped, 0, "skipped"},
        {"close 1.5 reward", Result::Skipped, 0, "skipped"},
        {"fail", Result::Failed, 0, "failed"},
        {"fail reward close", Result::Failed, 0, "failed"},
        {"close fail 2", Result::Failed, 0, "failed"},
        {"reward fail close", Result::Failed, 1, "failed"},
        {"cancel 0 reward close", Result::Failed, 0, "failed"},
    };
    for (const auto& [script, result, rewards, outcome] : cases) {
        SCOPED_TRACE(script);
        Ads ads;
        ads.StartAndLoad();
        const auto show = ads.Show(Skin);
        EXPECT_EQ(ads.sdk.Calls.back(), "Show(creature_skin_unlock)");
        ads.Play(script);

        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), result);
        EXPECT_EQ(ads.rewards, rewards);
        EXPECT_THAT(ads.Reports(), ElementsAre("rewarded_ad:started:creature_skin_unlock",
                                               "rewarded_ad:" + outcome + ":creature_skin_unlock"));
        // However a show ends, the next ad is requested at once. Two loads in total also show that
        // "loaded nofill 60" started none while the ad was on screen.
        EXPECT_EQ(ads.Now(), Availability::Loading);
        EXPECT_EQ(ads.sdk.Count("Load"), 2);
    }
}

TEST(RewardedAds, FailAShowWhenTheRewardOrTheSdkThrows)
{
    Ads ads;
    ads.StartAndLoad();
    // The SDK grants the reward, but handing it over throws. The show then counts as failed
    // instead of completed.
    const auto show = ads.service.ShowAsync(Login, [] { throw std::runtime_error("no room"); });
    ads.Play("reward close 0 loaded");
    EXPECT_EQ(show.Result(), Result::Failed);

    ads.sdk.Throwing = "Show";
    EXPECT_EQ(ads.Show().Result(), Result::Failed);
    // One load at the start and one after each failed show, including the one whose Show call
    // threw.
    EXPECT_EQ(ads.sdk.Count("Load"), 3);
}

TEST(RewardedAds, KeepAnEndedShowsGraceAndCancellationFromTheNext)
{
    Ads ads;
    ads.StartAndLoad();
    ads.Show().Forget();
    // The reward arrives 0.5 seconds into the wait, which ends the show with a full second of that
    // wait still to run.
    ads.Play("close 0.5 reward 0 loaded");

    const auto next = ads.service.ShowAsync(Login);
    // Cancels the token of the first show and goes well past its wait. If either still had an
    // effect, it would end the second show, which was given no token.
    ads.Play("cancel 5 loaded");
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_EQ(ads.Now(), Availability::Showing);
    ads.Play("reward close");
    EXPECT_EQ(next.Result(), Result::Completed);
    // The one reward is from the first show; the second was started without a callback.
    EXPECT_EQ(ads.rewards, 1);
}

TEST(RewardedAds, RefuseAShowWhileLoadingCappedOrShowing)
{
    Ads ads;
    ads.Start();
    EXPECT_EQ(ads.Show().Result(), Result::Unavailable);

    // The event says loaded, but the SDK has no ad ready.
    ads.sdk.Ad().Loaded.Raise();
    EXPECT_EQ(ads.Show().Result(), Result::Unavailable);

    ads.sdk.FinishLoad();
    // The cap covers one placement. The other is still accepted below, though both use the same
    // ad.
    ads.sdk.CappedPlacements = {"login_reward_double"};
    EXPECT_EQ(ads.Now(), Availability::Unavailable);
    EXPECT_EQ(ads.Show().Result(), Result::Unavailable);

    const auto accepted = ads.Show(Skin);
    EXPECT_EQ(ads.Show(Skin).Result(), Result::Unavailable);
    ads.Play("reward close");
    EXPECT_EQ(accepted.Result(), Result::Completed);
    // Refused shows never reach the SDK. The four refusals, for loading, no ad ready, the cap and
    // a show already running, are seen in the reports alone.
    EXPECT_EQ(ads.sdk.Count("Show"), 1);
    EXPECT_EQ(ads.analyticsSdk.Ids("rewarded_ad:unavailable").size(), 4);
}

TEST(RewardedAds, BackOffAfterEachFailedLoadUntilOneSucceeds)
{
    Ads ads;
    ads.Start();
    // Fails a load and checks that the next begins exactly after the given delay and not an eighth
    // of a second sooner. An eighth is exact in binary, so the two pumps add up without rounding.
    const auto expectReloadAfter = [&](double seconds, Availability meanwhile) {
        SCOPED_TRACE(seconds);
        const int loads = ads.sdk.Count("Load");
        ads.sdk.FailLoad();
        ads.dispatcher.Pump(seconds - 0.125);
        EXPECT_EQ(ads.sdk.Count("Load"), loads);
        EXPECT_EQ(ads.Now(), meanwhile);
        ads.dispatcher.Pump(0.125);
        EXPECT_EQ(ads.sdk.Count("Load"), loads + 1);
        EXPECT_EQ(ads.Now(), Availability::Loading);
    };
    // The delay doubles from 2 to 16 seconds and then stays at 30 where 32 would follow. The first
    // two waits still show as Loading; from the third failure in a row the ad is Unavailable until
    // the reload begins.
    for (const int seconds : {2, 4})
        expectReloadAfter(seconds, Availability::Loading);
    for (const int seconds : {8, 16, 30, 30})
        expectReloadAfter(seconds, Availability::Unavailable);
    EXPECT_EQ(ads.logged.Warnings.back(), "LevelPlay rewarded load failed (attempt 6): no fill");

    // A load succeeds while a retry is still waiting. The 60 seconds would set that retry off and
    // turn Ready back into Loading if it had not been dropped.
    ads.Play("nofill nofill loaded 60");
    EXPECT_EQ(ads.Now(), Availability::Ready);
    // The success also resets the count, so the next failure waits 2 seconds again.
    expectReloadAfter(2, Availability::Loading);
}

TEST(RewardedAds, DoNothingMoreOnceDisposed)
{
    // Each moment leaves something pending that could still act after the disposal: the SDK's
    // answer, the retry or the wait for a late reward.
    const std::pair<const char*, void (*)(Ads&)> moments[] = {
        {"starting", [](Ads& ads) { ads.service.InitializeAfterConsent(); }},
        {"waiting to reload", [](Ads& ads) { ads.Start(), ads.Play("nofill"); }},
        {"waiting for a late reward", [](Ads& ads) { ads.StartAndLoad(), ads.Show().Forget(), ads.Play("close"); }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        Ads ads;
        reach(ads);
        ads.service.Dispose();
        // Forgets the calls made so far, so whatever is recorded from here on came after the
        // disposal.
        ads.sdk.Calls.clear();

        ads.Start();
        // Longer than both the first retry delay of 2 seconds and the 1.5 seconds given to a late
        // reward, so either would have fired by now.
        ads.Play("60");
        EXPECT_EQ(ads.Show().Result(), Result::Unavailable);
        EXPECT_EQ(ads.Now(), Availability::Disabled);
        EXPECT_FALSE(ads.sdk.HasAd());
        EXPECT_THAT(ads.sdk.Calls, IsEmpty());
    }
}

} // namespace
} // namespace Vesperloom
