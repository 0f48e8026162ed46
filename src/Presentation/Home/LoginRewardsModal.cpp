/*
 * Builds the login reward calendar in the home modal and carries out its two kinds of claim. Show
 * draws everything from the services' present state, and serves alike for opening, for a change in
 * ad availability and for the return from a celebration. A plain claim is made at once; a double
 * claim captures a ticket, waits for an ad and claims with that ticket. While loginClaimInProgress
 * is set, new claims and ad-driven rebuilds are held off.
 */
#include "Presentation/Home/LoginRewardsModal.h"

#include "Infrastructure/AudioService.h"
#include "Meta/CurrencyService.h"
#include "Meta/LoginRewardService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/LoginRewardCardView.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Home/RewardPresentationController.h"
#include "Presentation/Home/WatchAd.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr RewardedPlacement Placement = RewardedPlacement::LoginRewardDouble;
constexpr int FinaleDay = SaveData::LoginCycleDays;

/// Two rows of three, by the place in the table, over the wide finale.
Anchors TilePlace(int index, int day)
{
    if (day == FinaleDay)
        return {{0.015f, 0.225f}, {0.985f, 0.425f}};
    // Index 4 is column 1 of the second row: left is 0.015 + 0.3275 = 0.3425, right is 0.6575, and
    // the tile spans 0.445 to 0.66 in height.
    const float left = 0.015f + static_cast<float>(index % 3) * 0.3275f;
    const float top = index < 3 ? 0.89f : 0.66f;
    return {{left, top - 0.215f}, {left + 0.315f, top}};
}

std::string_view DoubleClaimLabel(RewardedAdAvailability availability)
{
    using enum RewardedAdAvailability;
    switch (availability) {
    case Showing:
        return "PLAYING";
    case WaitingForConsent:
    case Loading:
        return "LOADING";
    case Ready:
        return "CLAIM";
    // Any other state reads as no ad, and BuildClaimButtons leaves the button disabled for all but
    // Ready.
    default:
        return "NO ADS";
    }
}

void DecorateRewardedClaimButton(UiButton& button)
{
    UiText& label = PremiumUiFactory::LabelOf(button);
    // Keeps the label between the ad icon at its left and the multiplier badge at its right.
    label.Rect().Place({{0.3f, 0}, {0.83f, 1}, {0, 14}, {0, -2}});
    label.Format.MinSize = 27;

    if (const SpriteRef icon = GameUiSkin::RewardedAdIcon())
        UiFactory::Picture("RewardedAdIcon", button, Pin{{0.18f, 0.6f}, Square(62)}, icon);

    auto& badge = UiFactory::CircleImage("MultiplierBadge", button, Pin{{0.87f, 0.83f}, Square(58)}, {1, 0.38f, 0.2f});
    PremiumUiFactory::Label(
        "Multiplier", badge, "x2", {{0.03f, 0.05f}, {0.97f, 0.95f}},
        {.Size = 28, .Bold = true, .Outline = PremiumUiFactory::Outline({0.24f, 0.1f, 0.18f, 0.95f}, 1.15f)});
}

void BuildTomorrowPanel(RectTransform& content)
{
    auto& panel = PremiumUiFactory::Panel("Tomorrow", content, {{0.15f, 0.075f}, {0.85f, 0.205f}});
    ModalUi::Line("TomorrowText", panel, "COME BACK TOMORROW\nFOR MORE REWARDS!", {{0.05f, 0.1f}, {0.95f, 0.9f}}, 32,
                  GameUiSkin::WarmBrown);
}

} // namespace

std::string LoginRewardsModal::RewardShortLabel(const RewardGrant& reward)
{
    switch (reward.Type) {
    case RewardType::Coins:
    case RewardType::RemoveCharge:
    case RewardType::RerollCharge:
        return fmt::format("x{}", reward.Amount);
    case RewardType::Theme:
        return "MOONLIGHT";
    }
    return "REWARD";
}

SpriteRef LoginRewardsModal::RewardSprite(const RewardGrant& reward, const ThemeDefinitionSO& theme)
{
    // A world, or a kind of reward that this build does not know, shows the album's icon.
    switch (reward.Type) {
    case RewardType::Coins:
    case RewardType::RemoveCharge:
    case RewardType::RerollCharge:
        return RewardPresentationController::RewardSprite(reward.Type, theme);
    case RewardType::Theme:
        break;
    }
    return GameUiSkin::Icon(PremiumIconKind::Collection);
}

LoginRewardsModal::LoginRewardsModal(HomeSceneContext& homeScreen) : home(homeScreen)
{
    // Changes during a claim are ignored, because ClaimLoginDouble itself rebuilds or celebrates
    // once the ad is over. Other placements do not affect this modal.
    adAvailability = home.App().RewardedAds().AvailabilityChanged.Subscribe([this](RewardedPlacement placement, auto) {
        if (placement == Placement && !loginClaimInProgress)
            RebuildIfOpen();
    });
}

void LoginRewardsModal::Show()
{
    home.ShowModal(ModalTitles::LoginRewards);
    ModalUi::Line("LoginSubtitle", home.ModalContent(), "COME BACK EVERY DAY FOR A MAGICAL REWARD",
                  {{0.04f, 0.91f}, {0.96f, 0.98f}}, 26, GameUiSkin::MutedBrown);

    // The index counts entries in table order and picks the place, while the day picks the reward.
    for (int index = 0; const LoginRewardDefinition& entry : home.App().Economy().LoginRewards())
        BuildLoginRewardTile(entry.Day, TilePlace(index++, entry.Day));

    if (home.App().LoginRewards().CanClaim())
        BuildClaimButtons();
    else
        BuildTomorrowPanel(home.ModalContent());
    home.ApplyModalTemplate();
}

void LoginRewardsModal::RebuildIfOpen()
{
    if (home.IsModalOpen(ModalTitles::LoginRewards))
        Show();
}

void LoginRewardsModal::BuildLoginRewardTile(int day, const Anchors& place)
{
    const LoginRewardService& calendar = home.App().LoginRewards();
    const RewardGrant reward = calendar.GetRewardForDay(day);
    // When nothing can be claimed no tile is current, so none reads TODAY. Claimed tiles run up to
    // ClaimedThroughDay: at 3, day 3 is claimed and day 4 is not.
    const bool current = calendar.CanClaim() && day == calendar.DisplayDay();

    auto& tile = UiFactory::Rect(fmt::format("Day_{}", day), home.ModalContent(), place);
    tile.Object().AddComponent<LoginRewardCardView>().Configure(
        {.RewardSprite = RewardSprite(reward, home.App().CurrentTheme()),
         .DayText = current ? "TODAY" : fmt::format("DAY {}", day),
         .AmountText = RewardShortLabel(reward),
         .Claimed = calendar.ClaimedThroughDay() >= day,
         .Current = current,
         .Finale = day == FinaleDay});
}

void LoginRewardsModal::BuildClaimButtons()
{
    const AppBootstrapper& app = home.App();
    PremiumUiFactory::Button("Claim", home.ModalContent(), "CLAIM", {{0.06f, 0.075f}, {0.48f, 0.215f}},
                             [this] { ClaimLogin(); }, {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 41});

    // A theme is not doubled: its button stays disabled, reads THEME REWARD and gets no ad icon or
    // badge.
    const bool isWorld = app.LoginRewards().CurrentReward().Type == RewardType::Theme;
    // A modal rebuilt during the ad shows PLAYING, whatever the service reports.
    const RewardedAdAvailability availability =
        loginClaimInProgress ? RewardedAdAvailability::Showing : app.RewardedAds().GetAvailability(Placement);
    auto& doubled = PremiumUiFactory::Button(
        "ClaimDouble", home.ModalContent(), isWorld ? "THEME REWARD" : DoubleClaimLabel(availability),
        {{0.52f, 0.075f}, {0.94f, 0.215f}}, [this] { ClaimLoginDouble().Forget(); },
        {.Accent = app.CurrentTheme().Secondary, .FontSize = 41});
    doubled.Interactable = !isWorld && availability == RewardedAdAvailability::Ready;
    if (!isWorld)
        DecorateRewardedClaimButton(doubled);
}

void LoginRewardsModal::ClaimLogin()
{
    if (loginClaimInProgress)
        return;

    home.App().Audio().PlayUi();
    // Read before the claim, so that the celebration gets the balance from before the reward.
    const int previousCoins = home.App().Currency().Coins();
    if (const auto granted = home.App().LoginRewards().TryClaim())
        PresentLoginReward(*granted, previousCoins);
    else
        home.ShowToast("Already claimed today");
}

Task<> LoginRewardsModal::ClaimLoginDouble()
{
    AppBootstrapper& app = home.App();
    const auto ticket = app.LoginRewards().TryCaptureClaim();
    // The ticket is tested before CanDouble reads it. Nothing suspends between this check and
    // setting the flag, so a second press finds the claim already in progress.
    if (loginClaimInProgress || !app.RewardedAds().IsAvailable(Placement) || !ticket || !ticket->CanDouble())
        co_return;

    const int previousCoins = app.Currency().Coins();
    // The coroutine and the callback share this slot, so the callback can write to it for as long
    // as it exists. It stays empty if the claim is not made or is refused.
    const auto granted = std::make_shared<std::optional<RewardGrant>>();
    const std::function commit = [&app, ticket, granted] { *granted = app.LoginRewards().TryClaim(*ticket, 2); };

    loginClaimInProgress = true;
    const RewardedAdResult result = co_await WatchAd(app, Placement, commit);
    loginClaimInProgress = false;

    // What has been granted is shown, however the ad ended.
    if (*granted) {
        PresentLoginReward(**granted, previousCoins);
        co_return;
    }
    // Catches up with availability changes ignored during the ad. It does nothing if the player
    // has left the modal, though the toast may still follow.
    RebuildIfOpen();
    if (result == RewardedAdResult::Unavailable || result == RewardedAdResult::Failed)
        home.ShowToast("AD UNAVAILABLE - NORMAL CLAIM IS STILL READY");
}

void LoginRewardsModal::PresentLoginReward(const RewardGrant& granted, int previousCoins)
{
    // Show reads the calendar again, so once CanClaim is false it draws the tomorrow panel in
    // place of the buttons.
    home.CelebrateClaim(granted, previousCoins, [this] { Show(); });
}

} // namespace Vesperloom
