#pragma once

#include "Core/RewardedPlacement.h"

#include <string>

namespace Vesperloom {

class JsonArchive;

enum class UmpDebugGeography { Disabled = 0, Eea = 1, RegulatedUsState = 3, Other = 4 };

/// The keys of the ads and consent SDKs. While they are blank, the game shows no ads.
struct MonetizationConfigSO {
    std::string AndroidAppKey;
    std::string RewardedAdUnitId;
    std::string LoginRewardDoublePlacement = "login_reward_double";
    std::string CreatureSkinUnlockPlacement = "creature_skin_unlock";
    std::string AdMobAndroidAppId;
    bool TestMode = true;
    UmpDebugGeography DebugGeography = UmpDebugGeography::Eea;

    const std::string& PlacementName(RewardedPlacement placement) const;
    bool HasLevelPlayConfiguration() const;
    bool HasAdMobConfiguration() const;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
