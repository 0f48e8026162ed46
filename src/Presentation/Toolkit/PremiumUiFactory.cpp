/*
 * Builds the game's dressed widgets from plain images and texts. A fitted widget lies in a slot, a
 * rectangle at the asked place, inside which the image keeps its sprite's proportions; popup
 * panels, title banners and icon buttons are placed directly. For panels and buttons the shape of
 * the place picks the sprite. Both Button and IconButton go through MakePressable for the click
 * and the feedback, and Button also adds the SemanticButtonVisual that SetSelected looks up later.
 */
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include "Base/Strings.h"
#include "Engine/Ui/LayoutRules.h"
#include "Presentation/Toolkit/PremiumButtonFeedback.h"

namespace Vesperloom::PremiumUiFactory {

namespace {

// MoveToFront knows a slot by this ending, and layout templates spell it out in their paths, so a
// change here has to be made there too.
constexpr std::string_view SlotSuffix = "LayoutSlot";
constexpr Color PressedTint{0.78f, 0.84f, 0.90f};
constexpr Color LabelShadow{0.08f, 0.14f, 0.18f, 0.55f};

RectTransform& Slot(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return UiFactory::Rect(std::string(name).append(SlotSuffix), parent, place);
}

UiImage& LetPointerThrough(UiImage& image)
{
    image.RaycastTarget = false;
    return image;
}

/// The shape that a place would have as a part of the whole canvas, which is what picks a widget's sprite.
float TargetAspect(const RectTransform& parent, const Anchors& place)
{
    // The anchors count as shares of the canvas: 0.8 of the width and 0.1 of the height of 1080 by
    // 1920 is 864 by 192, an aspect of 4.5. Without a usable canvas, that same resolution is
    // assumed.
    if (const Vec2 span = place.Max - place.Min; span.Y > 0.0001f) {
        const auto* canvas = parent.Object().GetComponentInParent<Canvas>();
        const bool measured = canvas && canvas->ReferenceResolution.Y > 0.01f;
        const Vec2 size = span * (measured ? canvas->ReferenceResolution : Vec2{1080, 1920});
        return std::abs(size.X / size.Y);
    }
    // Anchors that meet in height leave just the offsets to measure. A place with almost no height
    // counts as square, which avoids a division by zero.
    const Vec2 size = place.OffsetMax - place.OffsetMin;
    return std::abs(size.Y) > 0.01f ? std::abs(size.X / size.Y) : 1;
}

SpriteRef PanelSprite(float aspect)
{
    // An aspect of 4.5 takes the ultra wide panel, 3 the medium one and 1.5 the plain one. If that
    // sprite is missing, the wide panel is tried and then the plain one.
    SpriteRef sprite = aspect >= 4.3f   ? GameUiSkin::UltraWidePanel()
                       : aspect >= 1.8f ? GameUiSkin::MediumPanel()
                                        : GameUiSkin::Panel();
    if (!sprite)
        sprite = GameUiSkin::WidePanel();
    return sprite ? sprite : GameUiSkin::Panel();
}

SpriteRef ButtonSprite(PremiumButtonShape shape, float aspect)
{
    using enum PremiumButtonShape;
    // A stated shape skips the thresholds. With Auto, an aspect of 6 gives UltraWide, 3 gives Wide
    // and 2 gives Compact. Compact has no sprite of its own below and ends at the plain green
    // button, as does a shape whose sprite is missing.
    if (shape == Auto)
        shape = aspect >= 5.2f ? UltraWide : aspect >= 2.25f ? Wide : Compact;
    const SpriteRef sprite = shape == UltraWide ? GameUiSkin::UltraWideGreenButton()
                             : shape == Wide    ? GameUiSkin::WideGreenButton()
                                                : nullptr;
    return sprite ? sprite : GameUiSkin::GreenButton();
}

bool IsGold(Color color)
{
    // GameUiSkin::Gold passes, while Coral fails because its green is 0.30.
    return color.R > 0.82f && color.G > 0.52f && color.B < 0.45f;
}

} // namespace

UiImage& FittedImage(std::string_view name, RectTransform& parent, const Anchors& place, SpriteRef sprite)
{
    return FitInSlot(name, Slot(name, parent, place), std::move(sprite));
}

UiImage& FitInSlot(std::string_view name, RectTransform& slot, SpriteRef sprite)
{
    auto& image = UiFactory::Image(name, slot, Stretch, {.Picture = sprite, .PreserveAspect = true});
    // Without a sprite there are no proportions to keep, so the image simply fills the slot. The
    // test of the height guards the division.
    if (sprite && sprite->PixelSize().Y > 0)
        image.Object().AddComponent<AspectFitter>(sprite->PixelSize().X / sprite->PixelSize().Y);
    return image;
}

void MoveToFront(RectTransform& widget)
{
    // A fitted widget is drawn among its slot's siblings, so moving the widget inside its slot
    // would not bring it forward. One that has no slot is moved itself.
    GameObject* above = widget.Object().Parent();
    (above && above->Name().ends_with(SlotSuffix) ? *above : widget.Object()).MoveToFront();
}

UiImage& Panel(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return FittedImage(name, parent, place, PanelSprite(TargetAspect(parent, place)));
}

UiImage& PopupPanel(std::string_view name, RectTransform& parent, const Anchors& place)
{
    auto& panel =
        UiFactory::Image(name, parent, place, {.Picture = GameUiSkin::PopupPanel(), .Type = ImageType::Sliced});
    panel.PixelsPerUnitMultiplier = 0.55f;
    return panel;
}

UiImage& StretchableCard(std::string_view name, RectTransform& parent, const Anchors& place, float verticalInset)
{
    // At most 0.22 is cut off at the top and at the bottom, which leaves the card at least 56
    // percent of the slot's height.
    const float inset = std::clamp(verticalInset, 0.0f, 0.22f);
    return UiFactory::Image(name, Slot(name, parent, place), {{0, inset}, {1, 1 - inset}},
                            {.Picture = GameUiSkin::Panel(), .Type = ImageType::Sliced});
}

UiImage& InputFieldSurface(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return FittedImage(name, parent, place, GameUiSkin::UltraWidePanel());
}

UiImage& TitleBanner(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return UiFactory::Image(name, parent, place,
                            {.Picture = GameUiSkin::TitleBanner(), .Type = ImageType::Sliced, .RaycastTarget = false});
}

UiImage& CounterBadge(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return LetPointerThrough(FittedImage(name, parent, place, GameUiSkin::Counter()));
}

UiImage& SquareCard(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return LetPointerThrough(FittedImage(name, parent, place, GameUiSkin::Panel()));
}

UiImage& Icon(std::string_view name, RectTransform& parent, PremiumIconKind kind, const Anchors& place)
{
    return UiFactory::Picture(name, parent, place, GameUiSkin::Icon(kind));
}

UiText& Label(std::string_view name, RectTransform& parent, std::string_view value, const Anchors& place,
              TextOptions options)
{
    // Near-white text without a style gets the brown outline. The lowest channel decides, so
    // Cream, with its blue of 0.80, goes without.
    if (!options.Style && std::min({options.Tint.R, options.Tint.G, options.Tint.B}) > 0.9f)
        options.Style = UiTextStyle::DisplayBrownOutline;
    return UiFactory::Text(name, parent, value, place, options);
}

UiButton& Button(std::string_view name, RectTransform& parent, std::string_view label, const Anchors& place,
                 Action onClick, const ButtonOptions& options)
{
    auto& surface = FittedImage(name, parent, place, ButtonSprite(options.Shape, TargetAspect(parent, place)));
    auto& button = MakePressable(surface, std::move(onClick));
    button.PressedTint = PressedTint;

    // The label may shrink to 62 percent of its size but not below 18: a size of 40 allows 24.8,
    // while 24 would allow 14.88 and is held at 18.
    auto& text = UiFactory::Text("Label", surface, label, Stretched({28, 9}, {-28, 5}),
                                 {.Size = options.FontSize,
                                  .Bold = true,
                                  .MinSize = std::max(18.0f, options.FontSize * 0.62f),
                                  .Ellipsis = true,
                                  .CharacterSpacing = 0.5f,
                                  .Shadow = LabelShadow});
    // Comes last because it takes the button, the surface and the label. The role is worked out
    // here from the name and label as given, so changing the text later does not run that choice
    // again.
    surface.Object().AddComponent<SemanticButtonVisual>(button, surface, text, ResolveButtonRole(name, label, options));
    return button;
}

UiButton& WalletButton(std::string_view name, RectTransform& parent, std::string_view label, const Anchors& place,
                       Action onClick, float fontSize, PremiumButtonShape shape)
{
    auto& button = Button(name, parent, label, place, std::move(onClick),
                          {.FontSize = fontSize, .Shape = shape, .Role = PremiumButtonRole::Wallet});
    // Button has laid the label across the whole surface, so its left edge is moved in to make
    // room for the icon.
    LabelOf(button).Rect().Place({{0.24f, 0}, {1, 1}, {4, 9}, {-30, 5}});
    UiFactory::Picture("WalletIcon", button, {{0.055f, 0.12f}, {0.245f, 0.88f}}, GameUiSkin::SolanaWalletIcon());
    return button;
}

UiButton& IconButton(std::string_view name, RectTransform& parent, PremiumIconKind kind, const Pin& place,
                     Action onClick)
{
    const bool closes = kind == PremiumIconKind::Close;
    auto& surface = UiFactory::Image(
        name, parent, place,
        {.Picture = closes ? GameUiSkin::CloseButton() : GameUiSkin::SquareButton(), .PreserveAspect = true});
    auto& button = MakePressable(surface, std::move(onClick));
    button.PressedTint = PressedTint;
    // The icon sits slightly above the middle and grows with the button: on one 90 across, the
    // cross is 30.6 and another icon 43.2.
    Icon("Icon", surface, kind, Pin{{0.5f, 0.55f}, place.Size * (closes ? 0.34f : 0.48f)});
    return button;
}

UiButton& MakePressable(UiImage& surface, Action onClick)
{
    // The surface may have been made to let the pointer through, and it would then get no clicks.
    surface.RaycastTarget = true;
    auto& button = surface.Object().AddComponent<UiButton>(std::move(onClick));
    surface.Object().AddComponent<PremiumButtonFeedback>(surface);
    return button;
}

UiText& LabelOf(const UiButton& button)
{
    // The button must have a text below it, as those from Button do. One from IconButton has none,
    // so it must not be passed here.
    return *button.Object().GetComponentInChildren<UiText>();
}

UiImage& IconOf(const UiButton& button)
{
    // Needs a child called exactly "Icon", as IconButton makes it. The picture on a wallet button
    // is called "WalletIcon" and is not found by this.
    return *button.Object().Find("Icon")->GetComponent<UiImage>();
}

void SetSelected(UiButton& button, bool selected)
{
    // A button without this component, such as one from IconButton, is left as it is.
    if (auto* visual = button.Object().GetComponent<SemanticButtonVisual>())
        visual->SetSelected(selected);
}

PremiumButtonRole ResolveButtonRole(std::string_view name, std::string_view label, const ButtonOptions& options)
{
    using enum PremiumButtonRole;
    // A stated role settles it before any words are searched, which is how WalletButton gets its
    // role whatever its label says.
    if (options.Role != Auto)
        return options.Role;

    // Upper case makes the search ignore case, and the space keeps the end of the name and the
    // start of the label from running into one word.
    const std::string key = ToUpper(name) + " " + ToUpper(label);
    // True if at least one of the words occurs, also as part of a longer one.
    const auto mentions = [&key](auto... words) { return (... || (key.find(words) != key.npos)); };
    // The order of these tests matters. "Disconnect wallet" has to miss this one to become Danger,
    // and "ClaimDouble" has to be met as Special before the plain "CLAIM" would make it a Reward.
    if (mentions("WALLET") && !mentions("DISCONNECT"))
        return Wallet;
    if (mentions("LEAVE", "LOG OUT", "DELETE", "DISCONNECT"))
        return Danger;
    if (mentions("RESTART", "CLAIMDOUBLE", "CLAIM X2"))
        return Special;
    if (mentions("CLAIM") || IsGold(options.Accent))
        return Reward;
    if (options.Primary)
        return Primary;
    // Blue must exceed 1.35 times the red, and red must be above 0.32. Red 0.5 with blue 0.8 is
    // violet, as 0.8 is more than 0.675; Sky, with red 0.12, is not and gives Secondary.
    const bool violet = options.Accent.B > 1.35f * options.Accent.R && options.Accent.R > 0.32f;
    return violet ? Special : Secondary;
}

} // namespace Vesperloom::PremiumUiFactory
