#pragma once

#include "Core/BackendConfigSO.h"
#include "Core/FeedbackConfigSO.h"
#include "Core/GameBalanceSO.h"
#include "Core/GameplayEventBus.h"
#include "Core/LegalConfigSO.h"
#include "Core/MissionCatalogSO.h"
#include "Core/MonetizationConfigSO.h"
#include "Core/SaveData.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Vesperloom {

class AchievementService;
class AndroidLifecycleHandler;
class AudioService;
class CollectionService;
class CreatureSkinUnlockService;
class CurrencyService;
class DailyChallengeService;
class IAnalyticsService;
class IClock;
class IHapticsService;
class IPrivacyConsentService;
class IRewardedAdService;
class ISaveRepository;
class IVesperloomBackendClient;
class LevelPlayRewardedAdService;
class LoginRewardService;
class MissionService;
class PlayerProfileService;
class RewardService;
class RunHistoryService;
class WalletSyncService;

/// The composition root. It outlives every scene, builds each service once, hands them to the screens, and is the only
/// writer of the save file.
class AppBootstrapper : public Component {
public:
    AppBootstrapper();
    ~AppBootstrapper() override;

    /// None before the first one is made.
    static AppBootstrapper* Instance() { return instance; }

    /// The live one, made on the spot for a scene that starts without the bootstrap scene before it.
    static AppBootstrapper& EnsureRuntime();

    /// False when a core asset is missing. There are then no services, and the engine has been told to give up.
    bool IsInitialized() const { return initialized; }

    const PieceCatalogSO& PieceCatalog() const { return *pieceCatalog; }
    const GameBalanceSO& GameBalance() const { return *gameBalance; }
    const MissionCatalogSO& MissionCatalog() const { return *missionCatalog; }
    const EconomyConfigSO& Economy() const { return *economyConfig; }

    // An optional asset that is missing reads as one left at its defaults.
    const FeedbackConfigSO& Feedback() const { return *feedbackConfig; }
    const ThemeCatalogSO& ThemeCatalog() const { return *themeCatalog; }
    const CreatureSkinCatalogSO& CreatureSkinCatalog() const { return *creatureSkinCatalog; }
    const MonetizationConfigSO& Monetization() const { return *monetizationConfig; }
    const LegalConfigSO& Legal() const { return *legalConfig; }

    /// Whoever changes the record directly calls Persist afterwards.
    SaveData& Save() { return save; }
    GameplayEventBus& Events() { return events; }
    const IClock& Clock() const { return *clock; }
    AudioService& Audio() const { return *audio; }
    IAnalyticsService& Analytics() const { return *analytics; }
    IHapticsService& Haptics() const { return *haptics; }
    IPrivacyConsentService& PrivacyConsent() const { return *privacyConsent; }
    IRewardedAdService& RewardedAds() const { return *rewardedAds; }
    AndroidLifecycleHandler& Lifecycle() const { return *lifecycle; }
    RewardService& Rewards() const { return *rewards; }
    CurrencyService& Currency() const { return *currency; }
    CollectionService& Collection() const { return *collection; }
    PlayerProfileService& Profile() const { return *profile; }
    RunHistoryService& RunHistory() const { return *runHistory; }
    MissionService& Missions() const { return *missions; }
    AchievementService& Achievements() const { return *achievements; }
    DailyChallengeService& Daily() const { return *daily; }
    LoginRewardService& LoginRewards() const { return *loginRewards; }
    CreatureSkinUnlockService& CreatureSkinUnlocks() const { return *creatureSkinUnlocks; }
    IVesperloomBackendClient& Backend() const { return *backend; }
    WalletSyncService& Wallet() const { return *wallet; }

    const ThemeDefinitionSO& CurrentTheme() const { return ResolveTheme(save.EquippedThemeId); }
    const ThemeDefinitionSO& ResolveTheme(std::string_view themeId) const;

    // These find nothing only when there are no creature sets at all. No set id means the equipped set.
    const CreatureSkinSetSO* CurrentCreatureSkin() const { return ResolveCreatureSkin(save.EquippedCreatureSkinId); }
    const CreatureSkinSetSO* ResolveCreatureSkin(std::string_view skinId) const;

    /// None when the set does not dress that creature.
    const CreatureSkinEntry* ResolveCreatureSkinEntry(const PieceDefinition& definition,
                                                      std::optional<std::string_view> skinId = {}) const;

    /// None when the creature has no art and its body is drawn by code.
    SpriteRef ResolveCreatureBody(const PieceDefinition& definition, std::optional<std::string_view> skinId = {}) const;

    /// What the game scene will play next.
    RunRequest PendingRunRequest() const { return pendingRunRequest; }
    void PrepareClassicRun();
    void PrepareDailyRun();
    void PrepareDropLimitRun();

    /// Whether consent has been answered, and an ad is either ready or known not to come.
    bool IsMonetizationStartupSettled() const;

    /// Writes the whole save at once.
    void Persist();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] bool ResolveConfigs();
    void InitializeServices();
    void RepairEquipment();
    void CreateAnalytics();
    void CreateHaptics();
    void CreateAudio();
    void CreateMonetizationServices();
    void CreateLifecycleHooks();
    void CreateProgressionServices();
    void ForwardProgressToAnalytics();
    void CreateWallet();
    Task<> InitializeWallet();
    void OnWalletChangedForAnalytics();
    Routine RunStartup();
    void KeepChosenArt() const;
    void ShowLoadingScreen();
    Routine BeginMonetizationAfterLoadingFrame();
    void BeginMonetization();
    Task<> InitializeMonetizationAsync();
    void OnPauseChanged(bool paused);
    /// Writes the save as the player leaves the game.
    void PersistAtPause();
    float ResolveGoldenChance() const;

    static inline AppBootstrapper* instance = nullptr;

    AssetRef<PieceCatalogSO> pieceCatalog;
    AssetRef<GameBalanceSO> gameBalance;
    AssetRef<MissionCatalogSO> missionCatalog;
    AssetRef<EconomyConfigSO> economyConfig;
    AssetRef<FeedbackConfigSO> feedbackConfig;
    AssetRef<BackendConfigSO> backendConfig;
    AssetRef<ThemeDefinitionSO> defaultTheme;
    AssetRef<ThemeDefinitionSO> moonlightTheme;
    AssetRef<ThemeCatalogSO> themeCatalog;
    AssetRef<CreatureSkinCatalogSO> creatureSkinCatalog;
    AssetRef<MonetizationConfigSO> monetizationConfig;
    AssetRef<LegalConfigSO> legalConfig;

    // In the order they are built, so that each is torn down before those it uses.
    std::unique_ptr<ISaveRepository> saveRepository;
    std::unique_ptr<IVesperloomBackendClient> backend;
    std::unique_ptr<IClock> clock;
    SaveData save;
    GameplayEventBus events;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IHapticsService> haptics;
    AudioService* audio = nullptr;
    std::unique_ptr<IPrivacyConsentService> privacyConsent;
    std::unique_ptr<IRewardedAdService> rewardedAds;
    /// The same service as `rewardedAds`, in a build that has ad keys.
    LevelPlayRewardedAdService* mediatedAds = nullptr;
    AndroidLifecycleHandler* lifecycle = nullptr;
    std::unique_ptr<RewardService> rewards;
    std::unique_ptr<CurrencyService> currency;
    std::unique_ptr<CollectionService> collection;
    std::unique_ptr<PlayerProfileService> profile;
    std::unique_ptr<RunHistoryService> runHistory;
    std::unique_ptr<MissionService> missions;
    std::unique_ptr<AchievementService> achievements;
    std::unique_ptr<DailyChallengeService> daily;
    std::unique_ptr<LoginRewardService> loginRewards;
    std::unique_ptr<CreatureSkinUnlockService> creatureSkinUnlocks;
    std::unique_ptr<WalletSyncService> wallet;
    Subscriptions listening;

    RunRequest pendingRunRequest;
    bool initialized = false;
    bool monetizationInitializationStarted = false;
    bool walletWasLinked = false;
};

} // namespace Vesperloom
