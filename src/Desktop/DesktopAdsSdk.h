#pragma once

#include "Infrastructure/AdsSdk.h"

#include <stdexcept>

namespace Vesperloom {

/// A desktop has no ads: the start fails, so nothing is ever shown or rewarded.
class DesktopAdsSdk final : public IAdsSdk {
public:
    void SetChildDirected(bool) override {}
    void SetMetadata(const std::string&, const std::string&) override {}
    void SetAdapterDebugLogging(bool) override {}
    void Start(const std::string&) override { StartFailed.Raise(NoAds); }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string&) override { throw std::logic_error(NoAds); }
    bool IsPlacementCapped(const std::string&) const override { return false; }

private:
    static constexpr const char* NoAds = "There are no ads on this platform.";
};

} // namespace Vesperloom
