/*
 * Fills a time-freezing pop-up with one cell for each creature in the catalog and keeps the status
 * line under each up to date. The cells are built once in the constructor; after that only the
 * text and tint of the status lines change. Refresh does this on each opening, called by the base
 * class, and again whenever a creature is discovered.
 */
#include "Presentation/Game/EvolutionGuideController.h"

#include "Meta/CollectionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

// Two rows of five, and the last creature by itself below them.
constexpr std::size_t Columns = 5;
constexpr std::size_t CellsInRows = 2 * Columns;

// Gives the anchors of a cell within the panel. Each column is (1 - 0.12) / 5 = 0.176 wide, so
// index 7 falls in column 2 of the lower row, with its left edge at 0.06 + 2 * 0.176 = 0.412.
// Every index from 10 up gets the same place below the rows, so there is room for eleven
// creatures.
Anchors CellPlace(std::size_t index)
{
    constexpr Vec2 inset{5, 3};
    if (index >= CellsInRows)
        return {{0.37f, 0.075f}, {0.63f, 0.31f}, inset, -inset};

    constexpr float margin = 0.06f;
    constexpr Vec2 size{(1 - 2 * margin) / Columns, 0.26f};
    const Vec2 corner{margin + size.X * (index % Columns), index < Columns ? 0.54f : 0.29f};
    return {corner, corner + size, inset, -inset};
}

} // namespace

EvolutionGuideController::EvolutionGuideController(const GameSessionController& gameSession, AppBootstrapper& bootstrap,
                                                   RectTransform& safeArea, RectTransform& overlayRoot)
    : FreezingOverlay(gameSession, bootstrap, "EvolutionGuideOverlay", overlayRoot,
                      {.PanelName = "GuidePanel",
                       .Panel = {{0.045f, 0.18f}, {0.955f, 0.82f}},
                       .Banner = {{0.13f, 0.87f}, {0.87f, 1.02f}},
                       .Title = "MERGE EVOLUTION",
                       .ClosePlace = {{1, 1}, Square(90), {-60, -54}}})
{
    BuildCompactButton(safeArea);
    PremiumUiFactory::Label("Hint", Panel(), "MATCH TWO IDENTICAL CREATURES TO CREATE THE NEXT",
                            {{0.08f, 0.82f}, {0.92f, 0.88f}}, {.Size = 28, .Tint = GameUiSkin::MutedBrown});
    // The size before the push serves as the index of the new cell. Entries refer to the catalog's
    // own definitions, which must therefore stay in place as long as the guide lives.
    for (const PieceDefinition& definition : app.PieceCatalog().Pieces())
        entries.push_back(BuildCell(definition, entries.size()));
    onDiscovered = app.Collection().PieceDiscovered.Subscribe([this](const std::string&) { Refresh(); });
}

void EvolutionGuideController::BuildCompactButton(RectTransform& safeArea)
{
    auto& button = PremiumUiFactory::IconButton("EvolutionGuideCompact", safeArea, PremiumIconKind::Collection,
                                                {{0.5f, 0}, Square(132), {0, 260}}, [this] { Open(); });
    // The button's stock icon makes way for a portrait of the first creature. An empty catalog
    // gives no portrait.
    PremiumUiFactory::IconOf(button).Object().SetActive(false);
    if (const auto& creatures = app.PieceCatalog().Pieces(); !creatures.empty())
        CreaturePortrait::Build("EvolutionCreatureIcon", button, {{0.5f, 0.57f}, Square(92)}).Show(creatures.front());
}

EvolutionGuideController::GuideEntry EvolutionGuideController::BuildCell(const PieceDefinition& definition,
                                                                         std::size_t index) const
{
    const bool inRow = index < CellsInRows;
    auto& cell = UiFactory::Rect(fmt::format("ExpandedLevel_{:02}", definition.Level), Panel(), CellPlace(index));
    CreaturePortrait::Build("Body", cell, {{0.5f, 0.64f}, Square(inRow ? 140 : 154)}).Show(definition);
    auto& status = UiFactory::Text("Status", cell, "", {{0, 0.26f}, {1, 0.42f}},
                                   {.Size = 23, .Tint = UiFactory::Cyan, .Bold = true});
    // The arrow sits on the right edge and points to the next cell, so the ends of the rows,
    // indices 4 and 9, have none, nor does the cell below them.
    if (inRow && index % Columns != Columns - 1) {
        PremiumUiFactory::Label("MergeArrow", cell, ">", Pin{{1, 0.64f}, {42, 58}},
                                {.Size = 38, .Tint = GameUiSkin::WarmBrown.WithAlpha(0.9f), .Bold = true});
    }
    return {definition, status};
}

void EvolutionGuideController::Refresh()
{
    const PieceCatalogSO& catalog = app.PieceCatalog();
    // With level 4 as the highest found, level 5 is marked. The cap keeps the number within the
    // catalog once the last creature is found; that one then shows its count instead. This relies
    // on levels that run from 1 up to the count.
    const int next = std::min(app.Save().HighestDiscoveredLevel(catalog) + 1, catalog.Count());
    for (const auto& [definition, status] : entries) {
        const bool discovered = app.Collection().IsDiscovered(definition.Id);
        if (discovered)
            status.SetText(fmt::format("x{}", app.Collection().TimesCreated(definition.Id)));
        else
            status.SetText(definition.Level == next ? "NEXT" : "");
        status.Tint = discovered ? GameUiSkin::Sky : GameUiSkin::Coral;
    }
}

} // namespace Vesperloom
