#pragma once

#include "Base/Event.h"

#include <memory>
#include <string>

namespace Vesperloom {

/// The ads SDK's object for one rewarded ad unit. Its events come on the main thread; a failure carries its text.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    Event<> Loaded;
    Event<std::string> LoadFailed;
    Event<std::string> DisplayFailed;
    Event<> Rewarded;
    Event<> Closed;

    /// Answered by Loaded or LoadFailed.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;

    /// Answered by DisplayFailed, or by Closed with or without Rewarded, in either order.
    virtual void Show(const std::string& placementName) = 0;
};

/// What the game uses of the ads mediation SDK. Its events come on the main thread.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    Event<> Started;
    Event<std::string> StartFailed;

    virtual void SetChildDirected(bool childDirected) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetAdapterDebugLogging(bool enabled) = 0;

    /// Answered by Started or StartFailed.
    virtual void Start(const std::string& appKey) = 0;

    /// Only after Started.
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsPlacementCapped(const std::string& placementName) const = 0;
};

} // namespace Vesperloom
