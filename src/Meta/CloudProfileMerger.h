#pragma once

#include "Core/BackendContracts.h"
#include "Meta/PlayerProfileService.h"

namespace Vesperloom {

/// Translates between the save and the cloud profile. Progress only ever grows by it.
class CloudProfileMerger {
public:
    CloudProfileMerger(SaveData& save, const PieceCatalogSO& catalog, PlayerProfileService& profile);

    int AvatarIndex() const;
    CloudProfileData BuildCloudProfile() const;

    /// Takes in the backend's answer to `sent`. A choice that the player has made since `sent` was built is newer than
    /// the answer, and stands.
    void ApplyCloudProfile(const CloudProfileData& cloud, const CloudProfileData& sent);

private:
    void MergeStatistics(const CloudProfileData& cloud);
    void MergeUnlocks(const CloudProfileData& cloud);
    void AdoptChoices(const CloudProfileData& cloud, const CloudProfileData& sent);

    SaveData& save;
    const PieceCatalogSO& catalog;
    PlayerProfileService& profile;
};

} // namespace Vesperloom
