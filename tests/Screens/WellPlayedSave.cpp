/*
 * Fills a save with fixed, large values, so that screens and soak runs start from the same rich
 * record each time. The run history is filled to its capacity, newest run first.
 */
#include "Screens/WellPlayedSave.h"

#include "Core/SaveData.h"
#include "Meta/RunHistoryService.h"

#include <fmt/core.h>

namespace Vesperloom {

void WellPlayedSave(SaveData& save)
{
    save.Coins = 1'234'567;
    save.BestScore = 9'876'543;
    save.RemoveCharges = 4;
    save.RerollCharges = 2;
    save.LoginDayIndex = 2;
    save.LastLoginClaimDate = "2025-03-13";
    save.Profile.DisplayName = "Wilhelmina Mauve";
    save.Profile.AvatarPieceId = "blob_08";
    save.ClaimedAchievementIds = {"merge_25", "level_6", "awaken_1"};
    save.Lifetime = {.TotalMerges = 1'048'576,
                     .TotalAwakenings = 12,
                     .BestAwakeningsInRun = 3,
                     .FastestAwakeningDrops = 412,
                     .HighestLevel = 9,
                     .BestCombo = 14,
                     .RunsPlayed = 2'345,
                     .CoinsEarnedFromRuns = 2'345'678,
                     .TotalScore = 987'654'321};

    // Each level has about a quarter of the count below it: 1'234'567 for level 1, 308'641 for
    // level 2 and 18 for level 9.
    for (int level = 1; level <= 9; ++level)
        save.GetOrCreatePieceProgress(fmt::format("blob_{:02}", level)).TimesCreated = 1'234'567 >> (2 * (level - 1));

    for (int age = 0; age < RunHistoryService::Capacity; ++age) {
        // The score's divisor jumps about: age 0 gives 1 + 63, so 154'320, and age 1 gives 1 + 0,
        // the best score itself. Ten runs fall on each day, from 22:48 back to 13:48.
        save.RunHistory.push_back(
            {.RunId = fmt::format("run-{}", age),
             .Mode = static_cast<RunMode>(age % 3),
             .Score = save.BestScore / (1 + (age + 99) * 37 % 100),
             .HighestLevel = 9 - age % 4,
             .MergeCount = 1'480 - age * 11,
             .AwakeningCount = age % 4,
             .DropCount = 1'620 - age * 12,
             .BestCombo = 14 - age % 9,
             .DurationSeconds = 3'725 - age * 31,
             .CompletedAtLocal = fmt::format("2025-03-{:02} {}:48", 13 - age / 10, 22 - age % 10)});
    }
}

} // namespace Vesperloom
