#pragma once

#include "Core/RewardedAds.h"

namespace Vesperloom {

class AppBootstrapper;

/// Shows a rewarded ad; an error ends it as Failed. The ad may outlast the screen that offered it, so `onRewardEarned`
/// must touch nothing of that screen, nor the locals of its coroutines.
Task<RewardedAdResult> WatchAd(AppBootstrapper& app, RewardedPlacement placement, std::function<void()> onRewardEarned);

} // namespace Vesperloom
