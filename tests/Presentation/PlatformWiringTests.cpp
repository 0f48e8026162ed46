/*
 * Checks what the app passes between the game and the platform: consent, rewarded ads, analytics
 * and vibration. Startup asks for consent, then loads an ad, and counts as settled when an ad is
 * ready or there is no hope of one. The phone tests script the Java side and the ads library, so
 * that a step can be held, refused or answered late. Others run as a desktop without those
 * libraries. Gameplay is driven by events or a bot, and the analytics ids that come out are
 * compared.
 */
#include "Base/Json.h"
#include "Core/IHapticsService.h"
#include "Core/RewardedAds.h"
#include "Meta/AchievementService.h"
#include "Meta/DailyChallengeService.h"
#include "Presentation/Boot/BootIntroController.h"
#include "Presentation/Boot/BootLoadingController.h"
#include "Support/Bot.h"
#include "Support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using Availability = RewardedAdAvailability;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Placement = RewardedPlacement::LoginRewardDouble;
// Compared with whole log messages, so it has to match the logged text word for word.
constexpr const char* NotAuthorized = "Rewarded ads unavailable: UMP did not authorize ad requests.";

Availability AdAvailability(const TestGame& game)
{
    return game.App().RewardedAds().GetAvailability(Placement);
}

// The short limit makes a startup that is still waiting return false, long before the two-minute
// limit on consent could settle it.
bool Settles(TestGame& game)
{
    return game.RunUntil([&] { return game.App().IsMonetizationStartupSettled(); }, 1);
}

TEST(MonetizationStartup, SettlesOnlyOnceConsentIsGivenAndAnAdIsLoaded)
{
    PhoneGame game;
    // With both automatic answers off, the test decides when the form closes and when the ad
    // arrives.
    game.Java.DismissesFormsByItself = false;
    game.Ads.LoadsByItself = false;
    EXPECT_FALSE(Settles(game));
    EXPECT_THAT(game.Ads.Calls, IsEmpty());

    game.Java.DismissForm();
    // Consent alone is not enough; the ad has to be loaded as well.
    EXPECT_FALSE(Settles(game));
    game.Ads.FinishLoad();
    EXPECT_TRUE(game.App().IsMonetizationStartupSettled());
    EXPECT_EQ(AdAvailability(game), Availability::Ready);
}

TEST(MonetizationStartup, BeginsAFrameAfterStartingOutsideTheBootSceneWithNoIntro)
{
    for (const char* scene : {SceneNames::Home, SceneNames::Game}) {
        SCOPED_TRACE(scene);
        PhoneGame game({.scene = scene});
        EXPECT_EQ(&game.App().Object(), game.Find("AppBootstrapper_Runtime"));
        // Nothing is asked while the app is being set up. The request goes out with the first
        // frame, hence the step before the next check.
        EXPECT_THAT(game.Java.ConsentCalls, IsEmpty());
        game.Step();
        EXPECT_THAT(game.Java.ConsentCalls, Contains("requestConsentInfoUpdate"));
        EXPECT_EQ(game.App().Object().GetComponent<BootIntroController>(), nullptr);
        EXPECT_EQ(game.App().Object().GetComponent<BootLoadingController>(), nullptr);
    }
}

TEST(MonetizationStartup, NeverStartsTheAdsSdkWithoutConsent)
{
    // Consent refused, an app id that is only a space, and a library that throws. All three must
    // still let startup settle, or the game would go on waiting for ads that cannot come.
    const std::pair<const char*, void (*)(ScriptedPhone&)> cases[] = {
        {"declined", [](ScriptedPhone& phone) { phone.Java.CanRequestAds = false; }},
        {"no consent app id", [](ScriptedPhone& phone) { phone.Monetization.AdMobAndroidAppId = " "; }},
        {"broken library", [](ScriptedPhone& phone) { phone.Java.Throwing = {"getConsentInformation"}; }},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        ScriptedPhone phone;
        // The phone is altered before the game exists, because starting the game sets the consent
        // request going.
        script(phone);
        TestGame game({.rigs = {&phone}});
        EXPECT_TRUE(Settles(game));
        EXPECT_THAT(phone.Ads.Calls, IsEmpty());
        EXPECT_EQ(AdAvailability(game), Availability::Unavailable);
        EXPECT_THAT(game.Logged.Warnings, Contains(NotAuthorized));
    }
}

TEST(MonetizationStartup, GivesUpOnConsentAfterTwoMinutesAndIgnoresALateYes)
{
    for (const bool stallsInTheForm : {false, true}) {
        PhoneGame game;
        // Picks where consent gets stuck: the update is never answered, or it succeeds and the
        // form stays open.
        game.Java.UpdatesByItself = stallsInTheForm;
        game.Java.DismissesFormsByItself = false;
        // 1190 steps of 0.1 seconds make 119 seconds, just short of the limit. The 20 steps that
        // follow bring it to 121.
        game.Step(1190, 0.1);
        EXPECT_FALSE(game.App().IsMonetizationStartupSettled());
        game.Step(20, 0.1);
        EXPECT_TRUE(game.App().IsMonetizationStartupSettled());

        // The missing answer arrives after startup has settled. It must not wake the ads library
        // any more.
        if (stallsInTheForm)
            game.Java.DismissForm();
        else
            game.Java.SucceedUpdate();
        game.Run(1);
        EXPECT_THAT(game.Ads.Calls, IsEmpty());
        EXPECT_EQ(AdAvailability(game), Availability::Unavailable);
    }
}

TEST(MonetizationStartup, SettlesWithoutAdsOnADesktopWithOrWithoutKeys)
{
    for (const bool hasKeys : {false, true}) {
        TestGameOptions options;
        // With keys, the log says that the library is missing and that ads were not authorized.
        // Without keys, neither message appears.
        if (hasKeys)
            options.resources["Vesperloom/MonetizationConfig.json"] = ToJson(MonetizationWithKeys());
        TestGame game(options);
        EXPECT_FALSE(game.App().IsMonetizationStartupSettled());
        EXPECT_TRUE(Settles(game));
        EXPECT_EQ(game.Logged.Count("is missing on this platform"), hasKeys ? 1 : 0);
        EXPECT_EQ(game.Logged.Count(NotAuthorized), hasKeys ? 1 : 0) << "the shipped keys are blank";

        // The reward callback fails the test if it is ever run, since an unavailable ad must not
        // pay out.
        const auto show = game.App().RewardedAds().ShowAsync(Placement, [] { ADD_FAILURE() << "rewarded"; });
        EXPECT_EQ(show.Result(), RewardedAdResult::Unavailable);
    }
}

TEST(PlatformWiring, ShowsOneAdAfterAnotherAndReportsEach)
{
    PhoneGame game;
    int rewards = 0;
    const auto show = [&] {
        // A shown ad is used up, so the next one has to be loaded before another can be shown.
        game.WaitForAd();
        game.App().RewardedAds().ShowAsync(Placement, [&] { ++rewards; }).Forget();
    };
    for (const auto ending : {AdEnding::Rewarded, AdEnding::Skipped, AdEnding::Failed, AdEnding::RewardedThenFailed}) {
        show();
        game.FinishAd(ending);
    }
    // Rewarded and RewardedThenFailed both pay out, which makes two. The latter is reported as
    // failed and not as completed, so there is one completion against two failures.
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(game.Analytics.Ids("rewarded_ad:started").size(), 4);
    EXPECT_EQ(game.Analytics.Ids("rewarded_ad:completed").size(), 1);
    EXPECT_EQ(game.Analytics.Ids("rewarded_ad:skipped").size(), 1);
    EXPECT_EQ(game.Analytics.Ids("rewarded_ad:failed").size(), 2);

    // Stops the engine while an ad is still showing; the ad must be let go even though it never
    // reported an ending.
    show();
    game.StopEngine();
    EXPECT_FALSE(game.Ads.HasAd());
}

TEST(PlatformWiring, ReportsAPlayedRunInOrderAndOnlyWithCredentials)
{
    for (const bool hasCredentials : {true, false}) {
        ScriptedPhone phone;
        if (!hasCredentials)
            phone.Analytics.OwnSettings->Platforms.clear();
        TestGame game({.scene = SceneNames::Game, .rigs = {&phone}});
        GameSessionController& session = CurrentSession();
        RunResult result;
        // Keeps the result of the run, so that the analytics values can be compared with the very
        // run that produced them.
        const auto ending = session.RunEnded.Subscribe([&](const RunResult& ended) { result = ended; });

        // Tried again until the game accepts it. Only the successful reroll may be reported, so
        // the list below has a single booster event.
        ASSERT_TRUE(game.RunUntil([&] { return session.Boosters().TryReroll(); }));
        Bot(Bot::Style::Random, 1).Play(game);
        ASSERT_GT(result.MergeCount, 0);
        EXPECT_THAT(phone.Java.Vibrations, Contains(LightPulse));
        if (!hasCredentials) {
            EXPECT_THAT(phone.Analytics.Events, IsEmpty());
            continue;
        }

        // Which creatures turn up depends on how the bot plays, so the expected ids are built from
        // the save and compared in any order.
        std::vector<std::string> discoveries;
        for (const auto& progress : game.App().Save().PieceProgress) {
            if (progress.TimesCreated > 0)
                discoveries.push_back("creature:discovered:" + progress.PieceId);
        }
        EXPECT_THAT(phone.Analytics.Ids("creature:"), testing::UnorderedElementsAreArray(discoveries));

        auto& events = phone.Analytics.Events;
        // With the discoveries gone, the other ids can be checked in exact order. It also fixes
        // the positions used below: 3 is the end of the run and 4 its highest level.
        std::erase_if(events, [](const DesignEvent& event) { return event.Id.starts_with("creature:"); });
        ASSERT_THAT(phone.Analytics.Ids(), ElementsAre("app:first_launch", "run:started:classic", "booster:used:reroll",
                                                       "run:ended:classic", "run:max_level:classic"));
        EXPECT_EQ(events[3].Value, result.Score);
        // A list of pairs and not a map, so the order in which the fields are sent is checked too.
        const std::vector<std::pair<std::string, int>> fields = {
            {"score", result.Score},
            {"duration_seconds", result.DurationSeconds},
            {"merge_count", result.MergeCount},
            {"awakening_count", result.AwakeningCount},
            {"drop_count", result.DropCount},
            {"max_level", result.HighestLevel},
            {"best_combo", result.BestCombo},
        };
        EXPECT_EQ(events[3].CustomFields, fields);
        EXPECT_EQ(events[4].Value, result.HighestLevel);
    }
}

TEST(PlatformWiring, ForwardsDiscoveriesTheDailyChallengeAndGoalsToAnalytics)
{
    // Sets the merge total that the merge_25 goal asks for, so it can be claimed without playing.
    PhoneGame game({.save = [](SaveData& save) { save.Lifetime.TotalMerges = 25; }});
    AppBootstrapper& app = game.App();
    // In run events PieceId carries the mode, which appears in lower case in the analytics id.
    app.Events().Publish({.Type = GameplayStatType::RunStarted, .RunId = "run", .PieceId = "Daily"});
    // The same creature is created twice, but its discovery may be reported only once.
    for (int twice = 0; twice < 2; ++twice)
        app.Events().Publish(
            {.Type = GameplayStatType::PieceCreated, .RunId = "run", .PieceId = "blob_06", .Level = 6});
    // This one event ends the run and also completes the day's challenge, without which the claim
    // below would fail.
    app.Events().Publish({.Type = GameplayStatType::RunCompleted,
                          .RunId = "run",
                          .PieceId = "Daily",
                          .Amount = 500,
                          .Level = 6,
                          .Score = 50000,
                          .AwakeningCount = 1,
                          .RunMode = RunMode::Daily});
    ASSERT_TRUE(app.Daily().TryClaim());
    ASSERT_TRUE(app.Achievements().TryClaim("merge_25"));

    EXPECT_THAT(game.Analytics.Ids(),
                ElementsAre("app:first_launch", "run:started:daily", "creature:discovered:blob_06", "run:ended:daily",
                            "run:max_level:daily", "daily:completed", "daily:claimed", "goal:claimed:merge_25"));
    EXPECT_EQ(game.Analytics.Events.back().Value, 40);
}

TEST(PlatformWiring, VibratesOnlyWhenTheSaveSaysSo)
{
    for (const bool enabled : {false, true}) {
        TestGame game({.save = [&](SaveData& save) { save.Settings.HapticsEnabled = enabled; }});
        // The pulse is requested either way; the setting in the save decides whether it reaches
        // the device.
        game.App().Haptics().Pulse(HapticStrength::Light);
        EXPECT_EQ(game.Device.Vibrations, enabled ? 1 : 0);
    }
}

TEST(PlatformWiring, LogsDesignEventsOnADesktopOnlyWithCredentials)
{
    {
        TestGame shipped;
        shipped.App().Events().Publish({.Type = GameplayStatType::RunStarted});
        EXPECT_EQ(shipped.Logged.Count("Design event"), 0);
    }
    // One platform entry with both keys filled in is enough to turn the logging on, even though it
    // names Android and the test runs as a desktop.
    const auto settings = R"({"Platforms": [{"Platform": "Android", "GameKey": "a", "SecretKey": "b"}]})";
    TestGame game({.resources = {{"Vesperloom/AnalyticsSettings.json", settings}}});
    // No mode is given here, and the id falls back to classic.
    game.App().Events().Publish({.Type = GameplayStatType::RunStarted});
    EXPECT_EQ(game.Logged.Count("Design event (logged only): run:started:classic"), 1);
}

} // namespace
} // namespace Vesperloom
