#pragma once

#include "Base/AssetRef.h"

namespace Vesperloom {

class JsonArchive;

/// The sprites of the login calendar, the shop and the profile.
struct UiKitCatalogSO {
    SpriteRef DailyCurrentSmall;
    SpriteRef DailyCurrentWide;
    SpriteRef DailyFutureSmall;
    SpriteRef DailyFutureWide;
    SpriteRef ClaimedCheck;
    SpriteRef ShopCardOrange;
    SpriteRef ShopCardPurple;
    SpriteRef ShopCardBlue;
    SpriteRef PurchaseButton;
    SpriteRef ProfileStatMedallion;

    void Fields(JsonArchive& field);
};

namespace GameUiKit {

/// While the asset is missing, every sprite in it is empty.
const UiKitCatalogSO& Catalog();

} // namespace GameUiKit

} // namespace Vesperloom
