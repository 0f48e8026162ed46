/*
 * Counts gameplay events into the lifetime totals of the save and pays a reward once for each goal
 * reached. The goals are rows of a constant table, and whether one is reached is worked out from
 * the totals each time; only the ids of claimed goals are stored. Events arrive through the
 * subscription made in the constructor, while claims come from a direct call to TryClaim. The save
 * and the reward service are held by reference and must outlive this service.
 */
#include "Meta/AchievementService.h"

#include "Core/Lookup.h"

namespace Vesperloom {

namespace {

struct Definition {
    std::string_view Id;
    std::string_view Description;
    // Points to the total that the goal watches, so a new goal on an existing total needs only a
    // new row in the table.
    int LifetimeStatsData::*Measure;
    int Target;
    int Coins;

    bool IsReached(const LifetimeStatsData& lifetime) const { return lifetime.*Measure >= Target; }
    // The id is what the save remembers. Changing the id of an existing goal would make it
    // claimable again for players who had already claimed it.
    bool IsClaimed(const SaveData& save) const { return ContainsId(save.ClaimedAchievementIds, Id); }
    bool IsClaimable(const SaveData& save) const { return IsReached(save.Lifetime) && !IsClaimed(save); }
};

// The goals screen tells the awakening goals by their "awaken_" prefix.
constexpr Definition Definitions[] = {
    {"merge_25", "MAKE 25 MERGES", &LifetimeStatsData::TotalMerges, 25, 40},
    {"merge_100", "MAKE 100 MERGES", &LifetimeStatsData::TotalMerges, 100, 80},
    {"level_6", "CREATE A LEVEL 6", &LifetimeStatsData::HighestLevel, 6, 75},
    {"level_9", "CREATE A LEVEL 9", &LifetimeStatsData::HighestLevel, 9, 150},
    {"level_11", "CREATE THE FINAL CREATURE", &LifetimeStatsData::HighestLevel, 11, 300},
    {"combo_4", "REACH COMBO x4", &LifetimeStatsData::BestCombo, 4, 80},
    {"runs_10", "FINISH 10 RUNS", &LifetimeStatsData::RunsPlayed, 10, 100},
    {"awaken_1", "AWAKEN THE ARCANE LION", &LifetimeStatsData::TotalAwakenings, 1, 120},
    {"awaken_3", "CREATE 3 AWAKENINGS", &LifetimeStatsData::TotalAwakenings, 3, 180},
    {"awaken_10", "CREATE 10 AWAKENINGS", &LifetimeStatsData::TotalAwakenings, 10, 350},
    {"awaken_25", "CREATE 25 AWAKENINGS", &LifetimeStatsData::TotalAwakenings, 25, 650},
    {"awaken_100", "CREATE 100 AWAKENINGS", &LifetimeStatsData::TotalAwakenings, 100, 1500},
};

} // namespace

// The subscription captures this, so the service must stay at one address while it listens.
AchievementService::AchievementService(SaveData& save, GameplayEventBus& eventBus, RewardService& rewards,
                                       PersistCallback persist)
    : save(save), rewards(rewards), persist(std::move(persist)),
      listening(eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) { OnStat(stat); }))
{}

std::vector<AchievementProgress> AchievementService::GetProgress() const
{
    std::vector<AchievementProgress> rows;
    // Current stops at the target: with 140 merges, the goal of 25 shows 25 and the goal of 100
    // shows 100.
    for (const auto& goal : Definitions) {
        rows.push_back({
            .Id = std::string(goal.Id),
            .Description = std::string(goal.Description),
            .Current = std::min(goal.Target, save.Lifetime.*goal.Measure),
            .Target = goal.Target,
            .RewardCoins = goal.Coins,
            .Completed = goal.IsReached(save.Lifetime),
            .Claimed = goal.IsClaimed(save),
        });
    }
    return rows;
}

bool AchievementService::HasClaimableRewards() const
{
    return std::ranges::any_of(Definitions, [this](const Definition& goal) { return goal.IsClaimable(save); });
}

std::optional<RewardGrant> AchievementService::TryClaim(std::string_view id)
{
    const auto* goal = FindBy(Definitions, &Definition::Id, id);
    // An unknown id, a goal not yet reached and one already claimed all end here, with nothing
    // changed.
    if (!goal || !goal->IsClaimable(save))
        return std::nullopt;
    const RewardGrant granted = RewardGrant::Coins(goal->Coins);
    // Recorded before the reward is applied and the events are raised, so a listener that claims
    // the same goal again gets nothing.
    save.ClaimedAchievementIds.emplace_back(goal->Id);
    rewards.Apply(granted, 1, RewardSource::Achievement);
    AchievementClaimed.Raise(std::string(goal->Id), goal->Coins);
    ProgressChanged.Raise();
    return granted;
}

void AchievementService::OnStat(const GameplayStatEvent& stat)
{
    // A copy, not a reference, because TryCount changes the totals in place and the loop below
    // compares old with new.
    const LifetimeStatsData before = save.Lifetime;
    if (!TryCount(stat))
        return;
    // Called before the events, so listeners run after the new totals were handed on for saving.
    persist();
    for (const auto& goal : Definitions) {
        // Announces a goal only when this event carried it over the target. Going from 24 merges
        // to 25 raises "merge_25"; going from 25 to 26 does not.
        if (!goal.IsReached(before) && goal.IsClaimable(save))
            AchievementCompleted.Raise(std::string(goal.Id));
    }
    ProgressChanged.Raise();
}

bool AchievementService::TryCount(const GameplayStatEvent& stat)
{
    LifetimeStatsData& lifetime = save.Lifetime;
    switch (stat.Type) {
    case GameplayStatType::Merge:
        // An amount of zero or less still counts as one merge.
        lifetime.TotalMerges = SaturatingAdd(lifetime.TotalMerges, std::max(1, stat.Amount));
        lifetime.HighestLevel = std::max(lifetime.HighestLevel, stat.Level);
        return true;
    case GameplayStatType::Awakening:
        lifetime.TotalAwakenings = SaturatingAdd(lifetime.TotalAwakenings, std::max(1, stat.Amount));
        return true;
    case GameplayStatType::Combo:
        lifetime.BestCombo = std::max(lifetime.BestCombo, stat.Combo);
        return true;
    case GameplayStatType::RunCompleted:
        CountFinishedRun(stat);
        return true;
    // Other events touch no total, so OnStat neither persists nor raises anything for them.
    default:
        return false;
    }
}

void AchievementService::CountFinishedRun(const GameplayStatEvent& stat)
{
    LifetimeStatsData& lifetime = save.Lifetime;
    lifetime.RunsPlayed = SaturatingAdd(lifetime.RunsPlayed, 1);
    lifetime.TotalScore = SaturatingAdd(lifetime.TotalScore, stat.Score);
    lifetime.BestAwakeningsInRun = std::max(lifetime.BestAwakeningsInRun, stat.AwakeningCount);
    // Zero or less means that there is no record yet. After a record of 40 drops, a run with 35
    // replaces it and one with 50 does not.
    const bool isFaster = lifetime.FastestAwakeningDrops <= 0 || stat.DropCount < lifetime.FastestAwakeningDrops;
    // A run without an awakening, or without a drop count, cannot set the record.
    if (stat.AwakeningCount > 0 && stat.DropCount > 0 && isFaster)
        lifetime.FastestAwakeningDrops = stat.DropCount;
    // The best score lies in the save itself, outside the lifetime totals.
    save.BestScore = std::max(save.BestScore, stat.Score);
}

} // namespace Vesperloom
