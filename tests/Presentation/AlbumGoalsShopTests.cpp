/*
 * Plays the album, goals and shop screens from the Home scene by tapping named elements and
 * reading the texts and visibility that result. Each test prepares the save before the game starts
 * and opens its screen through the navigation bar. Where coins or claims change, the outcome is
 * also checked against the save on disk or after a restart.
 */
#include "Engine/Ui/RectTransform.h"
#include "Meta/CurrencyService.h"
#include "Support/SoundCapture.h"
#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Vesperloom {

TEST(Album, NamesAndCountsOnlyTheDiscoveredCreatures)
{
    // Only creature 11 has been created, so any other card has to show its locked form.
    TestGame game({.scene = SceneNames::Home,
                   .save = [](SaveData& save) { save.GetOrCreatePieceProgress("blob_11").TimesCreated = 7; }});
    game.Tap("Navigation/Collection");

    EXPECT_EQ(game.Text("Piece_11/CreatureName"), "ARCANE\nLION");
    EXPECT_EQ(game.Text("Piece_11/Count"), "x7");
    EXPECT_TRUE(game.IsShown("Piece_11/Face"));
    EXPECT_EQ(game.Text("Piece_6/CreatureName"), "LOCKED");
    // A locked card shows the creature's level where the count would stand.
    EXPECT_EQ(game.Text("Piece_6/Count"), "L06");
    EXPECT_FALSE(game.IsShown("Piece_6/Face"));
}

TEST(Goals, PayEachClaimOnceAndKeepTheListInPlace)
{
    TestGame game({.scene = SceneNames::Home, .coins = 5, .save = [](SaveData& save) {
                       // 30 merges and 10 runs reach exactly two goals, merge_25 and runs_10,
                       // while merge_100 stays at 30 of 100.
                       save.Lifetime = {.TotalMerges = 30, .RunsPlayed = 10};
                   }});
    // Reads the smallest Y of a row's box on screen, so that rows can be compared by position.
    const auto heightOf = [&](const char* row) { return game.Get<RectTransform>(row).ScreenBox().Min.Y; };
    game.Tap("Navigation/Goals");
    game.Run(0.5);
    EXPECT_EQ(game.Text("GoalIntro"), "2 REWARDS READY TO CLAIM");
    EXPECT_EQ(game.Text("Goal_merge_25/Progress"), "READY  +40 COINS");
    EXPECT_EQ(game.Text("Goal_merge_100/Progress"), "PROGRESS  30 / 100");
    EXPECT_GT(heightOf("Goal_awaken_100"), heightOf("GLOBALGOALSHeader"));
    EXPECT_LT(heightOf("Goal_merge_25"), heightOf("GLOBALGOALSHeader"));

    game.Tap("Goal_runs_10/ClaimButton");
    EXPECT_EQ(game.Text("GoalIntro"), "1 REWARD READY TO CLAIM");
    EXPECT_EQ(game.Text("Goal_runs_10/Progress"), "CLAIMED");
    EXPECT_TRUE(game.IsShown("Goal_runs_10/ClaimedCheck"));
    // Claiming must not throw the list back to another position; the row may stick out of the
    // scroll area by less than 40 units.
    EXPECT_GT(heightOf("Goal_runs_10"), heightOf("GoalsScroll") - 40) << "the claimed row has left the view";

    // The first claim's coins are still in the air.
    game.Tap("Goal_merge_25/ClaimButton");
    // Lets the coins of both claims arrive before the balance is read.
    game.Run(2);
    EXPECT_EQ(game.Text("GoalIntro"), "COMPLETE GOALS AND COLLECT COINS");
    // The 5 starting coins, 40 for merge_25 and 100 for runs_10.
    EXPECT_EQ(game.Text("CoinPill/Coins"), "145");
    EXPECT_FALSE(game.IsShown("Navigation/Goals/Notification"));

    // The claims and the balance have to come back from the save, with no reward offered a second
    // time.
    game.Restart();
    game.Tap("Navigation/Goals");
    EXPECT_FALSE(game.IsShown("ClaimButton"));
    EXPECT_EQ(game.Text("CoinPill/Coins"), "145");
}

TEST(Shop, SellsAChargeOnlyForItsFullPriceAndWhileThereIsRoom)
{
    constexpr const char* Refused = "Not enough coins or inventory full";
    // Exactly 100 coins buy a remove charge and leave 0, while 99 are refused. In the last row the
    // coins suffice but all 5 places are taken. The reroll price is read from a default
    // configuration, so the expected balance holds as long as the shipped asset agrees with it.
    const struct {
        std::string item;
        int coins, owned;
        const char *toast, *ownedAfter;
        int coinsAfter;
    } cases[] = {
        {"RemoveItem", 100, 3, "Remove charge added", "OWNED 4/5", 0},
        {"RemoveItem", 99, 3, Refused, "OWNED 3/5", 99},
        {"RerollItem", 500, 1, "Reroll charge added", "OWNED 2/5", 500 - EconomyConfigSO().RerollPrice},
        {"RerollItem", 500, 5, Refused, "OWNED 5/5", 500},
    };
    for (const auto& sale : cases) {
        SCOPED_TRACE(sale.item + " " + sale.ownedAfter);
        TestGame game({.scene = SceneNames::Home, .coins = sale.coins, .save = [&](SaveData& save) {
                           // Both kinds get the same count, so a row need not say which one it
                           // means.
                           save.RemoveCharges = save.RerollCharges = sale.owned;
                       }});
        game.Tap("Navigation/Shop");
        game.Tap(sale.item + "/Buy");
        EXPECT_EQ(game.Text("Toast"), sale.toast);
        EXPECT_EQ(game.Text(sale.item + "/Inventory"), sale.ownedAfter);
        EXPECT_EQ(game.Text("Balance/Amount"), std::to_string(sale.coinsAfter));
        // The disk is read straight after the tap, so a sale that changed only the memory would
        // fail.
        EXPECT_EQ(game.SaveOnDisk().Coins, sale.coinsAfter);
    }
}

TEST(Shop, LeadsToTheAtelierAndThenStopsFollowingTheBalance)
{
    TestGame game({.scene = SceneNames::Home});
    // Listening starts before the tap, so the bell of the opening shop is caught.
    const SoundCapture sounds;
    game.Tap("Navigation/Shop");
    EXPECT_EQ(sounds.Pitches("ShopBell").size(), 1u);

    game.Tap("ThemeShopCard/Themes");
    EXPECT_EQ(game.Text("HeaderBanner"), "ARCANE ATELIER");
    // The shop's texts are gone; the sanitizers would see a write to them.
    EXPECT_TRUE(game.App().Currency().TrySpendRemoveCharge());
}

} // namespace Vesperloom
