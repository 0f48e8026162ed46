#pragma once

#include "Core/GameplayEventBus.h"
#include "Meta/RewardService.h"

#include <optional>
#include <vector>

namespace Vesperloom {

/// One lifetime goal as it stands.
struct AchievementProgress {
    std::string Id;
    std::string Description;
    /// Never above Target.
    int Current = 0;
    int Target = 0;
    int RewardCoins = 0;
    bool Completed = false;
    bool Claimed = false;

    bool Claimable() const { return Completed && !Claimed; }
};

/// Keeps the lifetime statistics and the best score, and measures the lifetime goals on them.
class AchievementService {
public:
    /// The goal's id.
    Event<std::string> AchievementCompleted;
    /// The goal's id and its coins.
    Event<std::string, int> AchievementClaimed;
    Event<> ProgressChanged;

    AchievementService(SaveData& save, GameplayEventBus& eventBus, RewardService& rewards, PersistCallback persist);

    std::vector<AchievementProgress> GetProgress() const;
    bool HasClaimableRewards() const;

    /// What was granted; empty for a goal that is unknown, incomplete or claimed.
    std::optional<RewardGrant> TryClaim(std::string_view id);

private:
    void OnStat(const GameplayStatEvent& stat);
    bool TryCount(const GameplayStatEvent& stat);
    void CountFinishedRun(const GameplayStatEvent& stat);

    SaveData& save;
    RewardService& rewards;
    PersistCallback persist;
    Subscription listening;
};

} // namespace Vesperloom
