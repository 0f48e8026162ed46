/*
 * Builds the score and best pills, the next-creature card and the moves-left badge, then keeps
 * them current from the session's events. The constructor makes every widget before it subscribes,
 * so a handler finds its texts and portrait ready. A score change writes both pills, a queue
 * change redraws the preview, and a run start sets the caption, shows or hides the badge and
 * restores the card's layout. The handlers capture this, and their subscriptions are held together
 * in one member.
 */
#include "Presentation/Game/HudReadouts.h"

#include "Base/Strings.h"
#include "Gameplay/GameSessionController.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

namespace {

using PremiumUiFactory::Label;

constexpr Color GoldenTint{1, 0.76f, 0.22f};

// Used both to build the preview and to reset it, so a reset returns exactly to the built layout.
constexpr Pin NextPreviewPlace{{0.5f, 0.53f}, Square(98)};
constexpr Anchors NextLabelPlace{{0.04f, 0.68f}, {0.96f, 0.91f}};
constexpr float NextLabelSize = 24;

/// Returns the number's text.
UiText& BuildPill(const std::string& name, RectTransform& topBand, const Anchors& place, Color tint)
{
    // One name serves three objects: "Score" gives ScorePill, ScoreLabel with the caption SCORE,
    // and the number itself, called Score.
    auto& pill = PremiumUiFactory::CounterBadge(name + "Pill", topBand, place);
    Label(name + "Label", pill, ToUpper(name), {{0, 0.6f}, {1, 0.86f}},
          {.Size = 29, .Tint = GameUiSkin::MutedBrown, .Bold = true});
    auto& number = Label(name, pill, "0", {{0, 0.34f}, {1, 0.7f}},
                         {.Size = 56, .Tint = tint, .Bold = true, .MinSize = 28, .Ellipsis = true});
    number.Format.Margins = {.Left = 10, .Right = 10};
    return number;
}

// The modifier counts only in daily mode: RapidDrops reads RAPID there, but NEXT in another mode.
// A daily run whose modifier has no case of its own reads DAILY.
std::string_view NextCaption(const RunRequest& request)
{
    if (request.Mode != RunMode::Daily)
        return "NEXT";
    switch (request.Modifiers) {
    case DailyModifier::HeavyGravity:
        return "HEAVY";
    case DailyModifier::LightGravity:
        return "MOON";
    case DailyModifier::RapidDrops:
        return "RAPID";
    case DailyModifier::SmallDropPool:
        return "TINY";
    default:
        return "DAILY";
    }
}

} // namespace

HudReadouts::HudReadouts(GameSessionController& session, AppBootstrapper& bootstrap, RectTransform& topBand,
                         RectTransform& safeArea)
    : app(bootstrap), scoreText(BuildPill("Score", topBand, {{0.005f, 0.12f}, {0.325f, 0.96f}}, GameUiSkin::WarmBrown)),
      bestText(BuildPill("Best", topBand, {{0.33f, 0.12f}, {0.65f, 0.96f}}, GameUiSkin::Gold))
{
    BuildNextCard(topBand);
    BuildDropLimitBadge(safeArea);

    listening += session.Score().ScoreChanged.Subscribe([this](int value) { OnScoreChanged(value); });
    // The event's first int and bool are dropped, since this card shows only what comes next.
    listening += session.Drop().QueueChanged.Subscribe(
        [this](int, bool, int next, bool nextGolden) { OnQueueChanged(next, nextGolden); });
    listening += session.DropProgressChanged.Subscribe(std::bind_front(&HudReadouts::OnDropProgressChanged, this));
    listening += session.RunStarted.Subscribe(
        [this](const RunRequest& request, const std::string&) { ConfigureNextCard(request); });
    // Fills both pills before any event arrives: the score reads 0 and the best shows the saved
    // record.
    OnScoreChanged(0);
}

void HudReadouts::PunchScore()
{
    PremiumUiMotion::Of(scoreText).Punch(1.13f, 0.2f);
}

void HudReadouts::BuildNextCard(RectTransform& topBand)
{
    auto& card = PremiumUiFactory::SquareCard("NextCard", topBand, {{0.665f, 0.03f}, {0.82f, 0.99f}});
    nextCreature = &CreaturePortrait::Build("NextPreview", card, NextPreviewPlace);
    nextLabel = &Label("NextLabel", card, "NEXT", NextLabelPlace,
                       {.Size = NextLabelSize, .Tint = GameUiSkin::WarmBrown, .Bold = true});
}

void HudReadouts::BuildDropLimitBadge(RectTransform& safeArea)
{
    // Both anchors lie on the parent's top edge, so the offsets alone give the height: from -340
    // to -230 is 110 units. The width follows the parent, from 50% to 84%.
    dropLimitBadge =
        &PremiumUiFactory::CounterBadge("DropLimitBadge", safeArea, {{0.5f, 1}, {0.84f, 1}, {0, -340}, {0, -230}});
    // This count stays until a progress event with a positive maximum replaces it.
    dropLimitCount = &Label("Count", *dropLimitBadge, "80", {{0.03f, 0.08f}, {0.43f, 0.92f}},
                            {.Size = 42, .Tint = GameUiSkin::Gold, .Bold = true});
    Label("Caption", *dropLimitBadge, "MOVES LEFT", {{0.4f, 0.12f}, {0.96f, 0.88f}},
          {.Size = 24, .Tint = GameUiSkin::WarmBrown, .Bold = true});
    dropLimitBadge->Object().SetActive(false);
}

void HudReadouts::OnScoreChanged(int value)
{
    scoreText.SetText(FormatN0(value));
    // The best climbs along with the score during a run: with 500 saved, a score of 300 shows 500
    // and a score of 620 shows 620. The save itself is not written here.
    bestText.SetText(FormatN0(std::max(app.Save().BestScore, value)));
}

void HudReadouts::OnQueueChanged(int next, bool nextGolden)
{
    // A level without a definition leaves the previous portrait in place.
    if (const PieceDefinition* definition = app.PieceCatalog().GetByLevel(next))
        nextCreature->Show(*definition, {.Tint = nextGolden ? std::optional(GoldenTint) : std::nullopt});
}

void HudReadouts::OnDropProgressChanged(int completed, int maximum)
{
    // A maximum of zero or less leaves the count alone. The clamp keeps it from going negative: 83
    // completed of 80 shows 0, not -3.
    if (maximum > 0)
        dropLimitCount->SetText(std::to_string(std::max(0, maximum - completed)));
}

void HudReadouts::ConfigureNextCard(const RunRequest& request)
{
    dropLimitBadge->Object().SetActive(request.Mode == RunMode::DropLimit);
    nextLabel->SetText(NextCaption(request));
    ResetNextPreviewLayout();
}

void HudReadouts::ResetNextPreviewLayout()
{
    nextLabel->Format.Size = NextLabelSize;
    nextLabel->Rect().Place(NextLabelPlace);

    // Not Place, which would also cancel what a template has done with the pivot.
    RectTransform& preview = nextCreature->Rect();
    // Equal anchors pin the preview to one point, so SizeDelta is its full size and not a margin
    // against the card.
    preview.AnchorMin = preview.AnchorMax = NextPreviewPlace.Anchor;
    preview.AnchoredPosition = NextPreviewPlace.Position;
    preview.SizeDelta = NextPreviewPlace.Size;
}

} // namespace Vesperloom
