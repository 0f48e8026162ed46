/*
 * Checks how rewards, booster trades and creature set unlocks change the save, mainly at caps and
 * number limits. Rewards and trades go through the services inside Progression, whose journal
 * shows when a change was written and announced. Creature sets use a service built here over that
 * same save. Refusals are expected to leave no journal entry.
 */
#include "Meta/CreatureSkinUnlockService.h"
#include "Meta/Progression.h"

#include <climits>

namespace Vesperloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Rewards, CapChargesPayTheRestInCoinsAndNeverOverflow)
{
    // A multiplier of -1 counts as 1. Charges stop at 5 and the surplus is paid in coins: a stored
    // 7 plus 1 is 3 too many, worth 3 * 33 = 99, and 3 rerolls plus 2 * 2 leave 2 over at 30 each.
    // Booked is the income recorded: one coin below INT_MAX books 1, and a deduction books 0.
    const struct {
        SaveData before;
        RewardGrant reward;
        int multiplier, coins, remove, reroll, booked;
    } cases[] = {
        {{}, RewardGrant::Coins(50), 2, 100, 3, 3, 100},
        {{}, RewardGrant::Coins(50), -1, 50, 3, 3, 50},
        {{.Coins = 20}, RewardGrant::Coins(-50), 1, 0, 3, 3, 0},
        {{.RemoveCharges = 5}, RewardGrant::Remove(1), 1, 33, 5, 3, 33},
        {{.RemoveCharges = 7}, RewardGrant::Remove(1), 1, 99, 5, 3, 99},
        {{}, RewardGrant::Reroll(2), 2, 60, 3, 5, 60},
        {{.Coins = INT_MAX - 1}, RewardGrant::Coins(INT_MAX), 2, INT_MAX, 3, 3, 1},
        {{.RerollCharges = INT_MAX}, RewardGrant::Reroll(1), 1, INT_MAX, 3, 5, INT_MAX},
    };
    for (const auto& [before, reward, multiplier, coins, remove, reroll, booked] : cases) {
        Progression game(before);
        game.Rewards.Apply(reward, multiplier, RewardSource::LoginReward);
        EXPECT_EQ(std::tie(game.Save.Coins, game.Save.RemoveCharges, game.Save.RerollCharges),
                  std::tie(coins, remove, reroll));
        EXPECT_EQ(game.Save.Lifetime.CoinsEarnedFromLoginRewards, booked);
        EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "granted"));
    }
}

TEST(Rewards, UnlockAWorldOnce)
{
    Progression game;
    // The repeat and the blank id add nothing, and neither the repeat nor the multiplier is paid
    // out in coins.
    for (const char* id : {"moonlight", "moonlight", " "})
        game.Rewards.Apply(RewardGrant::Theme(id), 2, RewardSource::LoginReward);
    EXPECT_THAT(game.Save.UnlockedThemeIds, ElementsAre("default", "moonlight"));
    EXPECT_EQ(game.Save.Coins, 0);
}

TEST(Currency, SellsAndSpendsChargesAndRefusesSilently)
{
    Progression game(
        {.Coins = 160, .RemoveCharges = 0, .RerollCharges = 5, .Lifetime = {.RerollBoostersUsed = INT_MAX}});
    // There is no remove charge to spend, and rerolls are full at 5, so buying one is refused
    // despite the coins.
    EXPECT_FALSE(game.Currency.TrySpendRemoveCharge());
    EXPECT_FALSE(game.Currency.TryBuyReroll());
    EXPECT_THAT(game.TakeJournal(), IsEmpty());

    // Spending a reroll makes room to buy one. The 160 coins cover exactly one reroll and one
    // remove, so the second TryBuyRemove fails for lack of coins.
    EXPECT_TRUE(game.Currency.TrySpendRerollCharge());
    EXPECT_TRUE(game.Currency.TryBuyReroll());
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "currency", "write", "currency"));
    EXPECT_TRUE(game.Currency.TryBuyRemove());
    EXPECT_FALSE(game.Currency.TryBuyRemove());
    EXPECT_EQ(game.Currency.Coins(), 0);
    EXPECT_EQ(game.Currency.RemoveCharges(), 1);
    EXPECT_EQ(game.Currency.RerollCharges(), 5);
    EXPECT_EQ(game.Save.Lifetime.CoinsSpentOnBoosters, 160);
    EXPECT_EQ(game.Save.Lifetime.RemoveBoostersPurchased, 1);
    // The counter stays at its maximum instead of overflowing.
    EXPECT_EQ(game.Save.Lifetime.RerollBoostersUsed, INT_MAX);
}

AssetRef<CreatureSkinSetSO> Set(std::string id, CreatureSkinUnlockType unlockType, int requiredViews)
{
    auto set = std::make_shared<CreatureSkinSetSO>();
    set->Id = std::move(id);
    set->UnlockType = unlockType;
    set->RequiredRewardedAds = requiredViews;
    return set;
}

TEST(CreatureSets, UnlockAfterTheirViews)
{
    using enum CreatureSkinUnlockType;
    const CreatureSkinCatalogSO catalog(
        {Set("free", Free, 0), Set("two", RewardedAds, 2), Set("none", RewardedAds, 0), Set("later", FutureEvent, 1)});
    // The id is not in the catalog, yet it stays unlocked because the save lists it.
    Progression game({.UnlockedCreatureSkinIds = {"retired"}});
    CreatureSkinUnlockService sets(game.Save, &catalog, game.Persist);
    EXPECT_TRUE(sets.IsUnlocked("free"));
    EXPECT_TRUE(sets.IsUnlocked("retired"));

    EXPECT_EQ(sets.TryRecordRewardedView("two"), RewardedViewOutcome::Counted);
    EXPECT_EQ(sets.Progress("two"), 1);
    EXPECT_FALSE(sets.IsUnlocked("two"));
    EXPECT_EQ(sets.TryRecordRewardedView("two"), RewardedViewOutcome::Unlocked);
    // Requiring 0 views does not open the set from the start; its first view unlocks it.
    EXPECT_EQ(sets.TryRecordRewardedView("none"), RewardedViewOutcome::Unlocked);
    for (const char* id : {"two", "free", "later", "unknown", ""})
        EXPECT_EQ(sets.TryRecordRewardedView(id), RewardedViewOutcome::Refused) << id;
    EXPECT_THAT(game.Save.UnlockedCreatureSkinIds, ElementsAre("retired", "two", "none"));
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "write", "write"));
}

} // namespace
} // namespace Vesperloom
