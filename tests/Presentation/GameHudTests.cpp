/*
 * Plays runs in the game scene through the HUD's own buttons and checks what is shown, what
 * reaches the save on disk and whether time runs or stands still. Most tests put creatures
 * straight into the pile instead of dropping them, so the drop count stays at 0 and shows when a
 * tap on the interface has leaked through to the board. The settings panel is reached from the
 * pause overlay, with a scripted phone to record vibrations, opened links and consent calls.
 */
#include "Base/Strings.h"
#include "Core/SceneNames.h"
#include "Engine/Scene/GameTime.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/UiImage.h"
#include "Engine/Ui/UiText.h"
#include "Support/ScriptedPhone.h"
#include "Support/SoundCapture.h"
#include "Support/TestRun.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Vesperloom {

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

const RunRequest Classic = RunRequest::Classic(1);

/// Whether it is on screen and not faded at all.
bool IsFullyShown(TestGame& game, std::string_view path)
{
    return game.IsShown(path) && game.Get<CanvasGroup>(path).Alpha == 1;
}

/// Every toast that shows in that time and can be read for a second, in order.
std::vector<std::string> WatchToasts(TestGame& game, double seconds)
{
    std::vector<std::string> seen;
    double readFor = 0;
    // The look comes before the step, so a toast that is already up counts from the first frame.
    for (double time = 0; time < seconds; time += TestEngine::FrameSeconds, game.Step()) {
        readFor = IsFullyShown(game, "Toast") ? readFor + TestEngine::FrameSeconds : 0;
        // The count grows by one frame at a time and so passes this one-frame window once per
        // unbroken showing. A toast that stays for three seconds is listed once, and one that
        // starts to fade before its second is up is left out.
        if (readFor > 1 && readFor <= 1 + TestEngine::FrameSeconds)
            seen.push_back(game.Text("Toast"));
    }
    return seen;
}

void MergePair(TestRun& game, int level)
{
    const int before = game.Session().Score().MergeCount();
    const float apart = 0.9f * game.App().PieceCatalog().GetByLevel(level)->Radius;
    game.Place(level, -apart);
    game.Place(level, apart);
    ASSERT_TRUE(game.RunUntil([&] { return game.Session().Score().MergeCount() > before; }));
}

// Pauses and resumes the engine as a switch to another app would, then steps one frame so that the
// game can react.
void LoseFocus(TestGame& game)
{
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    game.Step();
}

} // namespace

TEST(GameHud, TeachesANewPlayerOnceAndOnlyInAClassicRun)
{
    TestGame game({.scene = SceneNames::Game, .tutorialCompleted = false});
    for (const char* title : {"SLIDE TO AIM", "RELEASE TO DROP", "MATCH TO EVOLVE"}) {
        EXPECT_EQ(game.Text("TutorialPanel/Title"), title);
        game.Tap("TutorialPanel/Next");
    }
    // Losing focus on the last card must neither open the pause overlay nor turn the tutorial
    // back.
    LoseFocus(game);
    EXPECT_EQ(game.Text("TutorialPanel/Step"), "4 / 4");
    EXPECT_EQ(game.Text("TutorialPanel/Next"), "LET'S PLAY");
    EXPECT_FALSE(game.IsShown("PauseOverlay"));
    // Reading all the cards is not enough: the tutorial counts as completed when it is closed.
    EXPECT_FALSE(game.SaveOnDisk().TutorialCompleted);
    EXPECT_EQ(Engine::Time().Scale(), 0);

    game.Tap("TutorialPanel/Next");
    // The tap that closes the tutorial gives control to the player but must not drop the first
    // creature.
    EXPECT_TRUE(CurrentSession().CanAim());
    EXPECT_EQ(CurrentSession().DropsCompleted(), 0);
    game.Restart();
    EXPECT_FALSE(game.IsShown("FirstRunTutorial"));

    // Makes the player new again without a restart. The daily run must leave the tutorial for the
    // classic run that follows, where the back button completes it just as the last card does.
    game.App().Save().TutorialCompleted = false;
    CurrentSession().StartRun(RunRequest::Daily(1));
    EXPECT_FALSE(game.IsShown("FirstRunTutorial"));
    CurrentSession().StartRun(Classic);
    game.PressBack();
    EXPECT_TRUE(game.App().Save().TutorialCompleted);
    EXPECT_TRUE(CurrentSession().CanAim());
}

TEST(GameHud, BoostersSpendTheirChargesAndSayWhenThereAreNone)
{
    TestRun game(Classic, {.save = [](SaveData& save) { save.RemoveCharges = save.RerollCharges = 1; }});
    const MergePiece& unwanted = game.Place(4, -2);
    game.Place(5, 2);

    // The second tap cancels the selection, so it takes a third to have it on for the creature
    // tapped next.
    for (const bool selecting : {true, false, true}) {
        game.Tap("Remove");
        EXPECT_EQ(game.Get<UiImage>("RemoveSelectionRing").Tint.A > 0, selecting);
    }
    game.TapAt(game.OnScreen(unwanted.Position()));
    game.Tap("Reroll");
    EXPECT_EQ(game.Pile().size(), 1u);
    // The two counts are joined as text, so "00" means that each shows 0.
    EXPECT_EQ(game.Text("Remove/Count") + game.Text("Reroll/Count"), "00");
    EXPECT_EQ(game.SaveOnDisk().RemoveCharges + game.SaveOnDisk().RerollCharges, 0);

    game.Tap("Remove");
    game.Tap("Reroll");
    // All the taps come before the watch, so this list also shows that toasts wait for their turn
    // instead of replacing each other. The two prompts come from the first and third tap on
    // Remove; the cancelling tap says nothing.
    EXPECT_THAT(WatchToasts(game, 8),
                ElementsAre("Tap a creature to remove it", "Tap a creature to remove it",
                            "No removable creature or charge available", "No reroll charge available"));
    EXPECT_EQ(game.Session().DropsCompleted(), 0);
}

TEST(GameHud, ShowsWhatEachModeNeeds)
{
    TestRun game(RunRequest::DropLimit(1));
    EXPECT_EQ(game.Text("DropLimitBadge/Count"), "80");
    game.DropAt(0);
    EXPECT_EQ(game.Text("DropLimitBadge/Count"), "79");

    // One modifier gives its own caption, several together the general one.
    const std::pair<DailyModifier, const char*> days[] = {
        {DailyModifier::LightGravity, "MOON"},
        {DailyModifier::HeavyGravity | DailyModifier::RapidDrops, "DAILY"},
    };
    for (const auto& [modifiers, caption] : days) {
        game.Session().StartRun(RunRequest::Daily(1, modifiers));
        EXPECT_EQ(game.Text("NextLabel"), caption);
        EXPECT_FALSE(game.IsShown("DropLimitBadge"));
    }

    // The last daily run of the loop is still on. It refuses the reroll without a message and
    // without taking a charge.
    game.Tap("Reroll");
    EXPECT_FALSE(game.IsShown("Toast"));
    EXPECT_EQ(game.SaveOnDisk().RerollCharges, 3);
    EXPECT_EQ(game.Session().DropsCompleted(), 0);

    // A booster that the run refuses looks it, and still shows its charges.
    EXPECT_LT(game.Get<CanvasGroup>("Reroll").Alpha, 1);
    EXPECT_EQ(game.Text("Reroll/Count"), "3");
    game.Session().StartRun(Classic);
    EXPECT_EQ(game.Get<CanvasGroup>("Reroll").Alpha, 1);
}

TEST(GameHud, NoOrderOfOverlaysLeavesTheTimeWrongOrDropsACreature)
{
    // The search takes the first row that is shown, so the order is from top to bottom. The quit
    // question can only be up together with the pause overlay and has to come before it, and the
    // HUD is the last resort when no overlay is open.
    const std::pair<const char*, std::vector<const char*>> buttonsByOverlay[] = {
        {"QuitConfirmationOverlay", {"Stay"}},
        {"PauseOverlay", {"Resume", "PausePanel/Restart", "PausePanel/Home"}},
        {"MissionsOverlay", {"Close"}},
        {"EvolutionGuideOverlay", {"Close"}},
        {"TopHUD", {"Pause", "RunMissions", "EvolutionGuideCompact"}},
    };
    TestRun game;
    // The fixed seed repeats the same moves on each run, so the move number printed by a failure
    // leads back to the same state.
    DeterministicRandomSource random(5);
    for (int move = 0; move < 300; ++move) {
        const auto& buttons =
            std::ranges::find_if(buttonsByOverlay, [&](const auto& row) { return game.IsShown(row.first); })->second;
        const int choice = random.Next(0, 5);
        if (choice == 0)
            LoseFocus(game);
        else if (choice == 1)
            game.PressBack();
        else
            game.Tap(buttons[choice % buttons.size()]);

        const bool paused = game.Session().State() == RunState::Paused;
        // Each shown overlay adds 1. The quit question is left out because it lies over the pause
        // overlay and would count that pause twice.
        const int open =
            game.IsShown("PauseOverlay") + game.IsShown("MissionsOverlay") + game.IsShown("EvolutionGuideOverlay");
        ASSERT_LE(open, 1) << move;
        ASSERT_EQ(game.IsShown("PauseOverlay"), paused) << move;
        ASSERT_TRUE(paused || !game.IsShown("QuitConfirmationOverlay")) << move;
        // Time stands still under the missions and the guide too, although the run itself is then
        // not in its paused state.
        ASSERT_EQ(Engine::Time().Scale(), open ? 0 : 1) << move;
        ASSERT_EQ(game.Session().DropsCompleted(), 0) << move;
    }
}

TEST(GameHud, RestartingLeavingOrQuittingGivesUpTheRunWithoutAResult)
{
    TestRun game;
    // Gives the run a score and a pile, without which the checks after the restart would pass by
    // themselves.
    MergePair(game, 2);
    game.Tap("Pause");
    game.Tap("PausePanel/Restart");
    EXPECT_EQ(game.Text("ScorePill/Score"), "0");
    EXPECT_TRUE(game.Pile().empty());

    game.PressBack();
    game.Tap("PausePanel/Home");
    game.Tap("Leave");
    game.Step();
    EXPECT_FALSE(game.IsShown("GeneratedHUD"));
    EXPECT_EQ(Engine::Time().Scale(), 1);
    EXPECT_TRUE(game.App().Save().RunHistory.empty());

    // Closing the game in mid-run is no ending either, but keeps what the merges already counted.
    game.LoadScene(SceneNames::Game);
    MergePair(game, 2);
    // The engine is stopped before the save is read, so that whatever quitting writes is on disk.
    game.GetEngine().Quit();
    game.StopEngine();
    const SaveData kept = game.SaveOnDisk();
    EXPECT_TRUE(kept.RunHistory.empty());
    EXPECT_EQ(kept.Lifetime.RunsPlayed, 0);
    // One merge is from the run that was restarted and one from the run cut off by quitting.
    // Neither counts as a run played.
    EXPECT_EQ(kept.Lifetime.TotalMerges, 2);
}

TEST(GameHud, MissionsAndGuideFollowTheRun)
{
    // A catalog of one mission replaces the usual one, so the numbers are known and there is no
    // second row.
    TestRun game(Classic, {.resources = {{"Vesperloom/MissionCatalog.json", R"({"missions": [
        {"Id": "a", "Description": "Make 2 merges", "Metric": 0, "Target": 2, "RewardCoins": 7}]})"}}});
    MergePair(game, 1);
    game.Tap("RunMissions");
    EXPECT_EQ(game.Text("Mission_0/Description"), "MAKE 2 MERGES");
    EXPECT_EQ(game.Text("Mission_0/Progress"), "1/2");
    // One merge of two fills half of the bar, which is drawn by moving its right anchor.
    EXPECT_EQ(game.Get<RectTransform>("Mission_0/Fill").AnchorMax.X, 0.5f);
    EXPECT_FALSE(game.IsShown("Mission_1"));
    game.Tap("Close");

    game.Tap("EvolutionGuideCompact");
    // Two creatures of level 1 have made one of level 2. The level after it is marked as next and
    // those beyond stay blank.
    EXPECT_EQ(game.Text("ExpandedLevel_02/Status"), "x1");
    EXPECT_EQ(game.Text("ExpandedLevel_03/Status"), "NEXT");
    EXPECT_EQ(game.Text("ExpandedLevel_04/Status"), "");
    game.Tap("Close");

    // The second merge reaches the target. Level 4 keeps the creature left over from the first
    // pair out of it.
    MergePair(game, 4);
    EXPECT_THAT(WatchToasts(game, 4), testing::Contains("MISSION COMPLETE - +7 COINS"));
    game.Tap("RunMissions");
    EXPECT_EQ(game.Text("Mission_0/Progress"), "DONE");
}

TEST(GameHud, WarnsOfDangerThenSumsUpTheRunAndPlaysAgain)
{
    TestRun game(Classic, {.coins = 50});
    MergePair(game, 11);
    game.Run(30); // Its toasts come and go.

    // A creature that hangs across the line.
    game.Session().DebugSpawn(1, 3, game.Session().Balance().DangerLineY - 0.1f).Body().SetGravityScale(0);
    // The long wait above matters here: a toast left from the merge would end this wait too early.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Toast"); }));
    EXPECT_THAT(game.Text("Toast"), StartsWith("PILE GETTING HIGH"));
    EXPECT_GT(game.Get<UiText>("DangerWarning").Tint.A, 0.5f);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("GameOverOverlay"); }));

    const SaveData saved = game.SaveOnDisk();
    EXPECT_EQ(game.Text("GameOverPanel/Title"), "NEW BEST!");
    EXPECT_EQ(game.Text("GameOverPanel/Score"), FormatN0(saved.BestScore));
    // The player began with 50 coins, so the rest of the balance is what the run paid.
    EXPECT_EQ(game.Text("RewardPill/Reward"), fmt::format("+{} COINS  -  GOAL READY", saved.Coins - 50));
    // The creatures were placed and not dropped, hence no drops beside the one awakening.
    EXPECT_THAT(game.Text("RunStats"), EndsWith("\n1 AWAKENING  -  0 DROPS"));

    game.Tap("GameOverPanel/Restart");
    EXPECT_EQ(game.Text("BestPill/Best"), FormatN0(saved.BestScore));
    EXPECT_EQ(game.Get<UiText>("DangerWarning").Tint.A, 0);

    // The same score again is no new best.
    MergePair(game, 11);
    game.Session().TriggerGameOver();
    EXPECT_EQ(game.Text("GameOverPanel/Score"), FormatN0(saved.BestScore));
    EXPECT_EQ(game.Text("GameOverPanel/Title"), "RUN COMPLETE");
    game.PressBack();
    game.Step();
    EXPECT_FALSE(game.IsShown("GeneratedHUD"));
}

TEST(GameHud, CelebratesBigMergesWithoutGettingInTheWay)
{
    // The level is that of the pair, and the creature it makes is one higher: two of level 8 make
    // the Frost Lynx of level 9. A pair of level 7 is still too small for a card, and two of level
    // 11 have nothing above them and awaken instead.
    const std::pair<int, std::string> pairs[] = {
        {7, ""},
        {8, "LEGENDARY MERGE!\nFROST LYNX"},
        {10, "FINAL CREATURE!\nARCANE LION"},
        {11, "ARCANE AWAKENING!\nTOTAL x1"},
    };
    TestRun game;
    for (const auto& [level, news] : pairs) {
        game.Run(2.5); // The card before has faded away.
        game.Session().StartRun(Classic);
        MergePair(game, level);
        // A hidden card keeps its text, so it has to be shown for the text to count.
        EXPECT_EQ(game.IsShown("CelebrationCard") ? game.Text("CelebrationCard") : "", news);
        EXPECT_EQ(game.Text("ScorePopup"), fmt::format("+{}", game.Session().Score().Score()));
        game.Run(0.5);
        EXPECT_EQ(IsFullyShown(game, "CelebrationCard"), !news.empty()) << level;
    }

    // The card lies over the board but must let a tap through, which here drops a creature.
    game.TapAt(game.Get<RectTransform>("CelebrationCard").ScreenBox().Centre());
    EXPECT_EQ(game.Session().DropsCompleted(), 1);
    // Opening the missions stops game time, so the effects can only fade away if they run on
    // unscaled time.
    game.Tap("RunMissions");
    game.Run(2);
    for (const char* effect : {"CelebrationCard", "DiscoveryCard", "ScorePopup"})
        EXPECT_FALSE(game.IsShown(effect)) << effect;
}

TEST(GameHud, FlashesForABigMergeAndCallsOutACombo)
{
    TestRun game;
    // These are references, so each check below reads the tint of that moment.
    const Color& flash = game.Get<UiImage>("MergeFlash").Tint;
    const Color& callout = game.Get<UiText>("Combo").Tint;
    MergePair(game, 5);
    game.Step(3);
    // An alpha is not negative, so a sum of 0 means that both are invisible.
    EXPECT_EQ(flash.A + callout.A, 0);

    // It follows the first merge closely enough to count as the second of a combo.
    MergePair(game, 8);
    game.Step(3);
    EXPECT_NEAR(flash.A, 0.23, 0.03);
    EXPECT_EQ(game.Text("Combo"), "COMBO x2");
    EXPECT_EQ(callout.A, 1);

    game.Tap("Pause");
    game.Run(1.1);
    EXPECT_EQ(flash.A + callout.A, 0);
}

TEST(GameHud, KeepsTheNextCardsLayoutFromOneRunToTheNext)
{
    TestRun game;
    // A few frames let the layout come to rest before it is measured. The boxes are compared
    // exactly, so a shift that builds up from run to run shows at the first restart.
    const auto layout = [&] {
        game.Step(3);
        return std::pair(game.Get<RectTransform>("NextPreview").ScreenBox(),
                         game.Get<RectTransform>("NextLabel").ScreenBox());
    };
    const auto first = layout();
    game.Session().Restart();
    EXPECT_EQ(layout(), first);
}

TEST(GameHud, PauseCyclesThroughTheUnlockedWorlds)
{
    TestRun game;
    game.Tap("Pause");
    game.Tap("Theme");
    EXPECT_THAT(WatchToasts(game, 2), ElementsAre("MOONLIGHT UNLOCKS ON DAY 7"));

    // Written straight into the save, so the panel has to look up what is unlocked at each tap.
    game.App().Save().UnlockedThemeIds.push_back("moonlight");
    game.Tap("Theme");
    EXPECT_EQ(game.SaveOnDisk().EquippedThemeId, "moonlight");
    game.Tap("Theme");
    EXPECT_EQ(game.Text("Theme"), "THEME  -  ARCANE GLASS");
    // Two taps in a row give two toasts, shown one after the other. With two worlds unlocked the
    // second tap is back at the first.
    EXPECT_THAT(WatchToasts(game, 4), ElementsAre(StartsWith("MOONLIGHT"), "ARCANE GLASS APPLIES NEXT RUN"));
}

TEST(SettingsPanel, SavesEachSwitchAndConfirmsOnlyTurningItOn)
{
    PhoneGame game({.scene = SceneNames::Game});
    game.Tap("Pause");
    const SoundCapture sounds;
    // Both settings begin switched on, so the first round turns them off and the second on again.
    for (const bool on : {false, true}) {
        game.Tap("Sound");
        game.Tap("Haptics");
        EXPECT_EQ(game.Text("Sound/Status"), on ? "SOUND\nON" : "SOUND\nOFF");
        EXPECT_EQ(game.Text("Haptics/Status"), on ? "VIBRATE\nON" : "VIBRATE\nOFF");
        EXPECT_EQ(game.SaveOnDisk().Settings.SoundEnabled, on);
        EXPECT_EQ(game.SaveOnDisk().Settings.HapticsEnabled, on);
    }
    // Four taps give one sound and one pulse, each from the switch that was just turned on.
    // Turning one off gives no sign.
    EXPECT_THAT(sounds.Pitches("UiTap"), ElementsAre(1.08f));
    EXPECT_THAT(game.Java.Vibrations, ElementsAre(MediumPulse));
}

TEST(SettingsPanel, OpensThePolicyAndThePrivacyOptions)
{
    PhoneGame game(
        {.resources = {{"Vesperloom/LegalConfig.json", R"({"PrivacyPolicyUrl": "https://example.org/p"})"}}});
    // The button is only there when the phone asks for it; the next test shows the panel without
    // it.
    game.Java.PrivacyOptionsRequired = true;
    game.WaitForAd();
    game.LoadScene(SceneNames::Game);
    game.Tap("Pause");
    game.Tap("PrivacyPolicy");
    EXPECT_THAT(game.Device.OpenedUrls, ElementsAre("https://example.org/p"));
    game.Tap("PrivacyOptions");
    game.Step(3);
    EXPECT_THAT(game.Java.ConsentCalls, testing::Contains(testing::HasSubstr("showPrivacyOptionsForm")));
}

TEST(SettingsPanel, GivesThePolicyTheRowAndWarnsWhenItHasNoAddress)
{
    PhoneGame game({.scene = SceneNames::Game});
    game.Tap("Pause");
    EXPECT_FALSE(game.IsShown("PrivacyOptions"));
    const auto& policy = game.Get<RectTransform>("PrivacyPolicy");
    // With no second button beside it, the policy is stretched over 0.84 of the width.
    EXPECT_EQ(policy.AnchorMin.X, 0.08f);
    EXPECT_EQ(policy.AnchorMax.X, 0.92f);

    game.Tap("PrivacyPolicy");
    EXPECT_THAT(game.Device.OpenedUrls, testing::IsEmpty());
    EXPECT_THAT(game.Logged.Warnings, testing::Contains("Privacy Policy URL is not configured yet."));
}

TEST(SettingsPanel, WarnsWhenThePrivacyOptionsCannotOpen)
{
    PhoneGame game;
    game.Java.PrivacyOptionsRequired = true;
    game.WaitForAd();
    // Makes the Java call throw. The game has to turn that into a warning and leave the button for
    // another try.
    game.Java.Throwing.insert("showPrivacyOptionsForm");
    game.LoadScene(SceneNames::Game);
    game.Tap("Pause");
    game.Tap("PrivacyOptions");
    game.Step(3);
    EXPECT_THAT(game.Logged.Warnings, testing::Contains(StartsWith("Privacy options could not be opened: ")));
    EXPECT_TRUE(game.IsShown("PrivacyOptions"));
}

} // namespace Vesperloom
