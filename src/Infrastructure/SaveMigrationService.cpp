#include "Infrastructure/SaveMigrationService.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

namespace {

/// Schema 7 began to count videos toward a creature set. Whoever owned this one has watched them all.
void CreditViewsOfOwnedSet(SaveData& data)
{
    constexpr std::string_view SetId = "core";
    if (ContainsId(data.UnlockedCreatureSkinIds, SetId))
        data.GetOrCreateRewardedProgress(SetId).CompletedViews = 2;
}

/// Schema 8 made claiming the daily reward a step of its own. A challenge completed before that must not pay again.
void MarkCompletedDailyAsClaimed(SaveData& data, const EconomyConfigSO* economy)
{
    if (IsBlank(data.LastDailyCompletedDate))
        return;
    data.LastDailyClaimedDate = data.LastDailyCompletedDate;
    data.DailyProgressDate = data.LastDailyCompletedDate;
    data.DailyBestScore = std::max(data.DailyBestScore, economy ? economy->DailyTargetScore : 0);
}

} // namespace

SaveData SaveMigrationService::Migrate(SaveData data, const EconomyConfigSO* economy)
{
    const int version = data.SchemaVersion;
    data.EnsureDefaults(economy);
    if (version <= 6)
        CreditViewsOfOwnedSet(data);
    if (version <= 7)
        MarkCompletedDailyAsClaimed(data, economy);
    if (version <= 9)
        data.DailyBestValue = std::max(data.DailyBestValue, data.DailyBestScore);
    return data;
}

} // namespace Vesperloom
