/*
 * Drives the home screen by its buttons and checks modals, toasts, reward celebrations and what
 * ends up in the save. The shared fixture starts with 1,000 coins and a loaded ad, and its helpers
 * tap and then wait for animations to end before the next check. Rewards are in the save before
 * their celebration is collected, so several tests compare the disk with the counter on screen.
 * The last test makes one long visit and restarts to see that all of it was kept.
 */
#include "Base/Json.h"
#include "Base/Strings.h"
#include "Engine/Scene/SceneManager.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/LoginRewardService.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/LoginRewardsModal.h"
#include "Presentation/Home/RewardPresentationController.h"
#include "Support/Bot.h"
#include "Support/ScriptedPhone.h"
#include "Support/SoundCapture.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {

namespace {

using testing::Contains;
using testing::FloatEq;

constexpr const char* WatchButton = "CreatureSet_core/CreatureSetAction";

/// The home screen of a player with 1,000 coins, on a phone that has an ad ready.
struct HomeScreen : testing::Test, PhoneGame {
    // An ad is awaited before the test begins, since the buttons that offer one depend on it.
    HomeScreen() : PhoneGame({.scene = SceneNames::Home, .coins = 1000})
    {
        WaitForAd();
        Settle();
    }

    // The base is named because testing::Test has a Run of its own, which would make the plain
    // name ambiguous.
    void Settle() { TestEngine::Run(0.6); }
    void Wait(double seconds) { TestEngine::Run(seconds); }

    void Open(std::string_view button)
    {
        Tap(button);
        Settle();
    }

    // Sends a waiting celebration on its way and returns when it has gone, at most two seconds
    // later. A failed wait ends only this helper, and the test goes on.
    void Collect()
    {
        Tap("RewardCelebration");
        ASSERT_TRUE(RunUntil([this] { return !IsShown("RewardCelebration"); }, 2));
        Settle();
    }

    HomeSceneContext& Home() { return Get<HomeSceneContext>("HomeSceneContext"); }
    int TodaysCoins() { return App().LoginRewards().CurrentReward().Amount; }
};

} // namespace

TEST_F(HomeScreen, EachPlayButtonStartsItsMode)
{
    // The daily run takes two taps, since its first button only opens the modal with the play
    // button.
    const std::pair<std::vector<const char*>, RunMode> cases[] = {
        {{"DropLimit"}, RunMode::DropLimit}, {{"Daily", "PlayDaily"}, RunMode::Daily}, {{"Play"}, RunMode::Classic}};
    for (const auto& [taps, mode] : cases) {
        for (const char* button : taps)
            Open(button);
        EXPECT_EQ(App().PendingRunRequest().Mode, mode);
        EXPECT_TRUE(IsShown("GameSceneContext"));
        LoadScene(SceneNames::Home);
        Settle();
    }
}

TEST_F(HomeScreen, AModalIsCleanedUpOnceHoweverItLeaves)
{
    // Back, the close button, another modal taking its place, and a change of scene.
    const std::function<void()> ways[] = {[this] { PressBack(); }, [this] { Tap("Close"); },
                                          [this] { Home().ShowLoginRewards(); },
                                          [this] { LoadScene(SceneNames::Home); }};
    for (const auto& leave : ways) {
        int cleanups = 0;
        Open("Daily");
        Home().SetModalCleanup([&cleanups] { ++cleanups; });
        leave();
        EXPECT_FALSE(IsShown("DailyQuestCard"));
        EXPECT_EQ(cleanups, 1);
        // Loading the scene again would show a cleanup that is still registered and runs a second
        // time.
        LoadScene(SceneNames::Home);
        EXPECT_EQ(cleanups, 1);
    }
}

TEST_F(HomeScreen, ANewToastReplacesTheLastAndGetsItsFullTime)
{
    Home().ShowToast("first");
    Wait(1);
    Home().ShowToast("second");
    // The second toast is 1.5 seconds old here and gone at 1.7. On the first one's clock it would
    // have vanished at 0.7.
    Wait(1.5);
    EXPECT_EQ(Text("Toast"), "second");
    Wait(0.2);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(HomeScreen, ALoginRewardWaitsForATapThenFliesToTheCounter)
{
    const int reward = TodaysCoins();
    // Claiming and celebrating must not depend on game time.
    Engine::Time().SetScale(0);
    EXPECT_TRUE(IsShown("LoginReward/Notification"));
    Open("LoginReward");
    EXPECT_EQ(Text("Day_1/Day"), "TODAY");

    Tap("Claim");
    Wait(3);
    // The coins are already saved while the celebration waits, so quitting now would lose nothing.
    // Only the counter holds back until they arrive.
    EXPECT_EQ(SaveOnDisk().Coins, 1000 + reward);
    EXPECT_EQ(Text("RewardCelebration/Amount"), "x" + std::to_string(reward));
    EXPECT_EQ(Text("CoinPill/Coins"), "1,000");

    const SoundCapture sounds;
    Tap("RewardCelebration");
    Wait(0.1);
    // Collect taps once more while the coins are flying. The list of sounds shows that this does
    // not start a second flight: five pitches rise by 0.055 from 1.02 to 1.24, then one at 1
    // follows.
    Collect();
    EXPECT_THAT(sounds.Pitches("UiTap"), testing::ElementsAre(FloatEq(1.02f), FloatEq(1.075f), FloatEq(1.13f),
                                                              FloatEq(1.185f), FloatEq(1.24f), 1));
    EXPECT_EQ(Text("CoinPill/Coins"), FormatN0(1000 + reward));
    EXPECT_TRUE(IsShown("Day_1/ClaimedCheck"));
    EXPECT_TRUE(IsShown("Tomorrow"));
    EXPECT_FALSE(IsShown("LoginReward/Notification"));
}

TEST_F(HomeScreen, OnlyAnAdThatRewardsDoublesTheClaimAndThatIsAlwaysShown)
{
    // Skipping is the player's choice and needs no apology. A failure after the reward was earned
    // still pays, and says nothing of it.
    const struct {
        AdEnding ending;
        bool pays, apologises;
    } cases[] = {{AdEnding::Skipped, false, false},
                 {AdEnding::Failed, false, true},
                 {AdEnding::Rewarded, true, false},
                 {AdEnding::RewardedThenFailed, true, false}};
    for (const auto& [ending, pays, apologises] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        // Puts the calendar back to an unclaimed first day, as the paid rounds would otherwise
        // leave nothing to claim.
        App().Save().LastLoginClaimDate.clear();
        App().Save().LoginDayIndex = 0;
        // Counted from the current balance, which grows from round to round, and after the reset,
        // which decides today's reward.
        const int expected = App().Save().Coins + (pays ? 2 * TodaysCoins() : 0);
        LoadScene(SceneNames::Home);
        WaitForAd();
        Open("LoginReward");

        Tap("ClaimDouble");
        Tap("Claim"); // Ignored while the ad plays.
        FinishAd(ending);
        EXPECT_EQ(SaveOnDisk().Coins, expected);
        EXPECT_EQ(IsShown("RewardCelebration"), pays);
        // Without a reward the plain claim stays open, so a failed ad does not cost the player the
        // day.
        EXPECT_EQ(IsShown("Claim"), !pays);
        EXPECT_EQ(IsShown("Toast"), apologises);
    }
}

TEST_F(HomeScreen, TheDoubledClaimFollowsTheAdsAvailability)
{
    Open("LoginReward");
    // The ad about to be shown is used up, and no other may follow until the test says so.
    Ads.LoadsByItself = false;
    Tap("ClaimDouble");
    FinishAd(AdEnding::Skipped);
    EXPECT_EQ(Text("ClaimDouble"), "LOADING");
    Ads.FinishLoad();
    Step();
    EXPECT_EQ(Text("ClaimDouble"), "CLAIM");
}

TEST_F(HomeScreen, AnAdThatOutlastsTheScreenStillPays)
{
    const int reward = TodaysCoins();
    Open("LoginReward");
    Tap("ClaimDouble");
    // The modal that started the ad is gone when the reward arrives, so the payment cannot depend
    // on it. The second half asks the same of an ad watched for a creature set.
    LoadScene(SceneNames::Game);
    FinishAd(AdEnding::Rewarded);
    EXPECT_EQ(SaveOnDisk().Coins, 1000 + 2 * reward);

    LoadScene(SceneNames::Home);
    WaitForAd();
    Open("Atelier");
    Open("CreaturesTab");
    Tap(WatchButton);
    LoadScene(SceneNames::Game);
    FinishAd(AdEnding::Rewarded);
    EXPECT_EQ(SaveOnDisk().GetOrCreateRewardedProgress("core").CompletedViews, 1);
}

TEST_F(HomeScreen, TheDailyIsPlayedThenClaimedOnce)
{
    // The kind of trial changes with the date, so the clock moves on until a day asks for merges,
    // which the bot can make.
    while (App().Daily().TrialType() != DailyTrialType::Merges)
        Device.Now += std::chrono::days(1);
    Open("Daily");
    EXPECT_EQ(Text("QuestStatus"), "PROGRESS  0 / 30");
    Open("PlayDaily");
    Bot(Bot::Style::TwinSeeking, 1).Play(*this, 60);

    LoadScene(SceneNames::Home);
    // Read after the run, which may pay coins of its own, so that only the daily reward lies
    // between this and the later balance.
    const int coins = App().Save().Coins;
    EXPECT_TRUE(IsShown("Daily/Notification"));
    Open("Daily");
    EXPECT_EQ(Text("QuestStatus"), "COMPLETE - READY TO CLAIM");
    Tap("ClaimDaily");
    Collect();
    EXPECT_EQ(Text("PlayDaily"), "PLAY AGAIN");

    // The balance and the missing mark now come from the save and not from what the screen
    // remembered.
    Restart();
    EXPECT_EQ(Text("CoinPill/Coins"), FormatN0(coins + App().Daily().RewardCoins()));
    EXPECT_FALSE(IsShown("Daily/Notification"));
}

TEST_F(HomeScreen, TheSeventhDayWinsAWorldToWear)
{
    constexpr const char* wear = "Theme_moonlight/ThemeAction";
    Open("Atelier");
    EXPECT_EQ(Text(wear), "DAY 7 REWARD");
    // Tapping a world that is still locked leaves the current one in place.
    Open(wear);
    EXPECT_EQ(App().CurrentTheme().Id, "default");
    PressBack();

    // The index counts from 0, so 6 is the seventh day.
    App().Save().LoginDayIndex = 6;
    Open("LoginReward");
    EXPECT_EQ(Text("ClaimDouble"), "THEME REWARD");
    // A world cannot be doubled, so this button must not start an ad.
    Tap("ClaimDouble");
    EXPECT_FALSE(Ads.IsShowing());
    Tap("Claim");
    EXPECT_EQ(Text("RewardCelebration/Amount"), "MOONLIGHT UNLOCKED");
    Collect();
    PressBack();

    Open("Atelier");
    Open(wear);
    EXPECT_FALSE(IsShown("Modal"));
    Restart();
    EXPECT_EQ(App().CurrentTheme().Id, "moonlight");
}

TEST_F(HomeScreen, ASetIsUnlockedByAdsAndEquipped)
{
    Open("Atelier");
    Open("CreaturesTab");
    // The skipped ad in the middle leaves the count at 1, so the third view is offered with the
    // same text as the second.
    const std::pair<const char*, AdEnding> views[] = {
        {"WATCH 0/2", AdEnding::Rewarded}, {"WATCH 1/2", AdEnding::Skipped}, {"WATCH 1/2", AdEnding::Rewarded}};
    for (const auto& [offer, ending] : views) {
        WaitForAd();
        EXPECT_EQ(Text(WatchButton), offer);
        Tap(WatchButton);
        EXPECT_EQ(Text(WatchButton), "LOADING");
        FinishAd(ending);
    }
    EXPECT_EQ(Text("RewardCelebration/Amount"), "ARCANE CREATURES\nUNLOCKED");
    Collect();
    // The button that offered the ads now equips the set.
    Open(WatchButton);

    Restart();
    EXPECT_EQ(App().Save().EquippedCreatureSkinId, "core");
    EXPECT_THAT(App().Save().UnlockedCreatureSkinIds, Contains("core"));
}

TEST_F(HomeScreen, TheSettingsAreSavedAndLeadToTheWorlds)
{
    // Leaves the Atelier on its creatures tab, so that the way in from the settings has to choose
    // the worlds itself.
    Open("Atelier");
    Open("CreaturesTab");
    PressBack();

    Open("Settings");
    Tap("Sound");
    EXPECT_FALSE(SaveOnDisk().Settings.SoundEnabled);
    Open("Theme");
    EXPECT_TRUE(IsShown("Theme_moonlight"));
}

TEST_F(HomeScreen, AFullCelebrationFinishesAQuickOneFirst)
{
    HomeSceneContext& home = Home();
    std::vector<std::string> finished;
    for (const char* name : {"replaced", "quick"}) {
        // The counter is to run from 10 to 50. The name is captured by value because the callback
        // runs after the loop variable has changed or gone.
        home.RewardPresenter().ShowInstant(RewardGrant::Coins(40), home.ShopTarget(), home.CoinTarget(),
                                           {&home.CoinText(), 10, 50}, [&, name] { finished.push_back(name); });
        Wait(0.2);
    }
    EXPECT_TRUE(IsShown("QuickFly_0"));

    home.RewardPresenter().Show(RewardGrant::Remove(1), home.ShopTarget(), {}, [&] { finished.push_back("full"); });
    // The full celebration ends the quick one at once: its counter jumps to 50 and its callback
    // runs. The quick one that was replaced by another is never reported.
    EXPECT_FALSE(IsShown("QuickFly_0"));
    EXPECT_EQ(Text("CoinPill/Coins"), "50");
    Collect();
    EXPECT_THAT(finished, testing::ElementsAre("quick", "full"));
}

TEST_F(HomeScreen, QuickOnesDuringAFullCelebrationLeaveItToFinish)
{
    HomeSceneContext& home = Home();
    bool finished = false;
    home.RewardPresenter().Show(RewardGrant::Coins(40), home.CoinTarget(), {&home.CoinText(), 1000, 1040},
                                [&] { finished = true; });
    Tap("RewardCelebration");
    Wait(0.1);
    // Two in a row, so that the second also meets whatever the first has left behind while the
    // full one is in flight.
    for (int quick = 0; quick < 2; ++quick)
        home.RewardPresenter().ShowInstant(RewardGrant::Coins(5), home.ShopTarget(), home.CoinTarget(), {}, {});

    EXPECT_TRUE(RunUntil([&] { return finished; }, 2));
    EXPECT_FALSE(IsShown("RewardCelebration"));
}

TEST(LoginCalendar, NamesEachRewardOnItsTile)
{
    const struct {
        RewardGrant Reward;
        std::string_view Label;
    } cases[] = {
        {RewardGrant::Coins(40), "x40"},
        {RewardGrant::Reroll(2), "x2"},
        {RewardGrant::Theme("moonlight"), "MOONLIGHT"},
        {{static_cast<RewardType>(7), 3}, "REWARD"},
    };
    for (const auto& [reward, label] : cases)
        EXPECT_EQ(LoginRewardsModal::RewardShortLabel(reward), label);
}

TEST(HomeVisit, IsAllInTheSaveAfterARestart)
{
    // Declared before the game, which is given a pointer to it and so must go first.
    TestBackend backend;
    backend.SetBoard({{1, TestBackend::Wallet(1), "Tide"}});
    backend.SetWeeklyBoard({{1, TestBackend::Wallet(1), "Tide"}});
    PhoneGame game({.scene = SceneNames::Home,
                    .coins = 1000,
                    .save = [](SaveData& save) { save.Lifetime.TotalMerges = 25; },
                    .rigs = {&backend}});
    // Taps each button in turn, and waits for both the network and the animations, since the next
    // button may only appear after them.
    const auto tap = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game.Tap(button);
            game.WaitForNetwork();
            game.Run(1.5);
        }
    };
    const auto watch = [&](const char* button) {
        game.WaitForAd();
        game.Tap(button);
        game.FinishAd(AdEnding::Rewarded);
    };

    // The save starts with 25 merges, which makes this goal ready to claim.
    tap({"Navigation/Shop", "RemoveItem/Buy", "Close", "Navigation/Goals", "Goal_merge_25/ClaimButton", "Close",
         "LoginReward"});
    watch("ClaimDouble");
    tap({"RewardCelebration", "Close"});
    // The first day was claimed with the ad above. Each further round moves the clock by one day,
    // up to the end of the cycle.
    for (int day = 2; day <= SaveData::LoginCycleDays; ++day) {
        game.Device.Now += std::chrono::days(1);
        tap({"LoginReward", "Claim", "RewardCelebration", "Close"});
    }
    tap({"Atelier", "Theme_moonlight/ThemeAction", "Atelier", "CreaturesTab"});
    watch(WatchButton);
    watch(WatchButton);
    tap({"RewardCelebration", WatchButton, "Profile", "EditProfile"});
    game.Type("EditName", "Moss");
    tap({"SaveProfile", "ConnectWallet", "Close", "Leaderboard", "WorldTab"});
    EXPECT_EQ(game.Text("WorldRank_1/Player"), "Tide");
    tap({"WeeklyTab"});
    EXPECT_EQ(game.Text("WeeklyRank_1/Player"), "Tide");
    // Connects again after disconnecting, so that deleting the cloud profile has a wallet to let
    // go of.
    tap({"Close", "Profile", "DisconnectWallet", "ConnectWallet", "DeleteCloudProfile", "ConfirmDelete"});

    // The whole save is compared as text, so a change that was made in memory but not written
    // shows up whatever field it is in.
    const std::string before = ToJson(game.App().Save());
    game.Restart();
    const SaveData& save = game.App().Save();
    EXPECT_EQ(ToJson(save), before);
    // Less the charge, plus the goal, the doubled first day, the third and fifth days, and a sixth reroll in coins.
    EXPECT_EQ(save.Coins, 1000 - 100 + 40 + 2 * 40 + 60 + 100 + 30);
    EXPECT_EQ(save.RemoveCharges, 5);
    EXPECT_THAT(save.ClaimedAchievementIds, testing::ElementsAre("merge_25"));
    EXPECT_EQ(save.EquippedThemeId, "moonlight");
    EXPECT_EQ(save.EquippedCreatureSkinId, "core");
    // The name outlives the deleted cloud profile, while the wallet's address does not.
    EXPECT_EQ(save.Profile.DisplayName, "Moss");
    EXPECT_EQ(save.Wallet.WalletAddress, "");
    // The seventh day stays claimed after the restart, as the clock has not moved since.
    EXPECT_FALSE(game.App().LoginRewards().CanClaim());
}

} // namespace Vesperloom
