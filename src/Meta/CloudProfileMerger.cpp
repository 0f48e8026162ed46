/*
 * Turns the save into a cloud profile for sending, and folds the backend's answer back into the
 * same save. Statistics and unlocks are merged so that the larger side wins, while equipped items,
 * name and avatar are taken over if they still equal what was sent. The caller must therefore keep
 * the profile it built and hand it back together with the answer.
 */
#include "Meta/CloudProfileMerger.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

#include <limits>
#include <set>

namespace Vesperloom {

namespace {

constexpr int LargestAvatarIndex = 10;

// The local value is the lower bound of the clamp, so a smaller cloud value changes nothing. With
// 500 stored, a cloud 300 leaves 500 and a cloud 800 gives 800. A 64-bit value beyond the int
// range ends at the int maximum instead of wrapping.
void RaiseTo(int& local, std::int64_t cloud)
{
    local = static_cast<int>(std::clamp<std::int64_t>(cloud, local, std::numeric_limits<int>::max()));
}

// Blank ids are dropped and the others trimmed. The default id is added even if the cloud list is
// empty.
void Own(std::vector<std::string>& owned, const std::vector<std::string>& cloudIds, std::string_view alwaysOwned)
{
    for (const auto& id : cloudIds) {
        if (!IsBlank(id))
            AddId(owned, Trim(id));
    }
    AddId(owned, alwaysOwned);
}

// An id that is blank or not in the owned list leaves the current choice as it was.
void EquipIfOwned(std::string& equipped, const std::string& id, const std::vector<std::string>& owned)
{
    if (!IsBlank(id) && ContainsId(owned, id))
        equipped = id;
}

} // namespace

CloudProfileMerger::CloudProfileMerger(SaveData& save, const PieceCatalogSO& catalog, PlayerProfileService& profile)
    : save(save), catalog(catalog), profile(profile)
{}

// Levels start at 1 and cloud indexes at 0, so level 4 gives index 3. No avatar gives 0, and
// levels above 11 stay at index 10.
int CloudProfileMerger::AvatarIndex() const
{
    const auto* avatar = profile.GetAvatarDefinition();
    return avatar ? std::clamp(avatar->Level - 1, 0, LargestAvatarIndex) : 0;
}

CloudProfileData CloudProfileMerger::BuildCloudProfile() const
{
    // The set sorts the levels and reports a level once even if several created pieces share it.
    std::set<int> levels;
    for (const auto& progress : save.PieceProgress) {
        if (const auto* piece = catalog.GetById(progress.PieceId); piece && progress.TimesCreated > 0)
            levels.insert(piece->Level);
    }
    std::vector<CloudRewardedProgressData> views;
    for (const auto& progress : save.RewardedUnlockProgress) {
        if (!IsBlank(progress.ContentId))
            views.push_back({progress.ContentId, std::max(0, progress.CompletedViews)});
    }
    return {.display_name = profile.DisplayName(),
            .avatar_index = AvatarIndex(),
            .best_score = std::max(0, save.BestScore),
            .total_merges = std::max(0, save.Lifetime.TotalMerges),
            .runs_played = std::max(0, save.Lifetime.RunsPlayed),
            .best_combo = std::max(0, save.Lifetime.BestCombo),
            .max_level = std::max(0, save.Lifetime.HighestLevel),
            .discovered_levels{levels.begin(), levels.end()},
            .equipped_theme_id = save.EquippedThemeId,
            .unlocked_theme_ids = save.UnlockedThemeIds,
            .equipped_creature_skin_id = save.EquippedCreatureSkinId,
            .unlocked_creature_skin_ids = save.UnlockedCreatureSkinIds,
            .rewarded_skin_progress = std::move(views)};
}

void CloudProfileMerger::ApplyCloudProfile(const CloudProfileData& cloud, const CloudProfileData& sent)
{
    // Unlocks must be merged before choices: AdoptChoices equips an item only if the save lists it
    // as owned, and the cloud may have just added it.
    MergeStatistics(cloud);
    MergeUnlocks(cloud);
    AdoptChoices(cloud, sent);
}

void CloudProfileMerger::MergeStatistics(const CloudProfileData& cloud)
{
    RaiseTo(save.BestScore, cloud.best_score);
    RaiseTo(save.Lifetime.TotalMerges, cloud.total_merges);
    RaiseTo(save.Lifetime.RunsPlayed, cloud.runs_played);
    RaiseTo(save.Lifetime.BestCombo, cloud.best_combo);
    RaiseTo(save.Lifetime.HighestLevel, cloud.max_level);
}

void CloudProfileMerger::MergeUnlocks(const CloudProfileData& cloud)
{
    // The cloud knows that a level was discovered but not how often, so the count is raised to at
    // least 1. A local count of 7 stays 7.
    for (const int level : cloud.discovered_levels) {
        if (const auto* piece = catalog.GetByLevel(level))
            RaiseTo(save.GetOrCreatePieceProgress(piece->Id).TimesCreated, 1);
    }
    for (const auto& [id, views] : cloud.rewarded_skin_progress) {
        if (!IsBlank(id))
            RaiseTo(save.GetOrCreateRewardedProgress(Trim(id)).CompletedViews, views);
    }
    Own(save.UnlockedThemeIds, cloud.unlocked_theme_ids, ThemeCatalogSO::DefaultId);
    Own(save.UnlockedCreatureSkinIds, cloud.unlocked_creature_skin_ids, CreatureSkinCatalogSO::DefaultId);
}

void CloudProfileMerger::AdoptChoices(const CloudProfileData& cloud, const CloudProfileData& sent)
{
    // A value that differs from the sent one was changed while the request was under way, so it is
    // kept.
    if (save.EquippedThemeId == sent.equipped_theme_id)
        EquipIfOwned(save.EquippedThemeId, cloud.equipped_theme_id, save.UnlockedThemeIds);
    if (save.EquippedCreatureSkinId == sent.equipped_creature_skin_id)
        EquipIfOwned(save.EquippedCreatureSkinId, cloud.equipped_creature_skin_id, save.UnlockedCreatureSkinIds);
    if (profile.DisplayName() == sent.display_name)
        profile.SetDisplayName(cloud.display_name);

    // Bounds the index by the catalog and turns it back into a level: with 11 pieces, index 15
    // becomes 10 and then level 11. A negative index gives level 1.
    const int avatarLevel = std::max(0, std::min(catalog.Count() - 1, cloud.avatar_index)) + 1;
    if (const auto* avatar = catalog.GetByLevel(avatarLevel); avatar && AvatarIndex() == sent.avatar_index)
        profile.SetAvatar(avatar->Id);
}

} // namespace Vesperloom
