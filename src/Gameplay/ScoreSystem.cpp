/*
 * Turns each merge into points, adds them to the run's tally and reports the result on the event
 * bus and through its own events. Merges and awakenings share Register, which updates the counters
 * before it announces anything, so listeners read totals that include the merge. BeginRun resets
 * the state, and BeginDrop sets the drop that later merges are credited to.
 */
#include "Gameplay/ScoreSystem.h"

namespace Vesperloom {

void ScoreSystem::Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance,
                             GameplayEventBus& events)
{
    catalog = &pieceCatalog;
    balance = &gameBalance;
    eventBus = &events;
}

void ScoreSystem::BeginRun(std::string id, RunMode mode)
{
    runId = std::move(id);
    runMode = mode;
    activeDropSequence = 0;
    tally = {};
    combos.Reset();
    // Lets listeners of this event show 0 at once; nothing goes to the event bus here.
    ScoreChanged.Raise(0);
}

void ScoreSystem::BeginDrop(int dropSequence)
{
    activeDropSequence = dropSequence;
    combos.BeginChain(dropSequence);
}

MergeAward ScoreSystem::RegisterMerge(int resultLevel, Vec2 position, bool golden)
{
    return Register({.Level = resultLevel, .Position = position, .IsGolden = golden});
}

MergeAward ScoreSystem::RegisterAwakening(int finalLevel, Vec2 position, bool golden)
{
    ++tally.AwakeningCount;
    // 0 means that there has been none, so an awakening before the first drop is recorded as drop
    // 1.
    if (tally.FirstAwakeningDrop == 0)
        tally.FirstAwakeningDrop = std::max(1, activeDropSequence);
    return Register({.Level = finalLevel, .Position = position, .IsAwakening = true, .IsGolden = golden});
}

MergeAward ScoreSystem::Register(MergeAward award)
{
    const PieceDefinition* definition = catalog->GetByLevel(award.Level);
    const auto points = award.IsAwakening ? ScoreCalculator::AwakeningPoints : ScoreCalculator::MergePoints;
    // The combo must be registered first, since the points depend on it.
    award.Combo = combos.RegisterInChain(activeDropSequence);
    // Golden doubles the points. Saturating arithmetic holds a huge score at the limit instead of
    // letting it overflow.
    award.Points = SaturatingMultiply(points(definition, award.Combo, *balance), award.IsGolden ? 2 : 1);

    tally.Score = SaturatingAdd(tally.Score, award.Points);
    ++tally.MergeCount;
    tally.HighestLevel = std::max(tally.HighestLevel, award.Level);

    const std::string mode = RunModeName(runMode);
    GameplayStatEvent merge{.Type = GameplayStatType::Merge,
                            .PieceId = definition ? definition->Id : "",
                            .Level = award.Level,
                            .Score = tally.Score,
                            .Combo = award.Combo};
    // An awakening counts as a merge too, so it sends both events. The second reuses the first but
    // carries the mode's name in PieceId.
    Publish(merge);
    if (award.IsAwakening) {
        merge.Type = GameplayStatType::Awakening;
        merge.PieceId = mode;
        Publish(merge);
    }
    Publish({.Type = GameplayStatType::ScoreChanged, .PieceId = mode, .Score = tally.Score});
    Publish({.Type = GameplayStatType::Combo, .Combo = award.Combo});

    ScoreChanged.Raise(tally.Score);
    MergeScored.Raise(award);
    return award;
}

// Takes a copy and stamps the run's shared fields on it, so callers fill in only what is
// particular to their event.
void ScoreSystem::Publish(GameplayStatEvent stat) const
{
    stat.RunId = runId;
    stat.MergeCount = tally.MergeCount;
    stat.AwakeningCount = tally.AwakeningCount;
    stat.DropCount = activeDropSequence;
    stat.RunMode = runMode;
    eventBus->Publish(std::move(stat));
}

} // namespace Vesperloom
