/*
 * Builds run requests and statistics events, and turns run modes into text and back. The request
 * factories bring their numbers into range, which filling in a RunRequest by hand does not.
 */
#include "Core/RuntimeContracts.h"

#include "Base/Json.h"

namespace Vesperloom {

std::string RunModeName(RunMode mode)
{
    switch (mode) {
    case RunMode::Daily:
        return "Daily";
    case RunMode::DropLimit:
        return "DropLimit";
    default:
        return "Classic";
    }
}

std::optional<RunMode> ParseRunMode(std::string_view name)
{
    // Comparing with RunModeName keeps both directions in step. A new mode needs a case there and
    // a place in this list. Case matters: "daily" gives nullopt.
    for (const RunMode mode : {RunMode::Classic, RunMode::Daily, RunMode::DropLimit}) {
        if (name == RunModeName(mode))
            return mode;
    }
    return std::nullopt;
}

RunRequest RunRequest::Classic(int seed, float goldenChance)
{
    return {.Mode = RunMode::Classic, .Seed = seed, .AllowBoosters = true, .GoldenChance = Clamp01(goldenChance)};
}

RunRequest RunRequest::Daily(int seed, DailyModifier modifiers, float goldenChance)
{
    // AllowBoosters is left at its default of false and MaxDrops at 0, so a daily run has no
    // boosters and no drop limit.
    return {.Mode = RunMode::Daily, .Seed = seed, .Modifiers = modifiers, .GoldenChance = Clamp01(goldenChance)};
}

RunRequest RunRequest::DropLimit(int seed, int maxDrops, float goldenChance)
{
    // A MaxDrops of 0 would mean no limit, so a request for 0 or fewer drops becomes 1.
    return {.Mode = RunMode::DropLimit,
            .Seed = seed,
            .MaxDrops = std::max(1, maxDrops),
            .Arena = ArenaVariant::CrystalTower,
            .GoldenChance = Clamp01(goldenChance)};
}

GameplayStatEvent GameplayStatEvent::Create(GameplayStatType type, std::string runId, int amount, int level, int score,
                                            int combo, std::string pieceId, int durationSeconds, int mergeCount,
                                            int awakeningCount, int dropCount, Vesperloom::RunMode runMode)
{
    // The values follow the order of the struct's members, not of the parameters: pieceId comes
    // third here. Two swapped integers would still compile, so change this list together with the
    // struct.
    return {type,  std::move(runId), std::move(pieceId), amount,         level,     score,
            combo, durationSeconds,  mergeCount,         awakeningCount, dropCount, runMode};
}

void RewardGrant::Fields(JsonArchive& field)
{
    field("Type", Type);
    field("Amount", Amount);
    field("ContentId", ContentId);
}

} // namespace Vesperloom
