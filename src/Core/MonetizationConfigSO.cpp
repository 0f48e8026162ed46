/*
 * Names the placement of a rewarded video and tells whether the LevelPlay and AdMob settings are
 * filled in. The two checks are independent, and they test for blanks only, not whether a key
 * works.
 */
#include "Core/MonetizationConfigSO.h"

#include "Base/Json.h"
#include "Base/Strings.h"

namespace Vesperloom {

const std::string& MonetizationConfigSO::PlacementName(RewardedPlacement placement) const
{
    // The second name serves every value but LoginRewardDouble, so a new placement needs its own
    // branch. The reference is to a member and must not outlive the config.
    return placement == RewardedPlacement::LoginRewardDouble ? LoginRewardDoublePlacement : CreatureSkinUnlockPlacement;
}

bool MonetizationConfigSO::HasLevelPlayConfiguration() const
{
    // The placement names have defaults, so in a default config the app key and ad unit id are
    // what is lacking.
    return !IsBlank(AndroidAppKey) && !IsBlank(RewardedAdUnitId) && !IsBlank(LoginRewardDoublePlacement) &&
           !IsBlank(CreatureSkinUnlockPlacement);
}

bool MonetizationConfigSO::HasAdMobConfiguration() const
{
    return !IsBlank(AdMobAndroidAppId);
}

void MonetizationConfigSO::Fields(JsonArchive& field)
{
    field("AndroidAppKey", AndroidAppKey);
    field("RewardedAdUnitId", RewardedAdUnitId);
    field("LoginRewardDoublePlacement", LoginRewardDoublePlacement);
    field("CreatureSkinUnlockPlacement", CreatureSkinUnlockPlacement);
    field("AdMobAndroidAppId", AdMobAndroidAppId);
    field("TestMode", TestMode);
    field("DebugGeography", DebugGeography);
}

} // namespace Vesperloom
