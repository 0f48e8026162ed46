/*
 * Reads the sprite catalogue from its JSON keys and hands out the one in the resource store, with
 * an empty one standing in.
 */
#include "Presentation/Toolkit/GameUiKit.h"

#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"

namespace Vesperloom {

void UiKitCatalogSO::Fields(JsonArchive& field)
{
    field("DailyCurrentSmall", DailyCurrentSmall);
    field("DailyCurrentWide", DailyCurrentWide);
    field("DailyFutureSmall", DailyFutureSmall);
    field("DailyFutureWide", DailyFutureWide);
    field("ClaimedCheck", ClaimedCheck);
    field("ShopCardOrange", ShopCardOrange);
    field("ShopCardPurple", ShopCardPurple);
    field("ShopCardBlue", ShopCardBlue);
    field("PurchaseButton", PurchaseButton);
    field("ProfileStatMedallion", ProfileStatMedallion);
}

const UiKitCatalogSO& GameUiKit::Catalog()
{
    // Static because a reference to it is returned, which has to outlive the call when there is no
    // catalogue to point to.
    static const UiKitCatalogSO empty;
    // The resource store keeps what it has loaded.
    const auto catalog = Engine::Resources().Load<UiKitCatalogSO>("Vesperloom/UI/UiKitCatalog");
    return catalog ? *catalog : empty;
}

} // namespace Vesperloom
