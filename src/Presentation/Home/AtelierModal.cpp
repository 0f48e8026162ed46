/*
 * Lets the player choose a world or a creature set from two tabs of one modal. Each change of tab
 * or state clears the content and builds it anew, so the cards show the save, the unlocks and the
 * ad availability as they are at that moment. ActionFor turns that state into a button's label,
 * role and click. Equipping saves the choice and reloads the home scene, while a locked set may be
 * earned by watching ads, with a flag that holds back further views until the current one ends.
 */
#include "Presentation/Home/AtelierModal.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"
#include "Core/SceneNames.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/LayoutRules.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Infrastructure/AudioService.h"
#include "Meta/CreatureSkinUnlockService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Home/RewardPresentationController.h"
#include "Presentation/Home/WatchAd.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr RewardedPlacement Placement = RewardedPlacement::CreatureSkinUnlock;
// Worlds beyond this number in the catalogue get no card.
constexpr std::size_t WorldsShown = 2;
constexpr float SetCardHeight = 365;
// Stands in for the frame's proportions when there is no frame sprite.
constexpr float FallbackCardAspect = 2.25f;

// Width over height, so 900 by 400 gives 2.25. The height must not be zero.
float AspectOf(const Sprite& sprite)
{
    return sprite.PixelSize().X / sprite.PixelSize().Y;
}

// The veil's name is only a view, so its text has to last until the card is built.
struct PreviewLook {
    SpriteRef Picture;
    Color Tint = White;
    /// Without a name there is no veil.
    std::string_view VeilName;
    Color Veil;
};

// Layers a card from the bottom up: a picture clipped by a mask, an optional veil on the picture,
// then the frame over both. The slot sets the space, and the card is fitted into it at the frame's
// aspect. The card is returned so that the caller can add the name and the button.
RectTransform& BuildWidePreviewCard(std::string_view name, RectTransform& slot, const PreviewLook& look)
{
    const SpriteRef frame = GameUiSkin::WorldPreviewFrameWide();
    auto& card = UiFactory::Rect(name, slot);
    card.Object().AddComponent<AspectFitter>(frame ? AspectOf(*frame) : FallbackCardAspect);

    auto& mask = UiFactory::Rect("PreviewMask", card, {{0.028f, 0.15f}, {0.972f, 0.85f}});
    // Needed because the picture reaches past the mask on purpose, through both its scale and its
    // aspect.
    mask.ClipsChildren = true;
    auto& preview = UiFactory::Image("Preview", mask, Stretch,
                                     {.Picture = look.Picture, .Tint = look.Tint, .RaycastTarget = false});
    // 1.5% larger than the mask, so that no gap shows along the edges.
    preview.Object().SetLocalScale(Square(1.015f));
    // The picture covers the whole mask without being distorted, and the surplus is clipped.
    // Without a picture there is no aspect to keep, and the plain tint fills the mask.
    if (look.Picture)
        preview.Object().AddComponent<AspectFitter>(AspectOf(*look.Picture), AspectFitter::Mode::EnvelopeParent);
    // The veil is a child of the picture and so shares its size and scale.
    if (!look.VeilName.empty()) {
        UiFactory::Image(look.VeilName, preview, Stretch,
                         {.Picture = RuntimeSpriteLibrary::RoundedRect(),
                          .Tint = look.Veil,
                          .Type = ImageType::Sliced,
                          .RaycastTarget = false});
    }

    if (frame)
        UiFactory::Picture("PreviewFrame", card, Stretch, frame);
    return card;
}

void BuildCardName(RectTransform& card, std::string_view displayName, Vec2 topRight, float size)
{
    PremiumUiFactory::Label("Name", card, ToUpper(displayName), {{0.065f, 0.19f}, topRight},
                            {.Size = size,
                             .Alignment = TextAlignment::Left,
                             .Bold = true,
                             .MinSize = 24,
                             .Style = UiTextStyle::ButtonNavyOutline});
}

} // namespace

/// What a card's button says and does. Without an action it is disabled.
struct AtelierModal::CardAction {
    std::string Label;
    PremiumButtonRole Role = PremiumButtonRole::Neutral;
    std::function<void()> OnClick;
    bool Selected = false;

    void Build(std::string_view name, RectTransform& card, const Anchors& place, float fontSize) const
    {
        auto& button = PremiumUiFactory::Button(
            name, card, Label, place, OnClick, {.FontSize = fontSize, .Shape = PremiumButtonShape::Wide, .Role = Role});
        // An empty function compares equal to nullptr. This is how a card without an action gets a
        // button that cannot be pressed.
        button.Interactable = OnClick != nullptr;
        PremiumUiFactory::SetSelected(button, Selected);
    }
};

AtelierModal::AtelierModal(HomeSceneContext& homeScreen) : home(homeScreen)
{
    // Availability can change at any time, so the cards are redrawn to match. Other placements do
    // not matter here, and during a view the redraw is left to WatchCreatureSetUnlock, which does
    // it at the end.
    adAvailability = home.App().RewardedAds().AvailabilityChanged.Subscribe([this](RewardedPlacement placement, auto) {
        if (placement == Placement && !creatureSetAdInProgress)
            RebuildCreatureTabIfOpen();
    });
}

void AtelierModal::Show()
{
    // Opens on the worlds even if the creatures were shown last. The tab has to be set before the
    // content is built from it.
    atelierTab = AtelierTab::Worlds;
    home.ShowModal(ModalTitles::Atelier);
    BuildAtelierContent();
}

void AtelierModal::BuildAtelierContent()
{
    const bool worlds = atelierTab == AtelierTab::Worlds;
    // This method also runs while the modal is open, so the old cards must go first or the new
    // ones would pile up on them.
    home.ClearModalContent();
    BuildAtelierTabButton("WorldsTab", "WORLDS", AtelierTab::Worlds, {{0.035f, 0.895f}, {0.485f, 0.985f}});
    BuildAtelierTabButton("CreaturesTab", "CREATURES", AtelierTab::Creatures, {{0.515f, 0.895f}, {0.965f, 0.985f}});
    ModalUi::Line("ThemeIntro", home.ModalContent(),
                  worlds ? "CHOOSE THE WORLD AROUND YOUR CREATURES" : "CHOOSE THE CREATURES THAT JOIN YOUR RUN",
                  {{0.04f, 0.825f}, {0.96f, 0.885f}}, 25, GameUiSkin::MutedBrown);
    if (worlds)
        BuildAtelierWorldCards();
    else
        BuildAtelierCreatureCards();
    // Comes last, so that the template finds the finished content.
    home.ApplyModalTemplate();
}

void AtelierModal::RebuildCreatureTabIfOpen()
{
    // Callers may arrive late, after an ad or a change in availability. Without this check they
    // would overwrite another modal or the worlds tab.
    if (home.IsModalOpen(ModalTitles::Atelier) && atelierTab == AtelierTab::Creatures)
        BuildAtelierContent();
}

void AtelierModal::BuildAtelierTabButton(std::string_view name, std::string_view label, AtelierTab tab,
                                         const Anchors& place)
{
    // The tab already shown gets no action, so pressing it cannot rebuild the same content.
    CardAction action{.Label = std::string(label), .Role = PremiumButtonRole::Secondary, .Selected = tab == atelierTab};
    if (!action.Selected) {
        action.OnClick = [this, tab] {
            home.App().Audio().PlayUi();
            atelierTab = tab;
            BuildAtelierContent();
        };
    }
    action.Build(name, home.ModalContent(), place, 30);
}

void AtelierModal::BuildAtelierWorldCards()
{
    const AppBootstrapper& app = home.App();
    std::vector<const ThemeDefinitionSO*> worlds;
    for (const auto& world : app.ThemeCatalog().Themes())
        worlds.push_back(world.get());
    // An empty catalogue still gives two cards, from themes resolved by their ids.
    if (worlds.empty())
        worlds = {&app.ResolveTheme(ThemeCatalogSO::DefaultId), &app.ResolveTheme("moonlight")};

    // The smaller number wins, so a catalogue with one world gives one card. The second card sits
    // 0.31 lower, from 0.225 to 0.495.
    for (std::size_t index = 0; index < std::min(worlds.size(), WorldsShown); ++index) {
        const float drop = 0.31f * static_cast<float>(index);
        BuildThemeCard(*worlds[index], {{0.025f, 0.535f - drop}, {0.975f, 0.805f - drop}});
    }
}

void AtelierModal::BuildAtelierCreatureCards()
{
    auto& list = UiFactory::VerticalScroll(
        "CreatureSetsScroll", home.ModalContent(), {{0.02f, 0.025f}, {0.98f, 0.81f}},
        {.Spacing = 26, .Padding = {.Left = 10, .Top = 10, .Right = 10, .Bottom = 18}, .WheelStep = 55});
    // The scroll is created under a single name, so its inner objects are named here: the list
    // that holds the rows, and its parent, which clips them.
    list.Object().SetName("CreatureSetsContent");
    list.Parent()->Object().SetName("CreatureSetsViewport");
    // The list scrolls, so unlike the worlds, the sets need no limit.
    for (const auto& set : home.App().CreatureSkinCatalog().Sets())
        BuildCreatureSetCard(*set, list);
}

void AtelierModal::BuildThemeCard(const ThemeDefinitionSO& world, const Anchors& place)
{
    const std::string name = "Theme_" + world.Id;
    // The veil depends on how a world is unlocked and not on whether it is owned: a world that is
    // not a default one keeps the stronger veil after it has been unlocked.
    const float veilAlpha = world.UnlockType == ThemeUnlockType::Default ? 0.04f : 0.22f;
    auto& card = BuildWidePreviewCard(name, UiFactory::Rect(name + "LayoutSlot", home.ModalContent(), place),
                                      {.Picture = world.Preview,
                                       .Tint = world.Preview ? world.HomeArtworkTint : world.BackgroundTop,
                                       .VeilName = "Veil",
                                       .Veil = world.BackgroundTop.WithAlpha(veilAlpha)});
    BuildCardName(card, world.DisplayName, {0.58f, 0.36f}, 34);

    // Only chooses the text size: an owned world has a short label such as USE, a locked one a
    // longer label such as DAY 7 REWARD.
    const bool owned = ContainsId(home.App().Save().UnlockedThemeIds, world.Id);
    ActionFor(world).Build("ThemeAction", card, {{0.62f, 0.27f}, {0.935f, 0.5f}}, owned ? 30 : 22);
}

void AtelierModal::BuildCreatureSetCard(const CreatureSkinSetSO& set, RectTransform& list)
{
    const std::string name = "CreatureSet_" + set.Id;
    const bool owned = home.App().CreatureSkinUnlocks().IsUnlocked(set.Id);
    // An owned set passes an empty veil name and therefore gets no veil.
    auto& card = BuildWidePreviewCard(
        name, UiFactory::ListRow(name + "LayoutSlot", list, SetCardHeight),
        {.Picture = set.Preview, .VeilName = owned ? "" : "LockedVeil", .Veil = {0.08f, 0.1f, 0.3f, 0.26f}});
    BuildCardName(card, set.DisplayName, {0.55f, 0.39f}, 36);

    // Kept in a variable because the size depends on the label: WATCH 1/3 has 9 characters and
    // gets 34, ADS UNAVAILABLE has 15 and gets 22.
    const CardAction action = ActionFor(set);
    action.Build("CreatureSetAction", card, {{0.57f, 0.2f}, {0.94f, 0.56f}}, action.Label.size() <= 12 ? 34 : 22);
}

// The order matters: the equipped world is usually unlocked as well, so it must be recognised
// first or it would offer USE. Worlds still locked get a label without an action. The click refers
// to the theme itself, which therefore has to outlive the card.
AtelierModal::CardAction AtelierModal::ActionFor(const ThemeDefinitionSO& world)
{
    const SaveData& save = home.App().Save();
    if (world.Id == save.EquippedThemeId)
        return {.Label = "USING", .Selected = true};
    if (ContainsId(save.UnlockedThemeIds, world.Id))
        return {"USE", PremiumButtonRole::Primary, [this, &world] { EquipTheme(world.Id); }};
    if (world.UnlockType == ThemeUnlockType::LoginReward)
        return {fmt::format("DAY {} REWARD", world.UnlockLoginDay), PremiumButtonRole::Reward};
    return {"LOCKED", PremiumButtonRole::Reward};
}

// Equipped comes before unlocked, as for the worlds. Only a set that is still locked goes on to
// the ad states, where a button can be pressed only if an ad is ready and no view is under way.
AtelierModal::CardAction AtelierModal::ActionFor(const CreatureSkinSetSO& set)
{
    using enum RewardedAdAvailability;
    CreatureSkinUnlockService& unlocks = home.App().CreatureSkinUnlocks();
    if (set.Id == home.App().Save().EquippedCreatureSkinId)
        return {.Label = "USING", .Selected = true};
    if (unlocks.IsUnlocked(set.Id))
        return {"USE", PremiumButtonRole::Primary, [this, &set] { EquipCreatureSkin(set.Id); }};

    const RewardedAdAvailability availability = home.App().RewardedAds().GetAvailability(Placement);
    // Applies to every locked set and not just the one being earned, so a second view cannot be
    // started from another card.
    if (creatureSetAdInProgress)
        return {"LOADING", availability == Ready ? PremiumButtonRole::Special : PremiumButtonRole::Neutral};
    if (availability == Ready) {
        // The total is shown as at least 1, so a requirement of 0 reads 0/1 and not 0/0. The click
        // starts the task and does not wait for it.
        return {fmt::format("WATCH {}/{}", unlocks.Progress(set.Id), std::max(1, unlocks.Required(set.Id))),
                PremiumButtonRole::Special, [this, &set] { WatchCreatureSetUnlock(&set).Forget(); }};
    }
    // A state that is neither ready, disabled nor unavailable is shown as loading.
    return {availability == Disabled || availability == Unavailable ? "ADS UNAVAILABLE" : "LOADING"};
}

void AtelierModal::EquipTheme(const std::string& id)
{
    AppBootstrapper& app = home.App();
    // Checked again at the click, because the button reflects the save as it was when the card was
    // built.
    if (!ContainsId(app.Save().UnlockedThemeIds, id))
        return;

    // Saved before the scene is loaded, so that the home screen comes back with the new world.
    app.Save().EquippedThemeId = id;
    app.Persist();
    Engine::Scenes().Load(SceneNames::Home);
}

void AtelierModal::EquipCreatureSkin(const std::string& id)
{
    AppBootstrapper& app = home.App();
    // The set must be unlocked and also resolve to a skin; otherwise the save would name one that
    // cannot be shown.
    if (!app.CreatureSkinUnlocks().IsUnlocked(id) || !app.ResolveCreatureSkin(id))
        return;

    app.Audio().PlayUi();
    // The unlock service may report a set that the save does not list yet. It is added before it
    // is equipped, and the check prevents a double entry.
    if (auto& listed = app.Save().UnlockedCreatureSkinIds; !ContainsId(listed, id))
        listed.push_back(id);
    app.Save().EquippedCreatureSkinId = id;
    app.Persist();
    app.Wallet().RequestSync();
    Engine::Scenes().Load(SceneNames::Home);
}

// Shows one rewarded ad and counts it towards the set. The flag spans the whole wait, and the
// creature tab is redrawn at both ends so that its buttons follow the flag.
Task<> AtelierModal::WatchCreatureSetUnlock(const CreatureSkinSetSO* set)
{
    AppBootstrapper& app = home.App();
    // Asked again here, since the state may have changed after the button was drawn. Nothing has
    // been touched yet, so returning needs no cleanup.
    if (creatureSetAdInProgress || app.CreatureSkinUnlocks().IsUnlocked(set->Id) ||
        !app.RewardedAds().IsAvailable(Placement))
        co_return;

    // Shared with the callback, so the value stays valid however long the callback is kept. It
    // starts as Refused, so an ad that never records a view cannot count as an unlock.
    const auto outcome = std::make_shared<RewardedViewOutcome>(RewardedViewOutcome::Refused);
    const std::function record = [&app, set, outcome] {
        *outcome = app.CreatureSkinUnlocks().TryRecordRewardedView(set->Id);
    };

    // Set before the redraw, which reads it to show LOADING, and before the wait, so that a
    // further call is turned away at the top.
    creatureSetAdInProgress = true;
    RebuildCreatureTabIfOpen();
    const RewardedAdResult result = co_await WatchAd(app, Placement, record);
    // A completed ad is not enough by itself: the first of three views completes as well, but only
    // the view that reaches the requirement reports Unlocked.
    if (result == RewardedAdResult::Completed && *outcome == RewardedViewOutcome::Unlocked) {
        home.RewardPresenter().ShowCreatureSkinUnlock(*set, home.ProfileAvatarRoot(),
                                                      [this] { RebuildCreatureTabIfOpen(); });
    }
    // Cleared before the last redraw; the other way round, the buttons would be drawn as LOADING
    // again. This also runs when the ad was not completed, so the player can try once more.
    creatureSetAdInProgress = false;
    RebuildCreatureTabIfOpen();
}

} // namespace Vesperloom
