/*
 * Draws one login calendar tile from a Content value. Configure lays the card art down first, then
 * adds the header, reward and amount regions and fills them with the day, the icon and the amount.
 * The current and finale flags choose the sprite, text style, sizes and scale between them, while
 * the claimed flag adds a tint and a check mark. Configure removes no earlier children, so each
 * tile is configured once.
 */
#include "Presentation/Home/LoginRewardCardView.h"

#include "Engine/Ui/LayoutRules.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Presentation/Toolkit/GameUiKit.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

namespace Vesperloom {

namespace {

// The three weights add up to 1, so each reads as a share of the card's height.
constexpr float HeaderRegionWeight = 0.24f;
constexpr float RewardRegionWeight = 0.48f;
constexpr float AmountRegionWeight = 0.28f;
constexpr float CurrentSmallArtScale = 1.17f;
constexpr float CurrentFinaleArtScale = 1.1f;
constexpr Vec2 ClaimedCheckAnchor{0.72f, 0.67f};
constexpr Color ClaimedTint{0.64f, 0.82f, 0.76f};

SpriteRef CardSprite(bool current, bool finale)
{
    const UiKitCatalogSO& kit = GameUiKit::Catalog();
    const SpriteRef& wide = current ? kit.DailyCurrentWide : kit.DailyFutureWide;
    const SpriteRef& small = current ? kit.DailyCurrentSmall : kit.DailyFutureSmall;
    const SpriteRef& sprite = finale ? wide : small;
    // A sprite the catalog lacks is replaced by the general panel. BuildCardArt still tests the
    // result for null.
    return sprite ? sprite : GameUiSkin::Panel();
}

/// The deep top border keeps the card's header strip from stretching.
SpriteBorder CardBorder(Vec2 pixels)
{
    // A sprite of 100 by 200 pixels gets 12 at each side, 20 below and 56 above.
    return {.Left = pixels.X * 0.12f, .Bottom = pixels.Y * 0.1f, .Right = pixels.X * 0.12f, .Top = pixels.Y * 0.28f};
}

void BuildCaption(std::string_view name, RectTransform& region, std::string_view text, float size, bool current)
{
    TextOptions options{.Size = size, .Bold = true};
    if (current)
        options.Tint = GameUiSkin::WarmBrown;
    else
        options.Style = UiTextStyle::ButtonNavyOutline;
    PremiumUiFactory::Label(name, region, text, Stretch, options);
}

} // namespace

void LoginRewardCardView::Configure(const Content& content)
{
    BuildCardArt(content);

    auto& regions = UiFactory::Rect("ContentLayout", Rect());
    auto& header = UiFactory::ListRow("HeaderRegion", regions, 0, HeaderRegionWeight);
    auto& reward = UiFactory::ListRow("RewardRegion", regions, 0, RewardRegionWeight);
    auto& amount = UiFactory::ListRow("AmountRegion", regions, 0, AmountRegionWeight);
    regions.Object().AddComponent<VerticalLayout>().Apply();

    BuildCaption("Day", header, content.DayText, content.Finale ? 31 : 27, content.Current);
    UiFactory::Picture("RewardIcon", reward, Pin{Middle, Square(content.Finale ? 112 : 94)}, content.RewardSprite);
    // Without a check sprite in the catalog a claimed day is marked by its tint alone.
    if (const SpriteRef& check = GameUiKit::Catalog().ClaimedCheck; check && content.Claimed)
        UiFactory::Picture("ClaimedCheck", reward, Pin{ClaimedCheckAnchor, Square(content.Finale ? 68 : 58)}, check);
    BuildCaption("Amount", amount, content.AmountText, content.Finale ? 34 : 31, content.Current);
}

void LoginRewardCardView::BuildCardArt(const Content& content)
{
    const SpriteRef sprite = CardSprite(content.Current, content.Finale);
    auto& art = UiFactory::Image("CardArt", Rect(), Stretch,
                                 {.Picture = sprite ? sprite : RuntimeSpriteLibrary::RoundedRect(),
                                  .Tint = content.Claimed ? ClaimedTint : White,
                                  .Type = ImageType::Sliced,
                                  .RaycastTarget = false});
    if (sprite)
        art.Border = CardBorder(sprite->PixelSize());
    // Only the art grows, so the texts and icon keep their size. At 1.17, art 100 wide is drawn
    // 117 wide and reaches past its tile.
    if (content.Current)
        art.Object().SetLocalScale(Square(content.Finale ? CurrentFinaleArtScale : CurrentSmallArtScale));
}

} // namespace Vesperloom
