/*
 * Builds the parts that the boards share: a scrolling list, a row with its rank and creature at
 * the left end, and a footer line. The list takes 0.095 to 0.69 of the content's height, which
 * keeps it clear of the footer, ending at 0.085, and of the header, starting at 0.7.
 */
#include "Presentation/Home/BoardUi.h"

#include "Core/ThemeDefinitionSO.h"
#include "Presentation/Toolkit/CreaturePortrait.h"

#include <fmt/core.h>

namespace Vesperloom::BoardUi {

namespace {

constexpr float RowHeight = 150;

// Indexes 0, 1 and 2 take gold, the theme's secondary colour and violet, and index 3 onwards takes
// pink. Only the upper end is checked, so the index must not be negative.
Color RankColor(int index, const ThemeDefinitionSO& theme)
{
    constexpr Color Violet{0.72f, 0.42f, 1};
    constexpr Color Pink{1, 0.48f, 0.68f};
    const Color podium[] = {PremiumUiFactory::Gold, theme.Secondary, Violet};
    return index < std::ssize(podium) ? podium[index] : Pink;
}

} // namespace

RectTransform& List(std::string_view name, RectTransform& content)
{
    return UiFactory::VerticalScroll(name, content, {{0, 0.095f}, {1, 0.69f}}, {.Spacing = 14});
}

RectTransform& Row(std::string_view name, RectTransform& list, const ThemeDefinitionSO& theme,
                   const BoardRowOptions& options)
{
    auto& row = ModalUi::RowSurface(name, list, RowHeight);
    auto& rank =
        ModalUi::Line("Rank", row, fmt::format("#{}", options.Rank), {{options.RankLeft, 0.08f}, {0.13f, 0.92f}},
                      options.RankSize, RankColor(options.Index, theme));
    // Gold and pink are too light to be read on cream without a rim.
    UiFactory::ApplyTextStyle(rank, UiTextStyle::NumberOutline);
    // Without a creature the space stays empty and the rest of the row keeps its place.
    if (options.Creature)
        CreaturePortrait::Build(options.CreatureName, row, {{0.2f, 0.53f}, Square(options.CreatureSize)})
            .Show(*options.Creature);
    return row;
}

void Footer(std::string_view name, RectTransform& content, std::string_view text)
{
    auto& pill = UiFactory::Rect(name, content, {{0.13f, 0.015f}, {0.87f, 0.085f}});
    ModalUi::Line("Footer", pill, text, {{0.05f, 0.06f}, {0.95f, 0.94f}}, 22, GameUiSkin::WarmBrown);
}

} // namespace Vesperloom::BoardUi
