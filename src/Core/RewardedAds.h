/*
 * Declares what the game asks of rewarded videos and of privacy consent. Both services pair a
 * state that can be read with an event for its changes, and run their longer work as tasks that
 * take a cancellation token. Videos are asked for by placement, while consent holds for the player
 * as a whole.
 */
#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Core/RewardedPlacement.h"

#include <functional>

namespace Vesperloom {

enum class RewardedAdAvailability { Disabled, WaitingForConsent, Loading, Ready, Showing, Unavailable };
enum class RewardedAdResult { Completed, Skipped, Unavailable, Failed };
enum class PrivacyConsentState { Unknown, Updating, Ready, Unavailable };

/// Videos that the player may choose to watch for a reward.
class IRewardedAdService {
public:
    virtual ~IRewardedAdService() = default;

    Event<RewardedPlacement, RewardedAdAvailability> AvailabilityChanged;

    virtual RewardedAdAvailability GetAvailability(RewardedPlacement placement) const = 0;
    virtual bool IsAvailable(RewardedPlacement placement) const = 0;
    // The callback is empty unless the caller passes one, and calling an empty std::function
    // throws, so an implementation must test it first.
    virtual Task<RewardedAdResult> ShowAsync(RewardedPlacement placement, std::function<void()> onRewardEarned = {},
                                             CancellationToken cancellation = {}) = 0;
};

/// The player's privacy choices, which decide whether ads may be requested.
class IPrivacyConsentService {
public:
    virtual ~IPrivacyConsentService() = default;

    Event<> StateChanged;

    virtual PrivacyConsentState State() const = 0;
    // Asked apart from State, so an implementation can allow requests in a state other than Ready.
    virtual bool CanRequestAds() const = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
    virtual Task<> RefreshAsync(CancellationToken cancellation = {}) = 0;
    virtual Task<> ShowPrivacyOptionsAsync(CancellationToken cancellation = {}) = 0;
};

} // namespace Vesperloom
