/*
 * Records finished runs from the event bus in the shared save, newest first and up to Capacity.
 * OnStat filters the events, adds the entry, writes the save and only then raises Changed.
 * GetBestRuns sorts a copy, so the stored order is not disturbed.
 */
#include "Meta/RunHistoryService.h"

#include "Base/Strings.h"
#include "Core/LocalDates.h"
#include "Core/Lookup.h"

#include <tuple>

namespace Vesperloom {

namespace {

RunHistoryEntryData EntryOf(const GameplayStatEvent& completion, std::chrono::local_seconds now)
{
    // A completion event carries the mode in PieceId and the merges in Amount. Negative counts
    // become 0, and a duration below one second becomes 1.
    return {
        .RunId = completion.RunId,
        .Mode = ParseRunMode(completion.PieceId).value_or(RunMode::Classic),
        .Score = std::max(0, completion.Score),
        .HighestLevel = std::max(0, completion.Level),
        .MergeCount = std::max(0, completion.Amount),
        .AwakeningCount = std::max(0, completion.AwakeningCount),
        .DropCount = std::max(0, completion.DropCount),
        .BestCombo = std::max(0, completion.Combo),
        .DurationSeconds = std::max(1, completion.DurationSeconds),
        .CompletedAtLocal = FormatDateAndTime(now),
    };
}

} // namespace

RunHistoryService::RunHistoryService(SaveData& save, GameplayEventBus& eventBus, const IClock& clock,
                                     PersistCallback persist)
    : save(save), clock(clock), persist(RequirePersist(std::move(persist))),
      listening(eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) { OnStat(stat); }))
{}

std::vector<RunHistoryEntryData> RunHistoryService::GetBestRuns(int limit) const
{
    auto runs = save.RunHistory;
    std::ranges::stable_sort(runs, std::greater(),
                             [](const RunHistoryEntryData& run) { return std::tie(run.Score, run.CompletedAtLocal); });
    if (limit >= 0 && limit < Count())
        runs.resize(limit);
    return runs;
}

void RunHistoryService::OnStat(const GameplayStatEvent& stat)
{
    auto& runs = save.RunHistory;
    // A run whose id is still in the history is not recorded twice if its event is repeated.
    if (stat.Type != GameplayStatType::RunCompleted || IsBlank(stat.RunId) ||
        FindBy(runs, &RunHistoryEntryData::RunId, stat.RunId))
        return;
    runs.insert(runs.begin(), EntryOf(stat, clock.Now()));
    // The newest run is at the front, so cutting the end removes the oldest.
    if (Count() > Capacity)
        runs.resize(Capacity);
    persist();
    Changed.Raise();
}

} // namespace Vesperloom
