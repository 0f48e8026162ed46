#pragma once

#include "Infrastructure/AdsSdk.h"

#include <set>
#include <vector>

namespace Vesperloom {

enum class AdEnding { Rewarded, Skipped, Failed, RewardedThenFailed };

/// An ads SDK that starts and loads by itself, a frame after it is asked. An ad stays on screen until Finish.
/// A test that wants another order of events switches the automatic answers off and raises them itself.
class ScriptedAdsSdk : public IAdsSdk {
public:
    bool StartsByItself = true;
    bool LoadsByItself = true;
    /// The call, as Calls names it, that throws.
    std::string Throwing;
    std::set<std::string> CappedPlacements;

    /// Every command so far, such as "Start(app-key)", "Load()" or "Show(login_reward_double)".
    std::vector<std::string> Calls;

    /// How many of the calls had that name.
    int Count(const std::string& name) const;

    bool HasAd() const { return ad != nullptr; }
    bool IsShowing() const { return showing; }

    /// The ad object that the game holds. Throws when there is none.
    IRewardedAd& Ad() const;

    void FinishLoad();
    void FailLoad();

    /// Ends the ad on screen, and throws when there is none. The game sees the result in its next frame, or for
    /// Skipped after the 1.5 s that it waits for a late reward.
    void Finish(AdEnding ending);

    void SetChildDirected(bool childDirected) override;
    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetAdapterDebugLogging(bool enabled) override;
    void Start(const std::string& appKey) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    bool IsPlacementCapped(const std::string& name) const override { return CappedPlacements.contains(name); }

private:
    class ScriptedAd;

    void Note(const std::string& name, const std::string& arguments = "");

    IRewardedAd* ad = nullptr;
    bool loaded = false;
    bool showing = false;
    Subscription startAnswer;
};

} // namespace Vesperloom
