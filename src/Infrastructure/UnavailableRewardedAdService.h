#pragma once

#include "Core/RewardedAds.h"

namespace Vesperloom {

/// Rewarded ads in a build with no ad keys. It never has one.
class UnavailableRewardedAdService final : public IRewardedAdService {
public:
    RewardedAdAvailability GetAvailability(RewardedPlacement) const override
    {
        return RewardedAdAvailability::Unavailable;
    }

    bool IsAvailable(RewardedPlacement) const override { return false; }

    Task<RewardedAdResult> ShowAsync(RewardedPlacement, std::function<void()> = {}, CancellationToken = {}) override
    {
        return CompletedTask(RewardedAdResult::Unavailable);
    }
};

} // namespace Vesperloom
