/*
 * Decides ownership of creature sets from the save and the catalog together, and turns rewarded
 * views into unlocks. A recorded view raises the set's counter in the save, adds the set to the
 * owned list once the requirement is met, then persists and raises Changed.
 */
#include "Meta/CreatureSkinUnlockService.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

CreatureSkinUnlockService::CreatureSkinUnlockService(SaveData& save, const CreatureSkinCatalogSO* catalog,
                                                     PersistCallback persist)
    : save(save), catalog(catalog), persist(std::move(persist))
{}

bool CreatureSkinUnlockService::IsUnlocked(std::string_view setId) const
{
    if (IsBlank(setId))
        return false;
    const auto* set = FindSet(setId);
    // A set listed in the save counts as owned even if the catalog doesn't know it.
    return ContainsId(save.UnlockedCreatureSkinIds, setId) || (set && set->UnlockedByDefault());
}

int CreatureSkinUnlockService::Progress(std::string_view setId)
{
    return IsBlank(setId) ? 0 : std::max(0, save.GetOrCreateRewardedProgress(setId).CompletedViews);
}

int CreatureSkinUnlockService::Required(std::string_view setId) const
{
    const auto* set = FindSet(setId);
    return set ? std::max(0, set->RequiredRewardedAds) : 0;
}

RewardedViewOutcome CreatureSkinUnlockService::TryRecordRewardedView(std::string_view setId)
{
    const auto* set = FindSet(setId);
    if (!set || set->UnlockType != CreatureSkinUnlockType::RewardedAds || IsUnlocked(setId))
        return RewardedViewOutcome::Refused;

    // At least one view is needed, so the clamp below has a valid range.
    const int required = std::max(1, set->RequiredRewardedAds);
    int& views = save.GetOrCreateRewardedProgress(set->Id).CompletedViews;
    // The stored count is brought into range before adding one, so the result can't step past the
    // requirement. With 3 required, a stored 2 or 9 gives 3 and unlocks, and a stored -4 gives 1.
    views = std::clamp(views, 0, required - 1) + 1;
    const bool unlocked = views == required;
    if (unlocked)
        save.UnlockedCreatureSkinIds.push_back(set->Id);
    persist();
    Changed.Raise();
    return unlocked ? RewardedViewOutcome::Unlocked : RewardedViewOutcome::Counted;
}

const CreatureSkinSetSO* CreatureSkinUnlockService::FindSet(std::string_view setId) const
{
    return catalog ? catalog->GetById(setId) : nullptr;
}

} // namespace Vesperloom
