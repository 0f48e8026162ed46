/*
 * Fills the home screen's modal with the coin balance, two booster cards and a card that leads to
 * the theme gallery. Show builds the content afresh, keeps pointers to the three texts that
 * change, and then subscribes to currency changes. A buy button only calls the currency service
 * and shows a toast; the numbers follow through the subscription, which calls Refresh. The
 * subscription is dropped in the modal's cleanup, because Refresh writes to texts in that modal.
 */
#include "Presentation/Home/ShopModal.h"

#include "Base/Strings.h"
#include "Engine/Render/Sprite.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Infrastructure/AudioService.h"
#include "Meta/CurrencyService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Toolkit/GameUiKit.h"

#include <fmt/core.h>

namespace Vesperloom {

// What sets one booster card apart from another. The buy button keeps a copy, so the views must
// point to text that outlives Show, as the literals there do.
struct ShopModal::Item {
    std::string_view Name;
    std::string_view Title;
    std::string_view Description;
    SpriteRef Icon;
    SpriteRef CardArt;
    int Price = 0;
    Anchors Place;
    // The member function that makes the purchase, so that one card builder serves both boosters.
    // It returns whether the purchase went through.
    bool (CurrencyService::*TryBuy)();
    const char* BoughtToast;
};

namespace {

// Returns the art rather than the slot around it, so positions on the card are relative to the
// art. Without art a plain panel stands in.
RectTransform& BuildCard(std::string_view name, RectTransform& content, const Anchors& place, const SpriteRef& art)
{
    auto& card =
        PremiumUiFactory::FitInSlot("CardArt", UiFactory::Rect(name, content, place), art ? art : GameUiSkin::Panel());
    // The art takes no touches itself; the buttons placed on it do.
    card.RaycastTarget = false;
    return card;
}

UiText& BuildHeading(std::string_view name, RectTransform& card, std::string_view text, const Anchors& place,
                     float size, TextAlignment alignment = TextAlignment::Left)
{
    return UiFactory::Text(
        name, card, text, place,
        {.Size = size, .Alignment = alignment, .Bold = true, .MinSize = 24, .Style = UiTextStyle::ButtonNavyOutline});
}

void BuildDescription(RectTransform& card, std::string_view text, const Anchors& place, float size)
{
    UiFactory::Text("Description", card, text, place,
                    {.Size = size,
                     .Alignment = TextAlignment::TopLeft,
                     .MinSize = 22,
                     .Wrap = true,
                     .LineSpacing = -4,
                     .Style = UiTextStyle::ButtonNavyOutline});
}

void BuildBuyButton(RectTransform& card, int price, PremiumUiFactory::Action purchase)
{
    // The catalog may have no purchase art, in which case the yellow button is used.
    const SpriteRef art = GameUiKit::Catalog().PurchaseButton;
    auto& button =
        UiFactory::Picture("Buy", card, {{0.69f, 0.16f}, {0.96f, 0.62f}}, art ? art : GameUiSkin::YellowButton());
    PremiumUiFactory::MakePressable(button, std::move(purchase));
    PremiumUiFactory::Icon("Coin", button, PremiumIconKind::Coin, Pin{{0.29f, 0.53f}, Square(40)});
    UiFactory::Text("Price", button, std::to_string(price), {{0.39f, 0.04f}, {0.91f, 0.96f}},
                    {.Size = 37, .Bold = true, .Style = UiTextStyle::NumberOutline});
}

} // namespace

void ShopModal::Show()
{
    AppBootstrapper& app = home.App();
    const UiKitCatalogSO& kit = GameUiKit::Catalog();
    // Opened before anything is built, as the builders below place their elements in ModalContent.
    home.ShowModal(ModalTitles::Shop);
    app.Audio().PlayShopOpen();

    BuildBalance();
    ModalUi::Line("Section", home.ModalContent(), "BOOSTERS", {{0.12f, 0.8f}, {0.88f, 0.855f}}, 31,
                  GameUiSkin::WarmBrown);
    // The price is read once here and is not touched by Refresh, so a changed price would show
    // only when the shop is opened again.
    removeOwnedText = &BuildShopItem({.Name = "RemoveItem",
                                      .Title = "REMOVE",
                                      .Description = "Tap a creature\nto clear space",
                                      .Icon = app.CurrentTheme().RemoveIcon,
                                      .CardArt = kit.ShopCardOrange,
                                      .Price = app.Economy().RemovePrice,
                                      .Place = {{0.01f, 0.56f}, {0.99f, 0.79f}},
                                      .TryBuy = &CurrencyService::TryBuyRemove,
                                      .BoughtToast = "Remove charge added"});
    rerollOwnedText = &BuildShopItem({.Name = "RerollItem",
                                      .Title = "REROLL",
                                      .Description = "Replace the creature\nin hand",
                                      .Icon = app.CurrentTheme().RerollIcon,
                                      .CardArt = kit.ShopCardPurple,
                                      .Price = app.Economy().RerollPrice,
                                      .Place = {{0.01f, 0.32f}, {0.99f, 0.55f}},
                                      .TryBuy = &CurrencyService::TryBuyReroll,
                                      .BoughtToast = "Reroll charge added"});
    BuildShopThemeCard();
    // Applied after the last card, when the content is complete.
    home.ApplyModalTemplate();

    // Subscribed only once all three texts exist, because Refresh uses them without a null check.
    // The assignment also replaces a subscription left from an earlier Show.
    currencyChanged = app.Currency().Changed.Subscribe([this] { Refresh(); });
    home.SetModalCleanup([this] { currencyChanged = {}; });
    // The texts were built empty, so they are filled now rather than at the first change.
    Refresh();
}

void ShopModal::BuildBalance()
{
    auto& badge = PremiumUiFactory::CounterBadge("Balance", home.ModalContent(), {{0.29f, 0.87f}, {0.71f, 0.98f}});
    PremiumUiFactory::Icon("Coin", badge, PremiumIconKind::Coin, Pin{{0.18f, 0.53f}, Square(64)});
    balanceText = &PremiumUiFactory::Label("Amount", badge, "", {{0.29f, 0.12f}, {0.9f, 0.94f}},
                                           {.Size = 48,
                                            .Tint = GameUiSkin::WarmBrown,
                                            .Bold = true,
                                            .MinSize = 24,
                                            .Outline = PremiumUiFactory::Outline({1, 0.87f, 0.5f, 0.78f}, 1.4f),
                                            .Shadow = {0.3f, 0.12f, 0.03f, 0.32f}});
}

// The card's height comes from item.Place, and everything on it is placed in fractions of the
// card, so both boosters share one layout.
UiText& ShopModal::BuildShopItem(const Item& item)
{
    auto& card = BuildCard(item.Name, home.ModalContent(), item.Place, item.CardArt);
    UiFactory::Picture("Icon", card, {{0.035f, 0.17f}, {0.245f, 0.83f}},
                       item.Icon ? item.Icon : RuntimeSpriteLibrary::Circle());
    BuildHeading("ItemTitle", card, item.Title, {{0.3f, 0.58f}, {0.69f, 0.92f}}, 46, TextAlignment::BottomLeft);
    BuildDescription(card, item.Description, {{0.3f, 0.29f}, {0.67f, 0.6f}}, 31);
    auto& owned = BuildHeading("Inventory", card, "", {{0.3f, 0.07f}, {0.66f, 0.29f}}, 30);
    // The item is captured by copy, since the one passed in is a temporary of Show that is gone by
    // the time of a tap.
    BuildBuyButton(card, item.Price, [this, item] {
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator.
        const bool bought = (home.App().Currency().*item.TryBuy)();
        // A failed purchase does not say why, so the toast names both reasons.
        home.ShowToast(bought ? item.BoughtToast : "Not enough coins or inventory full");
    });
    return owned;
}

// Sells nothing itself, so it has no price or owned count, and nothing of it needs keeping for
// Refresh.
void ShopModal::BuildShopThemeCard()
{
    auto& card = BuildCard("ThemeShopCard", home.ModalContent(), {{0.01f, 0.075f}, {0.99f, 0.305f}},
                           GameUiKit::Catalog().ShopCardBlue);
    PremiumUiFactory::Icon("ThemeIcon", card, PremiumIconKind::Collection, Pin{{0.13f, 0.51f}, Square(96)});
    BuildHeading("Title", card, "ARCANE ATELIER", {{0.3f, 0.51f}, {0.67f, 0.88f}}, 37);
    BuildDescription(card, "Choose worlds\nand creature sets", {{0.3f, 0.14f}, {0.67f, 0.53f}}, 25);
    PremiumUiFactory::Button("Themes", card, "VIEW", {{0.7f, 0.2f}, {0.95f, 0.67f}},
                             [this] { home.ShowThemeGallery(); },
                             {.Accent = PremiumUiFactory::Gold,
                              .FontSize = 31,
                              .Shape = PremiumButtonShape::Wide,
                              .Role = PremiumButtonRole::Special});
}

// Valid only after Show has set the texts. Both boosters share one limit: with 2 charges and a
// limit of 5 the text reads "OWNED 2/5".
void ShopModal::Refresh()
{
    const CurrencyService& currency = home.App().Currency();
    const int most = home.App().Economy().MaxBoosterCharges;
    balanceText->SetText(FormatN0(currency.Coins()));
    removeOwnedText->SetText(fmt::format("OWNED {}/{}", currency.RemoveCharges(), most));
    rerollOwnedText->SetText(fmt::format("OWNED {}/{}", currency.RerollCharges(), most));
}

} // namespace Vesperloom
