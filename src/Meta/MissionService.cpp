/*
 * Draws a small set of missions for a run and advances them from gameplay events until their
 * targets are met. BeginRun must come first: it sets the run id that OnStat compares with each
 * event, and replaces the previous run's missions. Finished missions pay their coins at once
 * through RewardService, then raise Completed.
 */
#include "Meta/MissionService.h"

#include "Core/SubtractiveGenerator.h"

namespace Vesperloom {

namespace {

/// Keeps the draw apart from the creature queue, which starts from the same seed.
constexpr int SeedMask = 0x51A7;

std::vector<const MissionDefinition*> EligiblePool(const MissionCatalogSO& catalog, int highestKnownLevel)
{
    // Missions may ask for one level beyond the highest known: knowing level 4 admits requirements
    // up to 5. Zero or a negative level still admits level 1.
    const int levelInReach = std::max(1, SaturatingAdd(highestKnownLevel, 1));
    std::vector<const MissionDefinition*> pool;
    for (const auto& mission : catalog.Missions()) {
        if (mission.Scope == MissionScope::Run && mission.RequiredKnownLevel <= levelInReach)
            pool.push_back(&mission);
    }
    return pool;
}

// Gives the new progress without storing it; an event that doesn't fit the metric returns the old
// value. Merges add up, while score and combo keep their highest value.
int ProgressAfter(const MissionProgress& mission, const GameplayStatEvent& stat)
{
    const MissionMetric metric = mission.Definition.Metric;
    const int target = mission.Definition.Target;
    if (metric == MissionMetric::MergeCount && stat.Type == GameplayStatType::Merge)
        return SaturatingAdd(mission.Current, std::max(1, stat.Amount));
    // Target is a level here, not a count, so one piece at or above it finishes the mission.
    if (metric == MissionMetric::CreateLevel && stat.Type == GameplayStatType::PieceCreated && stat.Level >= target)
        return target;
    if (metric == MissionMetric::Score && stat.Type == GameplayStatType::ScoreChanged)
        return std::max(mission.Current, stat.Score);
    if (metric == MissionMetric::Combo && stat.Type == GameplayStatType::Combo)
        return std::max(mission.Current, stat.Combo);
    return mission.Current;
}

} // namespace

MissionService::MissionService(const MissionCatalogSO& catalog, GameplayEventBus& eventBus, RewardService& rewards)
    : catalog(catalog), rewards(rewards),
      listening(eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) { OnStat(stat); }))
{}

void MissionService::BeginRun(std::string runId, int seed, int highestKnownLevel)
{
    activeRunId = std::move(runId);
    active.clear();

    auto pool = EligiblePool(catalog, highestKnownLevel);
    SubtractiveGenerator generator(seed ^ SeedMask);
    while (active.size() < MissionsPerRun && !pool.empty()) {
        // The drawn entry leaves the pool even if its metric is already taken, so the loop ends
        // and no entry is drawn twice. A run can get fewer missions when the pool runs out. The
        // reference to the mission outlives the erase because the pool holds pointers into the
        // catalog.
        const auto slot = pool.begin() + generator.NextBelow(std::ssize(pool));
        const MissionDefinition& drawn = **slot;
        pool.erase(slot);
        const auto sharesMetric = [&](const MissionProgress& other) { return other.Definition.Metric == drawn.Metric; };
        if (std::ranges::none_of(active, sharesMetric))
            active.push_back({drawn});
    }
    Changed.Raise();
}

void MissionService::OnStat(const GameplayStatEvent& stat)
{
    bool advanced = false;
    // A listener may begin another run, so the list and the run are looked at afresh for each mission.
    for (std::size_t index = 0; index < active.size() && stat.RunId == activeRunId; ++index) {
        MissionProgress& mission = active[index];
        if (mission.Completed)
            continue;
        // ProgressAfter is evaluated before the exchange stores its result, so it still sees the
        // old progress.
        const int before = std::exchange(mission.Current, ProgressAfter(mission, stat));
        advanced |= mission.Current != before;
        if (mission.Current >= mission.Definition.Target) {
            // Marked before the reward goes out, so an event raised by a listener can't pay the
            // mission twice.
            mission.Completed = true;
            // A copy is needed because a listener may call BeginRun, which clears the list that
            // the reference points into.
            const MissionProgress finished = mission;
            rewards.Apply(RewardGrant::Coins(finished.Definition.RewardCoins), 1, RewardSource::RunMission);
            Completed.Raise(finished);
        }
    }
    // Raised once after the loop, however many missions moved.
    if (advanced)
        Changed.Raise();
}

} // namespace Vesperloom
