/*
 * Builds the home screen in code and ties it to the app's services. Awake creates the header, the
 * logo, the buttons, one popup, a toast and the reward presenter, then the modals, and finally
 * subscribes to the services and fills in the first values. All the modals share the single popup:
 * ShowModal resets it and sets the title, the modal then builds its widgets into the content and
 * applies the template. The play buttons prepare a run in the app and then load the game scene.
 */
#include "Presentation/Home/HomeSceneContext.h"

#include "Base/Strings.h"
#include "Core/SceneNames.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/AudioService.h"
#include "Meta/AchievementService.h"
#include "Meta/CurrencyService.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/LoginRewardService.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/RewardService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/AlbumModal.h"
#include "Presentation/Home/AtelierModal.h"
#include "Presentation/Home/DailyChallengeModal.h"
#include "Presentation/Home/GoalsModal.h"
#include "Presentation/Home/HomeSettingsModal.h"
#include "Presentation/Home/HomeToast.h"
#include "Presentation/Home/LeaderboardModal.h"
#include "Presentation/Home/LoginRewardsModal.h"
#include "Presentation/Home/ModalCleanupRelay.h"
#include "Presentation/Home/ProfileModal.h"
#include "Presentation/Home/RewardPresentationController.h"
#include "Presentation/Home/ShopModal.h"
#include "Presentation/Toolkit/AndroidSafeAreaFitter.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"
#include "Presentation/Toolkit/Popup.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

namespace {

using GameUiSkin::WarmBrown;

void BuildBackground(RectTransform& root, const ThemeDefinitionSO& theme)
{
    // Without artwork the picture is empty and the tint alone fills the screen with the theme's
    // top colour. With artwork the tint only colours the picture.
    UiFactory::Image("Background", root, Stretch,
                     {.Picture = theme.HomeBackground,
                      .Tint = theme.HomeBackground ? theme.HomeArtworkTint : theme.BackgroundTop,
                      .RaycastTarget = false});
}

void BuildLogo(RectTransform& safeArea)
{
    auto& hero = UiFactory::Rect("Hero", safeArea, {{0.03f, 0.455f}, {0.97f, 0.91f}});
    auto& banner = PremiumUiFactory::TitleBanner("LogoBanner", hero, {{0.14f, 0.735f}, {0.86f, 0.955f}});
    PremiumUiFactory::Label("Title", banner, "VESPERLOOM", {{0.13f, 0.24f}, {0.87f, 0.92f}},
                            {.Size = 65,
                             .Bold = true,
                             .Outline = PremiumUiFactory::Outline(WarmBrown, 2.5f),
                             .Shadow = {0.3f, 0.12f, 0.06f, 0.55f}});
    PremiumUiFactory::Label("Subtitle", hero, "DROP • MERGE • EVOLVE", {{0, 0.645f}, {1, 0.715f}},
                            {.Size = 34, .Tint = WarmBrown, .Bold = true});
    PremiumUiMotion::Of(hero).PlayEntrance(28, 0.42f, 0.04f);
}

/// A square button with its caption on a plate below it.
RectTransform& CaptionedButton(const std::string& name, RectTransform& parent, std::string_view caption,
                               PremiumIconKind icon, Vec2 anchor, const Anchors& captionPlace,
                               std::function<void()> onClick)
{
    auto& button = PremiumUiFactory::IconButton(name, parent, icon, {anchor, Square(144)}, std::move(onClick));
    // The plate is a child of the button, so the caption moves with it, and it is named after it:
    // "Daily" gets "DailyLabel".
    auto& plate = PremiumUiFactory::CounterBadge(name + "Label", button, Pin{{0.5f, 0}, {208, 86}, {0, -39}});
    PremiumUiFactory::Label("Label", plate, caption, captionPlace, {.Size = 31, .Tint = WarmBrown, .Bold = true});
    return button;
}

// Returns the object rather than the picture, because RefreshHeader only switches it on and off,
// together with the mark inside it.
GameObject& NotificationBadge(RectTransform& button)
{
    auto& badge = UiFactory::Picture("Notification", button, Pin{{0.8f, 0.8f}, Square(48)}, GameUiSkin::CloseButton());
    UiFactory::Picture("Mark", badge, Pin{{0.5f, 0.52f}, Square(48)}, GameUiSkin::NotificationMark());
    return badge.Object();
}

} // namespace

/// They last as long as the screen, open or not.
struct HomeSceneContext::Modals {
    // This has to stay the first member. The initialisers below read it, and members are
    // initialised in the order in which they are declared.
    HomeSceneContext& Home;
    ProfileModal Profile{Home};
    DailyChallengeModal DailyChallenge{Home};
    LoginRewardsModal LoginRewards{Home};
    AtelierModal Atelier{Home};
    AlbumModal Album{Home};
    GoalsModal Goals{Home};
    ShopModal Shop{Home};
    LeaderboardModal Leaderboard{Home};
};

HomeSceneContext::HomeSceneContext(bool withoutTemplates) : suppressEditableTemplates(withoutTemplates) {}

// Defined here because the owning pointer can delete Modals only where that type is complete.
HomeSceneContext::~HomeSceneContext() = default;

// The order matters: the refreshes and the event handlers write into widgets that Build creates,
// so they come after it. The buttons are built before the modals exist, which works because their
// handlers look the modals up only when pressed.
void HomeSceneContext::Awake()
{
    app = &AppBootstrapper::EnsureRuntime();
    // Without an initialised app nothing is built. The component is switched off, since Update
    // would otherwise ask a popup that was never created.
    if (!app->IsInitialized()) {
        SetEnabled(false);
        return;
    }

    Build(UiFactory::EnsureCanvas(Engine::Scenes().Root().FindOrCreate("ScreenCanvas")));
    modals = std::make_unique<Modals>(*this);
    Listen();
    RefreshHeader();
    RefreshProfileHeader();
}

// The back button closes an open modal. With none open, it is left alone here.
void HomeSceneContext::Update()
{
    if (IsModalOpen() && Engine::Input().BackPressedThisFrame())
        CloseModal();
}

void HomeSceneContext::Build(RectTransform& canvas)
{
    // A canvas kept from an earlier screen still holds what that one built.
    if (GameObject* earlier = canvas.Object().Find("GeneratedHome")) {
        // The old tree gives up its name first, so that a search for "GeneratedHome" finds the new
        // one even while the old one still exists.
        earlier->SetName("ReplacedHome");
        earlier->Destroy();
    }
    auto& root = UiFactory::Rect("GeneratedHome", canvas);
    BuildBackground(root, app->CurrentTheme());

    auto& safeArea = UiFactory::Rect("AndroidSafeArea", root);
    safeArea.Object().AddComponent<AndroidSafeAreaFitter>();
    BuildHeader(safeArea);
    BuildLogo(safeArea);
    BuildPlayButtons(safeArea);
    BuildFeatureButtons(safeArea);

    // The popup, the toast and the presenter are attached to the root rather than to the safe
    // area, so they can cover the whole screen.
    BuildModal(root);
    toast = &HomeToast::Build(root);
    rewardPresenter = &Object().AddComponent<RewardPresentationController>(*app, root);
    // Applied last, when the whole tree that the template is matched against has been built.
    ApplyEditableTemplate(root, "Home/Main");
}

void HomeSceneContext::BuildHeader(RectTransform& safeArea)
{
    using enum PremiumIconKind;
    constexpr Vec2 topLeft{0, 1};

    // The icon named here only holds the place: the next statement replaces it with the portrait
    // of the player's avatar.
    auto& profile = PremiumUiFactory::IconButton("Profile", safeArea, Collection, {topLeft, Square(122), {80, -84}},
                                                 [this] { ShowProfile(); });
    profileAvatar = &CreaturePortrait::Replace(PremiumUiFactory::IconOf(profile), 78);
    profileAvatar->Object().SetName("ProfileAvatar");
    PremiumUiMotion::Of(profile).PlayEntrance(18, 0.28f, 0.04f);

    PremiumUiFactory::IconButton("Settings", safeArea, Settings, {topLeft, Square(92), {190, -84}},
                                 [this] { ShowSettings(); });
    PremiumUiFactory::IconButton("Leaderboard", safeArea, Goals, {topLeft, Square(92), {300, -84}},
                                 [this] { ShowRunHistory(); });

    // Both anchors sit in the top right corner, so the offsets alone give the size: -365 to -45 is
    // 320 wide, and -146 to -26 is 120 high.
    auto& pill = PremiumUiFactory::CounterBadge("CoinPill", safeArea, {{1, 1}, {1, 1}, {-365, -146}, {-45, -26}});
    PremiumUiFactory::Icon("CoinIcon", pill, Coin, Pin{{0, 0.5f}, Square(68), {76, 8}});
    // Kept because coin rewards are presented toward the pill, both from CelebrateClaim and from
    // the goals list. The "0" in the text lasts only until the first RefreshHeader.
    coinTarget = &pill.Rect();
    coinText = &PremiumUiFactory::Label("Coins", pill, "0", {{0.3f, 0.24f}, {0.95f, 0.88f}},
                                        {.Size = 48,
                                         .Tint = WarmBrown,
                                         .Bold = true,
                                         .Outline = PremiumUiFactory::Outline({1, 0.88f, 0.46f, 0.86f}, 1.4f),
                                         .Shadow = {0.35f, 0.16f, 0.04f, 0.34f}});
}

void HomeSceneContext::BuildPlayButtons(RectTransform& safeArea)
{
    // The accents come from the current theme as the screen is built, so a change of theme shows
    // on these buttons only after a rebuild.
    const ThemeDefinitionSO& theme = app->CurrentTheme();

    auto& play =
        PremiumUiFactory::Button("Play", safeArea, "PLAY", {{0.14f, 0.055f}, {0.86f, 0.155f}}, [this] { Play(); },
                                 {.Accent = theme.Primary, .Primary = true, .FontSize = 64});
    PremiumUiMotion::Of(play).PlayEntrance(28, 0.34f, 0.13f);

    // Starts at 0.165 of the height, just above the play button, which ends at 0.155.
    auto& trial = PremiumUiFactory::Button("DropLimit", safeArea, "CRYSTAL TRIAL", {{0.24f, 0.165f}, {0.76f, 0.225f}},
                                           [this] { PlayDropLimit(); },
                                           {.Accent = theme.Secondary,
                                            .Primary = true,
                                            .FontSize = 27,
                                            .Shape = PremiumButtonShape::Wide,
                                            .Role = PremiumButtonRole::Secondary});
    PremiumUiMotion::Of(trial).PlayEntrance(18, 0.3f, 0.19f);
}

// Places six buttons in two columns of three, with the rows 0.155 of the height apart. The left
// column holds rewards, daily and goals from the top down, the right one the shop, the atelier and
// the album.
void HomeSceneContext::BuildFeatureButtons(RectTransform& safeArea)
{
    using enum PremiumIconKind;
    constexpr float left = 0.125f, right = 0.875f;
    constexpr float top = 0.72f, middle = 0.565f, bottom = 0.41f;
    const Anchors feature = Stretched({14, 9}, {-14, 5}), wider = Stretched({10, 9}, {-10, 6});

    // The badges of the three buttons that can have something to claim are kept, so that
    // RefreshHeader can show or hide them.
    dailyNotification = &NotificationBadge(
        CaptionedButton("Daily", safeArea, "DAILY", Daily, {left, middle}, feature, [this] { ShowDailyChallenge(); }));
    loginNotification = &NotificationBadge(
        CaptionedButton("LoginReward", safeArea, "REWARD", Gift, {left, top}, feature, [this] { ShowLoginRewards(); }));
    CaptionedButton("Atelier", safeArea, "ATELIER", Collection, {right, middle}, feature,
                    [this] { ShowArcaneAtelier(); });

    // These three buttons use the same fractions as the ones above, so this parent has to fill the
    // safe area for the rows to line up.
    auto& navigation = UiFactory::Rect("Navigation", safeArea);
    CaptionedButton("Collection", navigation, "ALBUM", Collection, {right, bottom}, wider,
                    [this] { ShowCollection(); });
    goalsNotification = &NotificationBadge(
        CaptionedButton("Goals", navigation, "GOALS", Goals, {left, bottom}, wider, [this] { ShowGoals(); }));
    // Kept as the place that CelebrateClaim sends a reward to when it is neither coins nor a
    // theme.
    shopTarget = &CaptionedButton("Shop", navigation, "SHOP", Shop, {right, top}, wider, [this] { ShowShop(); });
}

// Builds the one popup that the modals take turns in. The title given here is only a start value,
// as ShowModal sets the real one at each opening.
void HomeSceneContext::BuildModal(RectTransform& root)
{
    modal = &Popup::Build("Modal", root,
                          {.Dim = {0.1f, 0.12f, 0.18f, 0.68f},
                           .PanelName = "ModalPanel",
                           .Panel = {{0.055f, 0.075f}, {0.945f, 0.925f}},
                           .BannerName = "HeaderBanner",
                           .Banner = {{0.12f, 0.89f}, {0.88f, 1}},
                           .Title = "COLLECTION",
                           .TitleSize = 44,
                           .OnClose = [this] { CloseModal(); },
                           .ClosePlace = {{1, 1}, Square(100), {-48, -38}}});
    // Holds the cleanup of whatever modal is showing. ShowModal, HideModal and SetModalCleanup all
    // look it up on this object, so it must be there before any of them runs.
    modal->Object().AddComponent<ModalCleanupRelay>();
    modalContent = &UiFactory::Rect("Content", modal->Panel(), {{0.085f, 0.07f}, {0.915f, 0.84f}});
}

// The handlers capture this screen, so their subscriptions are collected in one member instead of
// being dropped at once.
void HomeSceneContext::Listen()
{
    for (Event<>* changed : {&app->Currency().Changed, &app->Rewards().Changed, &app->Daily().Completed,
                             &app->Achievements().ProgressChanged})
        listening += changed->Subscribe([this] { RefreshHeader(); });
    listening += app->Profile().Changed.Subscribe([this] { RefreshProfileHeader(); });
}

// Reads everything anew instead of taking what changed, so one handler serves all four events, and
// calling it more often than needed does no harm.
void HomeSceneContext::RefreshHeader()
{
    coinText->SetText(FormatN0(app->Currency().Coins()));
    dailyNotification->SetActive(app->Daily().CanClaim());
    loginNotification->SetActive(app->LoginRewards().CanClaim());
    goalsNotification->SetActive(app->Achievements().HasClaimableRewards());
}

void HomeSceneContext::RefreshProfileHeader()
{
    // If the profile has no avatar definition, the portrait stays as it was.
    if (const PieceDefinition* avatar = app->Profile().GetAvatarDefinition())
        profileAvatar->Show(*avatar, {.FaceName = "HeaderFace"});
}

RectTransform& HomeSceneContext::ProfileAvatarRoot() const
{
    return *profileAvatar;
}

// Opens the popup empty under the given title. Callers build their widgets into ModalContent
// afterwards and then call ApplyModalTemplate again, as the call made here can only reach the bare
// panel.
void HomeSceneContext::ShowModal(std::string_view title)
{
    app->Audio().PlayUi();
    // One modal may open straight over another without a close between them, so the earlier one's
    // cleanup is run here, before its widgets are destroyed.
    modal->Object().GetComponent<ModalCleanupRelay>()->Dispose();
    ClearModalContent();
    modal->Title().SetText(title);
    modal->Show(44, 0.3f);
    // The toast is brought in front of the popup, so that messages such as a refused claim can be
    // read while a modal is open.
    PremiumUiFactory::MoveToFront(*toast);
    ApplyModalTemplate();
}

// The player's way of closing, with a sound. HideModal does the same in silence, for when the
// popup makes way for a reward.
void HomeSceneContext::CloseModal()
{
    app->Audio().PlayUi();
    HideModal();
}

void HomeSceneContext::HideModal()
{
    modal->Object().GetComponent<ModalCleanupRelay>()->Dispose();
    modal->Hide();
}

bool HomeSceneContext::IsModalOpen() const
{
    return modal->IsOpen();
}

// HideModal does not reset the title, so a matching title alone does not mean that the modal is
// showing. Both conditions are needed.
bool HomeSceneContext::IsModalOpen(std::string_view title) const
{
    return IsModalOpen() && modal->Title().Text() == title;
}

RectTransform& HomeSceneContext::ModalPanel() const
{
    return modal->Panel();
}

// The content rectangle itself stays, but pointers and references to anything built inside it are
// invalid after this call.
void HomeSceneContext::ClearModalContent()
{
    modalContent->DestroyChildren();
}

// Has to be called after ShowModal, which disposes of the cleanup held at that moment. One set
// earlier would not last into the new modal.
void HomeSceneContext::SetModalCleanup(std::function<void()> cleanup)
{
    modal->Object().GetComponent<ModalCleanupRelay>()->Set(std::move(cleanup));
}

void HomeSceneContext::ApplyModalTemplate()
{
    // The key is found through the title on the popup, which is why ShowModal sets the title
    // before it calls this.
    ApplyEditableTemplate(modal->Panel(), TemplateKeyForModal(modal->Title().Text()));
}

// Titles are compared exactly against the table. The atelier is handled apart, because its title
// is the same on both tabs while only the worlds tab has a template of its own.
std::string_view HomeSceneContext::TemplateKeyForModal(std::string_view title) const
{
    static constexpr struct {
        std::string_view Title, Key;
    } Templates[] = {
        {ModalTitles::DailyChallenge, "Home/DailyChallenge"},
        {ModalTitles::LoginRewards, "Home/LoginRewards"},
        {ModalTitles::Profile, "Home/Profile"},
        {ModalTitles::ProfileEditor, "Home/ProfileEditorAvatar"},
        {ModalTitles::Album, "Home/Collection"},
        {ModalTitles::Goals, "Home/Goals"},
        {ModalTitles::Shop, "Home/Shop"},
        {ModalTitles::Settings, "Home/Settings"},
    };
    for (const auto& entry : Templates) {
        if (entry.Title == title)
            return entry.Key;
    }
    return title == ModalTitles::Atelier && modals->Atelier.Tab() == AtelierTab::Worlds ? "Home/Themes" : "";
}

// The single place where templates are applied to this screen, so the flag from the constructor
// turns off those of the main view and of the modals alike.
void HomeSceneContext::ApplyEditableTemplate(RectTransform& target, std::string_view key) const
{
    if (!suppressEditableTemplates)
        EditableUiTemplateBinding::Apply(target, key);
}

void HomeSceneContext::ShowToast(std::string_view message)
{
    toast->Show(message);
}

// Presents a claimed reward on the home screen and then returns to the modal through the reopen
// callback. A theme goes to the avatar, coins go to the coin pill, and anything else goes to the
// shop button.
void HomeSceneContext::CelebrateClaim(const RewardGrant& granted, int previousCoins, std::function<void()> reopen)
{
    RectTransform* target = granted.Type == RewardType::Theme ? &ProfileAvatarRoot() : shopTarget;
    // Stays empty unless coins were granted. The claim must already have been paid out, since the
    // end value is the current balance: a previous 120 and a current 170 roll from 120 to 170.
    RollingCounter counter;
    if (granted.Type == RewardType::Coins) {
        target = coinTarget;
        counter = {coinText, previousCoins, app->Currency().Coins()};
    }

    // The targets lie on the screen behind the popup, so the popup has to be hidden before the
    // presentation starts.
    HideModal();
    rewardPresenter->Show(granted, *target, counter, [this, reopen = std::move(reopen)] {
        // The header is brought up to date first, so coins and badges are right by the time the
        // modal covers the screen again.
        RefreshHeader();
        reopen();
    });
}

// This and the two functions below differ only in the kind of run they prepare. The preparation
// must come before the scene is loaded, because StartPreparedRun passes nothing on itself.
void HomeSceneContext::Play()
{
    app->Audio().PlayUi();
    app->PrepareClassicRun();
    StartPreparedRun();
}

void HomeSceneContext::PlayDaily()
{
    app->Audio().PlayUi();
    app->PrepareDailyRun();
    StartPreparedRun();
}

void HomeSceneContext::PlayDropLimit()
{
    app->Audio().PlayUi();
    app->PrepareDropLimitRun();
    StartPreparedRun();
}

void HomeSceneContext::StartPreparedRun()
{
    Engine::Scenes().Load(SceneNames::Game);
}

void HomeSceneContext::ShowProfile()
{
    modals->Profile.ShowProfile();
}

void HomeSceneContext::ShowRunHistory()
{
    modals->Leaderboard.Show();
}

void HomeSceneContext::ShowCollection()
{
    modals->Album.Show();
}

void HomeSceneContext::ShowGoals()
{
    modals->Goals.Show();
}

void HomeSceneContext::ShowShop()
{
    modals->Shop.Show();
}

void HomeSceneContext::ShowSettings()
{
    // Settings have no object in Modals: this is a static call that gets the screen as its
    // argument.
    HomeSettingsModal::Show(*this);
}

void HomeSceneContext::ShowDailyChallenge()
{
    modals->DailyChallenge.Show();
}

void HomeSceneContext::ShowLoginRewards()
{
    modals->LoginRewards.Show();
}

// Which tab is open matters to TemplateKeyForModal, which asks this same modal for it.
void HomeSceneContext::ShowArcaneAtelier()
{
    modals->Atelier.Show();
}

} // namespace Vesperloom
