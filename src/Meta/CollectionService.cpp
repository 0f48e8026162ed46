/*
 * Listens for created pieces, adds them to the counts in the save, and raises PieceDiscovered when
 * a count leaves zero.
 */
#include "Meta/CollectionService.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

CollectionService::CollectionService(SaveData& save, GameplayEventBus& eventBus, PersistCallback persist)
    : save(save), persist(std::move(persist)),
      listening(eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) { OnStat(stat); }))
{}

int CollectionService::TimesCreated(std::string_view pieceId) const
{
    const auto* progress = FindBy(save.PieceProgress, &PieceProgressData::PieceId, pieceId);
    return progress ? progress->TimesCreated : 0;
}

void CollectionService::OnStat(const GameplayStatEvent& stat)
{
    if (stat.Type != GameplayStatType::PieceCreated || IsBlank(stat.PieceId))
        return;
    int& count = save.GetOrCreatePieceProgress(stat.PieceId).TimesCreated;
    // Must be read before the addition, because count refers to the saved value itself.
    const bool isFirst = count == 0;
    // An event with an amount of zero or less still counts as one creation.
    count = SaturatingAdd(count, std::max(1, stat.Amount));
    // Persisting comes first, so listeners to the discovery run after the new count has been
    // handed over.
    persist();
    if (isFirst)
        PieceDiscovered.Raise(stat.PieceId);
}

} // namespace Vesperloom
