#pragma once

#include "Base/Event.h"

namespace Vesperloom {

class HomeSceneContext;
class UiText;

/// Sells booster charges for coins, and leads on to the atelier.
class ShopModal {
public:
    explicit ShopModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

    void Show();

private:
    struct Item;

    void BuildBalance();
    /// Returns the text that counts the charges owned.
    UiText& BuildShopItem(const Item& item);
    void BuildShopThemeCard();
    void Refresh();

    HomeSceneContext& home;
    UiText* balanceText = nullptr;
    UiText* removeOwnedText = nullptr;
    UiText* rerollOwnedText = nullptr;
    Subscription currencyChanged;
};

} // namespace Vesperloom
