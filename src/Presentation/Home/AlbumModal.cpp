/*
 * Fills the home screen's modal with one card for each piece in the catalogue, in catalogue order
 * and three to a row. Whether the collection has discovered the creature decides the portrait, the
 * name and the corner text of its card. The modal is opened first, the cards go into its content,
 * and the template is applied once they are all there.
 */
#include "Presentation/Home/AlbumModal.h"

#include "Base/Strings.h"
#include "Meta/CollectionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr int Columns = 3;
constexpr Color Silhouette{0.12f, 0.14f, 0.22f, 0.78f};
constexpr Color LockedName{0.4f, 0.44f, 0.58f};

// Index 4 is column 1 of row 1: x runs from about 0.347 to 0.653 and y from 0.493 to 0.72. The row
// comes from an integer division, made before the cast so that the fraction is dropped.
Anchors CardPlace(int index)
{
    const auto column = static_cast<float>(index % Columns);
    const float drop = static_cast<float>(index / Columns) * 0.245f;
    return {{column / Columns + 0.014f, 0.738f - drop}, {(column + 1) / Columns - 0.014f, 0.965f - drop}};
}

void BuildName(RectTransform& card, std::string name, Color tint)
{
    // Puts each word on a line of its own. A name that then has several lines gets size 25, a
    // single word gets 29.
    std::ranges::replace(name, ' ', '\n');
    PremiumUiFactory::Label("CreatureName", card, name, {{0.025f, 0.035f}, {0.975f, 0.34f}},
                            {.Size = name.find('\n') == name.npos ? 29.0f : 25.0f,
                             .Tint = tint,
                             .Bold = true,
                             .MinSize = 19,
                             .CharacterSpacing = 0.5f,
                             .LineSpacing = -5,
                             .Outline = PremiumUiFactory::Outline({1, 0.84f, 0.52f, 0.72f}, 1.2f),
                             .Shadow = {0.26f, 0.1f, 0.035f, 0.34f}});
}

} // namespace

void AlbumModal::Show()
{
    home.ShowModal(ModalTitles::Album);
    int index = 0;
    for (const PieceDefinition& creature : home.App().PieceCatalog().Pieces())
        BuildCard(index++, creature);
    home.ApplyModalTemplate();
}

void AlbumModal::BuildCard(int index, const PieceDefinition& creature)
{
    const CollectionService& collection = home.App().Collection();
    const bool discovered = collection.IsDiscovered(creature.Id);

    auto& card = PremiumUiFactory::StretchableCard(fmt::format("Piece_{}", creature.Level), home.ModalContent(),
                                                   CardPlace(index));
    // The size follows the creature even when it is locked, so the silhouette keeps its
    // proportions.
    CreaturePortrait::Build("Body", card, {{0.5f, 0.64f}, Square(BodySize(creature))})
        .Show(creature, discovered ? PortraitOptions{} : PortraitOptions{.Tint = Silhouette, .HasFace = false});
    BuildName(card, discovered ? ToUpper(creature.DisplayName) : "LOCKED",
              discovered ? GameUiSkin::WarmBrown : LockedName);

    // The corner shows how often a discovered creature was made, such as x3, and otherwise its
    // level in at least two digits, such as L07.
    const std::string count =
        discovered ? fmt::format("x{}", collection.TimesCreated(creature.Id)) : fmt::format("L{:02}", creature.Level);
    PremiumUiFactory::Label(
        "Count", card, count, {{0.66f, 0.78f}, {0.93f, 0.96f}},
        {.Size = 20, .Tint = GameUiSkin::WarmBrown, .Alignment = TextAlignment::TopRight, .Bold = true});
}

float AlbumModal::BodySize(const PieceDefinition& creature) const
{
    const CreatureSkinEntry* entry = home.App().ResolveCreatureSkinEntry(creature);
    // The skin's correction applies only if the skin brings its own body sprite; otherwise the
    // picture is the creature's own and so is the correction.
    const float scale = entry && entry->BodySprite ? entry->VisualScaleCorrection : creature.VisualScaleCorrection;
    // The cap keeps a large correction from outgrowing the card: 1.2 gives 168, while 2.5 is cut
    // to 1.8 and gives 252.
    return std::min(scale, 1.8f) * 140;
}

} // namespace Vesperloom
