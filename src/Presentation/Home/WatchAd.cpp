/*
 * Runs a rewarded ad and turns an exception into a logged Failed result, so that callers need only
 * check the result.
 */
#include "Presentation/Home/WatchAd.h"

#include "Base/Log.h"
#include "Presentation/AppBootstrapper.h"

#include <fmt/core.h>

namespace Vesperloom {

Task<RewardedAdResult> WatchAd(AppBootstrapper& app, RewardedPlacement placement, std::function<void()> onRewardEarned)
{
    try {
        // Both the call and the await sit inside the try, so an error from either is caught.
        const Task<RewardedAdResult> show = app.RewardedAds().ShowAsync(placement, std::move(onRewardEarned));
        co_return co_await show;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Rewarded ad failed: {}", error.what()));
        co_return RewardedAdResult::Failed;
    }
}

} // namespace Vesperloom
