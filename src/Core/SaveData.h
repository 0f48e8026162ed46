#pragma once

#include "Core/CreatureSkinCatalogSO.h"
#include "Core/EconomyConfigSO.h"
#include "Core/PieceCatalogSO.h"
#include "Core/RuntimeContracts.h"
#include "Core/ThemeCatalogSO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesperloom {

struct PieceProgressData {
    std::string PieceId;
    /// Above 0 once the creature is discovered.
    int TimesCreated = 0;

    void Fields(JsonArchive& field);
};

/// The rewarded videos watched toward a creature set.
struct RewardedUnlockProgressData {
    std::string ContentId;
    int CompletedViews = 0;

    void Fields(JsonArchive& field);
};

struct LifetimeStatsData {
    int TotalMerges = 0;
    int TotalAwakenings = 0;
    int BestAwakeningsInRun = 0;
    /// 0 until the first awakening.
    int FastestAwakeningDrops = 0;
    int HighestLevel = 0;
    int BestCombo = 0;
    int RunsPlayed = 0;
    int RemoveBoostersUsed = 0;
    int RerollBoostersUsed = 0;
    int RemoveBoostersPurchased = 0;
    int RerollBoostersPurchased = 0;
    std::int64_t CoinsEarnedFromRuns = 0;
    std::int64_t CoinsEarnedFromMissions = 0;
    std::int64_t CoinsEarnedFromDaily = 0;
    std::int64_t CoinsEarnedFromLoginRewards = 0;
    std::int64_t CoinsEarnedFromAchievements = 0;
    std::int64_t CoinsEarnedOther = 0;
    std::int64_t CoinsSpentOnBoosters = 0;
    std::int64_t TotalScore = 0;

    std::int64_t TotalTrackedCoinsEarned() const;

    void Fields(JsonArchive& field);
};

struct SettingsData {
    bool SoundEnabled = true;
    bool HapticsEnabled = true;

    void Fields(JsonArchive& field);
};

struct PlayerProfileData {
    static constexpr const char* DefaultAvatarPieceId = "blob_01";

    std::string LocalPlayerId;
    std::string DisplayName;
    std::string AvatarPieceId = DefaultAvatarPieceId;

    std::string GuestName() const;

    /// Gives a new player an id, a guest name and an avatar.
    void EnsureDefaults();

    void Fields(JsonArchive& field);
};

struct RunHistoryEntryData {
    std::string RunId;
    RunMode Mode = RunMode::Classic;
    int Score = 0;
    int HighestLevel = 0;
    int MergeCount = 0;
    int AwakeningCount = 0;
    int DropCount = 0;
    int BestCombo = 0;
    int DurationSeconds = 1;
    /// "yyyy-MM-dd HH:mm"
    std::string CompletedAtLocal;

    void Fields(JsonArchive& field);
};

struct WalletLinkData {
    std::string WalletAddress;
    /// The save repository keeps this in the protected key store and out of every file.
    std::string SessionToken;
    std::string SessionExpiresAtUtc;
    bool HasCloudProfile = false;
    /// The runs that the backend accepted, oldest first.
    std::vector<std::string> SubmittedRunIds;

    void Clear() { *this = {}; }

    void Fields(JsonArchive& field);
};

/// All that is kept of the player. Dates are local and written "yyyy-MM-dd"; an empty one means never.
struct SaveData {
    static constexpr int CurrentSchemaVersion = 11;
    static constexpr int LoginCycleDays = 7;

    int SchemaVersion = CurrentSchemaVersion;
    int BestScore = 0;
    int Coins = 0;
    int RemoveCharges = 3;
    int RerollCharges = 3;
    std::string EquippedThemeId = ThemeCatalogSO::DefaultId;
    std::vector<std::string> UnlockedThemeIds{ThemeCatalogSO::DefaultId};
    std::string EquippedCreatureSkinId = CreatureSkinCatalogSO::DefaultId;
    std::vector<std::string> UnlockedCreatureSkinIds{CreatureSkinCatalogSO::DefaultId};
    std::vector<RewardedUnlockProgressData> RewardedUnlockProgress;
    std::vector<PieceProgressData> PieceProgress;
    std::vector<std::string> ClaimedAchievementIds;
    LifetimeStatsData Lifetime;
    std::string LastDailyCompletedDate;
    std::string LastDailyClaimedDate;
    /// The day to which DailyBestScore and DailyBestValue belong.
    std::string DailyProgressDate;
    int DailyBestScore = 0;
    int DailyBestValue = 0;
    std::string LastLoginClaimDate;
    std::string LastLoginThemeClaimDate;
    /// The place in the login cycle, 0 to 6.
    int LoginDayIndex = 0;
    bool TutorialCompleted = false;
    SettingsData Settings;
    PlayerProfileData Profile;
    /// Newest first.
    std::vector<RunHistoryEntryData> RunHistory;
    WalletLinkData Wallet;

    /// Repairs a loaded or new record, so that its readers need not.
    void EnsureDefaults(const EconomyConfigSO* economy);

    // What these two return is good until their list next grows.
    RewardedUnlockProgressData& GetOrCreateRewardedProgress(std::string_view contentId);
    PieceProgressData& GetOrCreatePieceProgress(std::string_view pieceId);

    bool IsDiscovered(std::string_view pieceId) const;

    /// LoginDayIndex, wrapped into the cycle whatever was stored.
    int LoginCyclePosition() const;

    /// 0 while nothing is discovered.
    int HighestDiscoveredLevel(const PieceCatalogSO& catalog) const;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
