/*
 * Builds the game's long-lived root object and carries it from launch to the home screen. Awake
 * loads the config assets, then builds the services in dependency order around one save record and
 * one event bus. Start runs the startup routine, which warms up art, plays the intro if its clip
 * exists, shows the loading screen and begins consent and ads a frame later. Services report
 * changes through a callback to Persist, which writes nothing until the whole set is built. The
 * prepared run request waits here for the game scene to read it.
 */
#include "Presentation/AppBootstrapper.h"

#include "Base/Log.h"
#include "Core/Lookup.h"
#include "Core/SceneNames.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/AndroidHapticsService.h"
#include "Infrastructure/AndroidLifecycleHandler.h"
#include "Infrastructure/AudioService.h"
#include "Infrastructure/GameAnalyticsService.h"
#include "Infrastructure/GoogleUmpPrivacyConsentService.h"
#include "Infrastructure/LevelPlayRewardedAdService.h"
#include "Infrastructure/LocalClock.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Infrastructure/PlatformSdks.h"
#include "Infrastructure/SaveMigrationService.h"
#include "Infrastructure/SupabaseBackendClient.h"
#include "Infrastructure/UnavailablePrivacyConsentService.h"
#include "Infrastructure/UnavailableRewardedAdService.h"
#include "Meta/AchievementService.h"
#include "Meta/CollectionService.h"
#include "Meta/CreatureSkinUnlockService.h"
#include "Meta/CurrencyService.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/LoginRewardService.h"
#include "Meta/MissionService.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/RunHistoryService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/Boot/BootIntroController.h"
#include "Presentation/Boot/BootLoadingController.h"
#include "Presentation/Toolkit/UiFactory.h"
#include "Solana/SolanaWalletIdentityResolver.h"
#include "Solana/WalletAdapterFactory.h"

namespace Vesperloom {

namespace {

constexpr const char* MissingAssetsMessage = "Vesperloom data assets are missing. Run Vesperloom > Build MVP Project.";
// A probability from 0 to 1, so 1.8 in a hundred.
constexpr float GoldenChanceOnceAwakened = 0.018f;
// After this long the token given to the consent refresh is cancelled.
constexpr double ConsentTimeoutSeconds = 120;

template <class T>
void Load(AssetRef<T>& asset, std::string_view path)
{
    asset = Engine::Resources().Load<T>(path);
}

// Puts a default-constructed asset in place of a missing one, so that its accessor can dereference
// without a check. Assets the game cannot run without go through Load instead, which leaves the
// gap for ResolveConfigs to see.
template <class T>
void LoadOrDefault(AssetRef<T>& asset, std::string_view path)
{
    Load(asset, path);
    if (!asset)
        asset = std::make_shared<T>();
}

// Works on its own copy of the request. The chance is held between 0 and 1: 0.018 passes
// unchanged, 1.5 would become 1.
RunRequest WithGoldenChance(RunRequest request, float chance)
{
    request.GoldenChance = Clamp01(chance);
    return request;
}

} // namespace

AppBootstrapper::AppBootstrapper() = default;
AppBootstrapper::~AppBootstrapper() = default;

AppBootstrapper& AppBootstrapper::EnsureRuntime()
{
    // Depends on Awake running inside AddComponent, because that is where `instance` is set. Awake
    // sets it before it checks the configs, so the object returned here may still be
    // uninitialized.
    if (!instance)
        Engine::Scenes().CreateObject("AppBootstrapper_Runtime").AddComponent<AppBootstrapper>();
    return *instance;
}

// Tries the catalog, then the separately loaded themes, then the catalog's own default, and last
// an empty theme, so a caller gets a theme for any id. The result may carry another id than the
// one asked for, and RepairEquipment uses that to notice an unknown id.
const ThemeDefinitionSO& AppBootstrapper::ResolveTheme(std::string_view themeId) const
{
    if (const auto* listed = themeCatalog->GetById(themeId))
        return *listed;
    if (themeId == "moonlight" && moonlightTheme)
        return *moonlightTheme;
    if (defaultTheme)
        return *defaultTheme;
    // Static because a reference to it is returned and must outlive the call.
    static const ThemeDefinitionSO withoutArt;
    return themeCatalog->Default() ? *themeCatalog->Default() : withoutArt;
}

const CreatureSkinSetSO* AppBootstrapper::ResolveCreatureSkin(std::string_view skinId) const
{
    const auto* set = creatureSkinCatalog->GetById(skinId);
    return set ? set : creatureSkinCatalog->Default();
}

const CreatureSkinEntry* AppBootstrapper::ResolveCreatureSkinEntry(const PieceDefinition& definition,
                                                                   std::optional<std::string_view> skinId) const
{
    // Without an id the equipped set is used. An id that is not in the catalog falls back to the
    // default set, so the entry may come from another set than the one named.
    const auto* set = ResolveCreatureSkin(skinId.value_or(save.EquippedCreatureSkinId));
    return set ? set->GetEntry(definition.Id) : nullptr;
}

SpriteRef AppBootstrapper::ResolveCreatureBody(const PieceDefinition& definition,
                                               std::optional<std::string_view> skinId) const
{
    const auto* entry = ResolveCreatureSkinEntry(definition, skinId);
    // A set that has no entry for the creature, or an entry without a sprite, leaves the creature
    // with the body from its own definition.
    return entry && entry->BodySprite ? entry->BodySprite : definition.BodySprite;
}

void AppBootstrapper::PrepareClassicRun()
{
    // The golden chance is fixed when the request is made. An awakening recorded later counts only
    // from the next request prepared.
    pendingRunRequest = RunRequest::Classic(Engine::Device().TickCount(), ResolveGoldenChance());
}

void AppBootstrapper::PrepareDailyRun()
{
    // The daily service makes the request, and the player's golden chance is then written over
    // whatever chance it carried.
    pendingRunRequest = WithGoldenChance(daily->CreateRequest(), ResolveGoldenChance());
}

void AppBootstrapper::PrepareDropLimitRun()
{
    pendingRunRequest =
        RunRequest::DropLimit(Engine::Device().TickCount(), RunRequest::DefaultMaxDrops, ResolveGoldenChance());
}

bool AppBootstrapper::IsMonetizationStartupSettled() const
{
    // Before monetization has begun, the states below say nothing about how it will end.
    if (!monetizationInitializationStarted)
        return false;
    const auto consent = privacyConsent->State();
    if (consent == PrivacyConsentState::Unknown || consent == PrivacyConsentState::Updating)
        return false;
    // One placement stands for the ad service as a whole here. Any availability other than these
    // three counts as still under way.
    const auto ads = rewardedAds->GetAvailability(RewardedPlacement::LoginRewardDouble);
    return ads == RewardedAdAvailability::Disabled || ads == RewardedAdAvailability::Ready ||
           ads == RewardedAdAvailability::Unavailable;
}

void AppBootstrapper::Persist()
{
    // The services hold a callback to this method while they are still being built. Until
    // `initialized` is set such calls do nothing, so a half-built start cannot overwrite the save.
    if (initialized)
        saveRepository->Save(save);
}

void AppBootstrapper::Awake()
{
    // A second bootstrapper removes its whole object and leaves `instance` pointing at the first.
    // Its own `initialized` stays false, so it can neither start the startup routine nor write the
    // save.
    if (instance) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();

    if (!ResolveConfigs()) {
        Log::Error(MissingAssetsMessage);
        Engine::Abort(MissingAssetsMessage);
        return;
    }
    InitializeServices();
}

void AppBootstrapper::Start()
{
    // Loading the font sets a worker making its glyphs while the intro plays.
    if (Engine::GetHost().DecodeArtAhead)
        UiFactory::Font();
    if (initialized) {
        // Runs again after every scene load, so a theme or creature set equipped since the last
        // one gets its art decoded and the previous art released.
        listening += Engine::Scenes().SceneLoaded.Subscribe([this](const std::string&) { KeepChosenArt(); });
        StartRoutine(RunStartup());
    }
}

void AppBootstrapper::OnDestroy()
{
    if (mediatedAds)
        mediatedAds->Dispose();
    // The member is held by its interface, so the concrete type has to be looked up before it can
    // be disposed. The cast gives null for another implementation, and also when the services were
    // never built.
    if (auto* gameAnalytics = dynamic_cast<GameAnalyticsService*>(analytics.get()))
        gameAnalytics->Dispose();
    // A duplicate being destroyed must not clear the pointer to the live one.
    if (instance == this)
        instance = nullptr;
}

bool AppBootstrapper::ResolveConfigs()
{
    Load(pieceCatalog, "Vesperloom/PieceCatalog");
    Load(gameBalance, "Vesperloom/GameBalance");
    Load(missionCatalog, "Vesperloom/MissionCatalog");
    Load(economyConfig, "Vesperloom/EconomyConfig");
    LoadOrDefault(feedbackConfig, "Vesperloom/FeedbackConfig");
    LoadOrDefault(backendConfig, "Vesperloom/BackendConfig");
    Load(defaultTheme, "Vesperloom/Theme_Default");
    Load(moonlightTheme, "Vesperloom/Theme_Moonlight");
    LoadOrDefault(themeCatalog, "Vesperloom/ThemeCatalog");
    LoadOrDefault(creatureSkinCatalog, "Vesperloom/CreatureSkinCatalog");
    LoadOrDefault(monetizationConfig, "Vesperloom/MonetizationConfig");
    LoadOrDefault(legalConfig, "Vesperloom/LegalConfig");
    // Only these four stop the game when missing. The two single themes may also be empty, and
    // ResolveTheme checks them before use.
    return pieceCatalog && gameBalance && missionCatalog && economyConfig;
}

// The order matters: services hear the event bus in the order they are built, and later ones rely on earlier ones.
void AppBootstrapper::InitializeServices()
{
    const Host& host = Engine::GetHost();
    saveRepository = std::make_unique<LocalSaveRepository>(host.DataFolder, host.KeyStore);
    backend = std::make_unique<SupabaseBackendClient>(backendConfig.get(), Engine::Web());
    clock = std::make_unique<LocalClock>(host.Device);
    // The record is loaded, migrated and repaired before anything below reads its settings or is
    // built on it.
    save = SaveMigrationService::Migrate(saveRepository->Load(), economyConfig.get());
    RepairEquipment();

    CreateAnalytics();
    CreateHaptics();
    CreateAudio();
    CreateMonetizationServices();
    CreateLifecycleHooks();
    CreateProgressionServices();
    ForwardProgressToAnalytics();
    CreateWallet();
    // Gives the game scene something to play even if no screen prepares a run first.
    PrepareClassicRun();

    // Has to be set before Persist, which otherwise returns without writing the migrated and
    // repaired record.
    initialized = true;
    Persist();
    // Not waited for, so a slow wallet does not hold up the start.
    InitializeWallet().Forget();
}

void AppBootstrapper::RepairEquipment()
{
    // CurrentTheme falls back when the saved id is unknown, so a differing id means the theme is
    // gone. A theme that exists but is not unlocked is replaced too.
    if (CurrentTheme().Id != save.EquippedThemeId || !ContainsId(save.UnlockedThemeIds, save.EquippedThemeId)) {
        save.EquippedThemeId = ThemeCatalogSO::DefaultId;
        // The last usable id wins: the catalog's default beats the default theme asset, which
        // beats the built-in id.
        for (const auto* better : {defaultTheme.get(), themeCatalog->Default()}) {
            if (better && !better->Id.empty())
                save.EquippedThemeId = better->Id;
        }
    }

    // This may already be the fallback set. If the saved id is unknown, the default set comes back
    // and may well count as owned, so the ids are compared as well before the saved one is kept.
    const auto* set = CurrentCreatureSkin();
    const bool owned = set && (set->UnlockedByDefault() || ContainsId(save.UnlockedCreatureSkinIds, set->Id));
    if (!owned || set->Id != save.EquippedCreatureSkinId) {
        const auto* fallback = creatureSkinCatalog->Default();
        save.EquippedCreatureSkinId = fallback ? fallback->Id : CreatureSkinCatalogSO::DefaultId;
    }
}

void AppBootstrapper::CreateAnalytics()
{
    // Built before the ad service, which takes a reference to it.
    analytics =
        std::make_unique<GameAnalyticsService>(events, *Engine::GetHost().Sdks->Analytics, Engine::Preferences());
    analytics->Initialize();
}

void AppBootstrapper::CreateHaptics()
{
    haptics = std::make_unique<AndroidHapticsService>(*Engine::GetHost().Sdks->Java, Engine::Device());
    haptics->SetEnabled(save.Settings.HapticsEnabled);
}

void AppBootstrapper::CreateAudio()
{
    // A component of this object, which owns it; the pointer only refers to it. It lives across
    // scenes along with the object.
    audio = &Object().GetOrAddComponent<AudioService>();
    audio->SetEnabled(save.Settings.SoundEnabled);
}

void AppBootstrapper::CreateMonetizationServices()
{
    const PlatformSdks& sdks = *Engine::GetHost().Sdks;
    if (monetizationConfig->HasAdMobConfiguration())
        privacyConsent = std::make_unique<GoogleUmpPrivacyConsentService>(*monetizationConfig, *sdks.Java);
    else
        privacyConsent = std::make_unique<UnavailablePrivacyConsentService>();

    if (monetizationConfig->HasLevelPlayConfiguration()) {
        auto mediated = std::make_unique<LevelPlayRewardedAdService>(*monetizationConfig, *analytics, *sdks.Ads);
        // Taken before the move, which hands over ownership but leaves the service at the same
        // address. It stays null without an ad configuration, and later code tests it to learn
        // whether there are ads to start.
        mediatedAds = mediated.get();
        rewardedAds = std::move(mediated);
    } else {
        rewardedAds = std::make_unique<UnavailableRewardedAdService>();
    }
}

void AppBootstrapper::CreateLifecycleHooks()
{
    lifecycle = &Object().GetOrAddComponent<AndroidLifecycleHandler>();
    listening += lifecycle->PauseChanged.Subscribe([this](bool paused) { OnPauseChanged(paused); });
    // Quitting saves in the same way as pausing.
    listening += lifecycle->QuitRequested.Subscribe([this] { PersistAtPause(); });
}

void AppBootstrapper::CreateProgressionServices()
{
    const PersistCallback persist = [this] { Persist(); };
    // Comes first because missions, achievements, the daily challenge and login rewards all take a
    // reference to it.
    rewards = std::make_unique<RewardService>(save, *economyConfig, persist);
    currency = std::make_unique<CurrencyService>(save, *economyConfig, persist);
    collection = std::make_unique<CollectionService>(save, events, persist);
    profile = std::make_unique<PlayerProfileService>(save, *pieceCatalog, persist);
    runHistory = std::make_unique<RunHistoryService>(save, events, *clock, persist);
    missions = std::make_unique<MissionService>(*missionCatalog, events, *rewards);
    achievements = std::make_unique<AchievementService>(save, events, *rewards, persist);
    daily = std::make_unique<DailyChallengeService>(save, *clock, *economyConfig, events, *rewards, persist);
    loginRewards = std::make_unique<LoginRewardService>(save, *clock, *economyConfig, *rewards);
    creatureSkinUnlocks = std::make_unique<CreatureSkinUnlockService>(save, creatureSkinCatalog.get(), persist);
}

void AppBootstrapper::ForwardProgressToAnalytics()
{
    // Binds a tracking method to the analytics service, so the event's arguments pass straight on
    // to it. The raw pointer stays good because `analytics` is declared before `listening` and so
    // is destroyed after it.
    const auto to = [this](auto track) { return std::bind_front(track, analytics.get()); };
    listening += collection->PieceDiscovered.Subscribe(to(&IAnalyticsService::TrackCreatureDiscovered));
    listening += achievements->AchievementClaimed.Subscribe(to(&IAnalyticsService::TrackGoalClaimed));
    listening += daily->Completed.Subscribe(to(&IAnalyticsService::TrackDailyCompleted));
    listening += daily->Claimed.Subscribe(to(&IAnalyticsService::TrackDailyClaimed));
}

void AppBootstrapper::CreateWallet()
{
    const Host& host = Engine::GetHost();
    const PlatformSdks& sdks = *host.Sdks;
    wallet = std::make_unique<WalletSyncService>(
        save, *pieceCatalog, *profile, *runHistory, events, *backend,
        WalletAdapterFactory::Create(*sdks.Solana, sdks.Hosts.AppIdentityUri),
        std::make_unique<SolanaWalletIdentityResolver>(*sdks.Solana, Engine::Web(), sdks.Hosts), [this] { Persist(); },
        host.ApplicationVersion, [] { return Engine::Device().UtcNow(); });
    // Read before subscribing, so that a wallet already linked at launch is not reported as a new
    // connection.
    walletWasLinked = wallet->IsLinked();
    listening += wallet->Changed.Subscribe([this] { OnWalletChangedForAnalytics(); });
}

Task<> AppBootstrapper::InitializeWallet()
{
    try {
        co_await wallet->InitializeAsync();
    } catch (const std::exception& failure) {
        // Nobody awaits this task, so a failure is logged here and the game goes on.
        Log::Warning(std::string("Wallet session initialization failed: ") + failure.what());
    }
}

void AppBootstrapper::OnWalletChangedForAnalytics()
{
    const bool linked = wallet->IsLinked();
    // Reports only the step from unlinked to linked. Changes seen as unlinked, linked, linked,
    // unlinked, linked give two reports.
    if (linked && !walletWasLinked)
        analytics->TrackWalletConnected();
    walletWasLinked = linked;
}

Routine AppBootstrapper::RunStartup()
{
    co_yield Wait::NextFrame();
    // Another scene was opened directly, so there is no intro or loading screen to show and only
    // monetization is left to start.
    if (Engine::Scenes().ActiveSceneName() != SceneNames::Bootstrap) {
        BeginMonetization();
        co_return;
    }

    // The screens ask for this art only as they open, too late to have it decoded for their first frame.
    for (const char* folder : {"Vesperloom/UI", "Art/Containers"})
        Engine::Resources().LoadAhead(folder);
    KeepChosenArt();

    // ShowLoadingScreen runs by one way or the other: the intro calls it when done, and a false
    // result means that the callback will not come.
    if (!BootIntroController::TryPlay(Object(), [this] { ShowLoadingScreen(); }))
        ShowLoadingScreen();
}

/// Decodes ahead the art of the world and the creatures in use, and the previews that offer the others. The art of the
/// others waits on disk until the player chooses it, and what was in use before is let go.
void AppBootstrapper::KeepChosenArt() const
{
    std::vector<SpriteRef> chosen;
    for (const auto& world : themeCatalog->Themes()) {
        if (world)
            chosen.push_back(world->Preview);
    }
    for (const auto& creatures : creatureSkinCatalog->Sets()) {
        if (creatures)
            chosen.push_back(creatures->Preview);
    }
    const ThemeDefinitionSO& current = CurrentTheme();
    chosen.insert(chosen.end(),
                  {current.HomeBackground, current.GameplayEnvironment, current.RemoveIcon, current.RerollIcon});
    for (const PieceDefinition& piece : pieceCatalog->Pieces())
        chosen.push_back(ResolveCreatureBody(piece));

    // Lists the art of every world and set, the equipped ones included; the check below spares
    // what is in use.
    std::vector<SpriteRef> unchosen;
    for (const auto& world : themeCatalog->Themes()) {
        if (world)
            unchosen.insert(unchosen.end(),
                            {world->HomeBackground, world->GameplayEnvironment, world->RemoveIcon, world->RerollIcon});
    }
    for (const auto& creatures : creatureSkinCatalog->Sets()) {
        for (const CreatureSkinEntry& entry : creatures ? creatures->Entries() : std::span<const CreatureSkinEntry>{})
            unchosen.push_back(entry.BodySprite);
    }

    ResourceStore& resources = Engine::Resources();
    // Compares textures, not sprites, because several sprites can share one texture and releasing
    // any of them could take it from the rest. The art passed in must not be empty.
    const auto inUse = [&](const SpriteRef& art) {
        return std::ranges::any_of(
            chosen, [&](const SpriteRef& kept) { return kept && &kept->GetTexture() == &art->GetTexture(); });
    };
    // Releasing comes before loading, so that the old and the new art need not be held together.
    for (const SpriteRef& art : unchosen) {
        if (art && !inUse(art))
            resources.Release(art);
    }
    for (const SpriteRef& art : chosen)
        resources.LoadAhead(art);
}

void AppBootstrapper::ShowLoadingScreen()
{
    const bool loading = BootLoadingController::TryLoadScene(Object(), SceneNames::Home);
    // The routine belongs to this object, which is kept across scenes, so it carries on after the
    // home scene replaces this one.
    StartRoutine(BeginMonetizationAfterLoadingFrame());
    if (!loading)
        Engine::Scenes().Load(SceneNames::Home);
}

Routine AppBootstrapper::BeginMonetizationAfterLoadingFrame()
{
    // Leaves the loading screen a frame to appear before consent and ads begin.
    co_yield Wait::NextFrame();
    BeginMonetization();
}

void AppBootstrapper::BeginMonetization()
{
    // The exchange returns the old value, so the first call starts the work and later ones do
    // nothing.
    if (!std::exchange(monetizationInitializationStarted, true))
        InitializeMonetizationAsync().Forget();
}

Task<> AppBootstrapper::InitializeMonetizationAsync()
{
    try {
        CancellationSource timeout;
        timeout.CancelAfter(ConsentTimeoutSeconds);
        co_await privacyConsent->RefreshAsync(timeout.Token());
        // Consent is refreshed even when there is no ad service to start afterwards.
        if (!mediatedAds)
            co_return;
        if (privacyConsent->CanRequestAds()) {
            mediatedAds->InitializeAfterConsent();
            co_return;
        }
        Log::Warning("Rewarded ads unavailable: UMP did not authorize ad requests.");
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Monetization remains unavailable: ") + failure.what());
    }
    // Reached when consent is refused or a step throws, to tell the ad service that its start is
    // not coming.
    if (mediatedAds)
        mediatedAds->MarkUnavailableBeforeInitialization();
}

void AppBootstrapper::OnPauseChanged(bool paused)
{
    // Coming back from a pause writes nothing.
    if (paused)
        PersistAtPause();
}

void AppBootstrapper::PersistAtPause()
{
    if (initialized)
        saveRepository->SaveAtPause(save);
}

float AppBootstrapper::ResolveGoldenChance() const
{
    // All or nothing: 0 awakenings give 0, while 1 and 50 both give 0.018.
    return save.Lifetime.TotalAwakenings >= 1 ? GoldenChanceOnceAwakened : 0;
}

} // namespace Vesperloom
