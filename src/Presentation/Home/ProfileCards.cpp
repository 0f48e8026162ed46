/*
 * Fills two parts of the profile's content: who the player is, above, and a grid of lifetime
 * figures, below. For the identity, the wallet's state is first turned into a plain description of
 * texts, sizes and places, and the drawing then follows that description without asking about the
 * wallet again. The figures likewise become a table first, which a loop turns into cards. Nothing
 * is stored between calls, so a change in profile, wallet or save shows after the next rebuild.
 */
#include "Presentation/Home/ProfileCards.h"

#include "Base/Strings.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Toolkit/GameUiKit.h"
#include "Presentation/Toolkit/RuntimeDrivenRectTransform.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

using GameUiSkin::WarmBrown;
using PremiumUiFactory::Label;
using PremiumUiFactory::Outline;

/// What the identity card says, and where.
struct Identity {
    std::string_view Type;
    std::string Name;
    // The defaults are the guest's card. The other cases in DescribeIdentity name what departs
    // from it.
    float NameSize = 44;
    Anchors NamePlace{{0.29f, 0.34f}, {0.72f, 0.68f}};
    Anchors EditPlace{{0.70f, 0.34f}, {0.98f, 0.67f}};
    std::string Hint;
    float HintSize = 20;
    Color HintTint = WarmBrown;
    TextAlignment HintAlignment = TextAlignment::Center;
    Anchors HintPlace{{0.29f, 0.06f}, {0.94f, 0.27f}};
    /// The template is written for the other layout, and must not move this one.
    bool PlacedByCode = false;
};

/// The world's accent, deepened until small letters of it can be read on cream.
Color AccentInk(const AppBootstrapper& app)
{
    // Lerp at 0.35 keeps 65% of a channel's strength, so 0.8 becomes 0.52.
    return Lerp(app.CurrentTheme().Secondary, Black, 0.35f);
}

std::string IdSuffix(std::string_view id)
{
    constexpr std::size_t length = 6;
    // The length is tested first because `size() - length` is unsigned and would wrap around for a
    // short id. "player-9f3a2c" gives "9F3A2C".
    return id.size() < length ? "LOCAL" : ToUpper(id.substr(id.size() - length));
}

// Three cases, tested in order: no wallet, a wallet without a resolved domain, and a wallet with
// one. The last return relies on both tests before it, as it shows the wallet's identity as the
// headline.
Identity DescribeIdentity(const AppBootstrapper& app)
{
    const WalletSyncService& wallet = app.Wallet();
    const std::string& name = app.Profile().DisplayName();
    const Color accent = AccentInk(app);

    if (!wallet.IsLinked()) {
        return {.Type = "LOCAL GUEST PROFILE",
                .Name = name,
                .Hint = "GUEST MODE  •  LOCAL ID " + IdSuffix(app.Profile().LocalPlayerId())};
    }
    // The player's own name stays the headline, and the wallet goes into the hint below, in larger
    // letters than a guest's.
    if (!wallet.HasResolvedWalletDomain()) {
        return {.Type = "CONNECTED WALLET",
                .Name = name,
                .Hint = wallet.WalletDisplayIdentity(),
                .HintSize = 25,
                .HintTint = accent};
    }
    // The domain takes the headline and the player's name moves to the hint. The headline now runs
    // on to 0.96, over the place where EDIT stands otherwise, so the button drops to the lower
    // right, and the hint ends at 0.70 to leave it room from 0.72 on.
    return {.Type = "SOLANA DOMAIN",
            .Name = wallet.WalletDisplayIdentity(),
            .NameSize = 42,
            .NamePlace = {{0.29f, 0.34f}, {0.96f, 0.68f}},
            .EditPlace = {{0.72f, 0.06f}, {0.98f, 0.28f}},
            .Hint = "PLAYER  •  " + ToUpper(name),
            .HintTint = accent,
            .HintAlignment = TextAlignment::Left,
            .HintPlace = {{0.29f, 0.06f}, {0.70f, 0.27f}},
            .PlacedByCode = true};
}

struct Stat {
    std::string Id;
    std::string_view Caption;
    std::string Value;
    SpriteRef Icon;
    Anchors Place;
    // The creature's name, a word among numbers, is given 29 instead.
    float ValueSize = 34;
};

void BuildStatCard(RectTransform& content, const Stat& stat)
{
    constexpr Vec2 iconAnchor{0.5f, 0.72f};

    auto& card = UiFactory::Rect("ProfileStat_" + stat.Id, content, stat.Place);
    // The places come from the table in BuildStats, and the modal's template must not override
    // them.
    card.Object().AddComponent<RuntimeDrivenRectTransform>();

    const SpriteRef& medallion = GameUiKit::Catalog().ProfileStatMedallion;
    if (medallion)
        UiFactory::Picture("Medallion", card, Pin{iconAnchor, Square(102)}, medallion);
    // On the medallion of 102 the icon measures 66, which leaves a rim of 18 around it. Without a
    // medallion it grows to 98 and fills nearly the same room.
    UiFactory::Picture("StatIcon", card, Pin{iconAnchor, Square(medallion ? 66 : 98)}, stat.Icon);
    Label("Caption", card, stat.Caption, {{0.01f, 0.3f}, {0.99f, 0.5f}},
          {.Size = 25, .Tint = WarmBrown, .Bold = true, .Outline = Outline({1, 0.92f, 0.7f, 0.94f}, 1.1f)});

    auto& pill = PremiumUiFactory::CounterBadge("ValuePill", card, {{0.13f, 0.025f}, {0.87f, 0.29f}});
    Label("Value", pill, stat.Value, {{0.07f, 0.08f}, {0.93f, 0.92f}},
          {.Size = stat.ValueSize,
           .Tint = WarmBrown,
           .Bold = true,
           .MinSize = 20,
           .Outline = Outline({1, 0.91f, 0.61f, 0.88f}, 1.2f)});
}

} // namespace

void ProfileCards::BuildIdentity(RectTransform& content, const AppBootstrapper& app, std::function<void()> onEdit)
{
    const Identity identity = DescribeIdentity(app);
    // The button gets the theme's colour as it is; the small lettering takes the darkened
    // AccentInk.
    const Color accent = app.CurrentTheme().Secondary;

    auto& card = PremiumUiFactory::Panel("ProfileIdentity", content, {{0, 0.73f}, {1, 0.98f}});
    ModalUi::AvatarCard("ProfilePortrait", card, {{0.035f, 0.14f}, {0.255f, 0.86f}},
                        app.Profile().GetAvatarDefinition(), 158);

    Label("ProfileType", card, identity.Type, {{0.29f, 0.67f}, {0.92f, 0.88f}},
          {.Size = 24, .Tint = AccentInk(app), .Alignment = TextAlignment::Left, .Bold = true});
    // Name, button and hint are kept by reference because the end of the function may have to pin
    // them in place.
    auto& name = Label("PlayerName", card, identity.Name, identity.NamePlace,
                       {.Size = identity.NameSize,
                        .Tint = WarmBrown,
                        .Alignment = TextAlignment::Left,
                        .Bold = true,
                        .MinSize = 26,
                        .Ellipsis = true,
                        .Outline = Outline({1, 0.91f, 0.68f, 0.92f}, 1.3f)});
    // `onEdit` is moved away here, so it must not be used further down.
    auto& edit = PremiumUiFactory::Button("Edit", card, "EDIT", identity.EditPlace, std::move(onEdit),
                                          {.Accent = accent, .FontSize = 28, .Shape = PremiumButtonShape::Wide});
    auto& hint = Label("ProfileHint", card, identity.Hint, identity.HintPlace,
                       {.Size = identity.HintSize,
                        .Tint = identity.HintTint,
                        .Alignment = identity.HintAlignment,
                        .Bold = true,
                        .Ellipsis = true});

    if (identity.PlacedByCode) {
        // A button is placed by its slot, so the slot is what the template must leave alone.
        for (GameObject* placed : {&name.Object(), &edit.Object(), &edit.Rect().Parent()->Object(), &hint.Object()})
            placed->AddComponent<RuntimeDrivenRectTransform>();
    }
}

void ProfileCards::BuildStats(RectTransform& content, AppBootstrapper& app)
{
    using enum PremiumIconKind;
    using GameUiSkin::Icon;

    const LifetimeStatsData& lifetime = app.Save().Lifetime;
    // When the catalogue has no creature of this level, the card reads "NONE" and shows the
    // collection icon.
    const PieceDefinition* top = app.PieceCatalog().GetByLevel(lifetime.HighestLevel);
    // The same icon stands in for a creature whose body does not resolve.
    const SpriteRef topBody = top ? app.ResolveCreatureBody(*top) : nullptr;
    // clang-format off
    const Stat stats[] = {
        {"BestScore", "BEST SCORE", FormatN0(app.Save().BestScore), Icon(Goals), {{0, 0.435f}, {0.32f, 0.655f}}},
        {"Awakenings", "AWAKENINGS", FormatN0(lifetime.TotalAwakenings), Icon(Collection),
         {{0.34f, 0.435f}, {0.66f, 0.655f}}},
        {"Runs", "RUNS PLAYED", FormatN0(lifetime.RunsPlayed), Icon(Play), {{0.68f, 0.435f}, {1, 0.655f}}},
        {"Combo", "BEST COMBO", fmt::format("x{}", lifetime.BestCombo), Icon(Gift), {{0, 0.215f}, {0.32f, 0.435f}}},
        {"Highest", "TOP CREATURE", top ? ToUpper(top->DisplayName) : "NONE", topBody ? topBody : Icon(Collection),
         {{0.34f, 0.215f}, {0.66f, 0.435f}}, 29},
        {"Merges", "TOTAL MERGES", FormatN0(lifetime.TotalMerges), Icon(Daily), {{0.68f, 0.215f}, {1, 0.435f}}},
    };
    // clang-format on

    ModalUi::Line("StatsTitle", content, "GENERAL STATS", {{0.12f, 0.655f}, {0.88f, 0.72f}}, 34, WarmBrown);
    // The places in the table make two rows of three: columns 0.32 wide with gaps of 0.02, and
    // rows 0.22 high that touch at 0.435. They are fixed, so a further card needs a place of its
    // own and does not push the others along.
    for (const Stat& stat : stats)
        BuildStatCard(content, stat);
}

} // namespace Vesperloom
