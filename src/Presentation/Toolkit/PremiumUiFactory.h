#pragma once

#include "Engine/Ui/UiButton.h"
#include "Presentation/Toolkit/GameUiSkin.h"
#include "Presentation/Toolkit/SemanticButtonVisual.h"
#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

enum class PremiumButtonShape { Auto, Compact, Wide, UltraWide };

struct ButtonOptions {
    /// Accent and Primary only help to choose the role when that is Auto.
    Color Accent = GameUiSkin::Sky;
    bool Primary = false;
    float FontSize = 38;
    PremiumButtonShape Shape = PremiumButtonShape::Auto;
    PremiumButtonRole Role = PremiumButtonRole::Auto;
};

/// The skinned widgets. A fitted one keeps its sprite's shape inside a slot, named `name`LayoutSlot, that takes the
/// given place; what is returned is the widget, not the slot.
namespace PremiumUiFactory {

using Action = std::function<void()>;

inline constexpr Color Navy = GameUiSkin::Ink;
inline constexpr Color Glass = GameUiSkin::Cream;
inline constexpr Color GlassLight{1, 0.91f, 0.70f};
inline constexpr Color Muted = GameUiSkin::MutedBrown;
inline constexpr Color Gold = GameUiSkin::Gold;

/// Any sprite, fitted. It takes pointer hits.
UiImage& FittedImage(std::string_view name, RectTransform& parent, const Anchors& place, SpriteRef sprite);

/// As FittedImage, in a slot that is already there, such as a row of a list.
UiImage& FitInSlot(std::string_view name, RectTransform& slot, SpriteRef sprite);

/// Brings a widget in front of its siblings, together with its slot when it has one.
void MoveToFront(RectTransform& widget);

// These take pointer hits.
/// Fitted, with the cream panel that is nearest in shape to the place.
UiImage& Panel(std::string_view name, RectTransform& parent, const Anchors& place);
UiImage& PopupPanel(std::string_view name, RectTransform& parent, const Anchors& place);
UiImage& StretchableCard(std::string_view name, RectTransform& parent, const Anchors& place,
                         float verticalInset = 0.065f);
UiImage& InputFieldSurface(std::string_view name, RectTransform& parent, const Anchors& place);

// These let the pointer through.
UiImage& TitleBanner(std::string_view name, RectTransform& parent, const Anchors& place);
UiImage& CounterBadge(std::string_view name, RectTransform& parent, const Anchors& place);
UiImage& SquareCard(std::string_view name, RectTransform& parent, const Anchors& place);
UiImage& Icon(std::string_view name, RectTransform& parent, PremiumIconKind kind, const Anchors& place);

/// As UiFactory::Text, but a nearly white text with no style of its own gets the brown outline.
UiText& Label(std::string_view name, RectTransform& parent, std::string_view value, const Anchors& place,
              TextOptions options);

/// For TextOptions::Outline: a rim that reaches about `distance` canvas units out from a text of ordinary size.
constexpr TextOutline Outline(Color color, float distance = 2)
{
    return {color, std::clamp(distance * 0.125f, 0.16f, 0.34f)};
}

/// Fitted, and painted in the colour that its role has in the current world.
UiButton& Button(std::string_view name, RectTransform& parent, std::string_view label, const Anchors& place,
                 Action onClick, const ButtonOptions& options = {});
UiButton& WalletButton(std::string_view name, RectTransform& parent, std::string_view label, const Anchors& place,
                       Action onClick, float fontSize = 30, PremiumButtonShape shape = PremiumButtonShape::UltraWide);
UiButton& IconButton(std::string_view name, RectTransform& parent, PremiumIconKind kind, const Pin& place,
                     Action onClick);

/// Makes a button of any image: it swells under the pointer and sinks when pressed, but does not darken.
UiButton& MakePressable(UiImage& surface, Action onClick);

/// Of a Button or a WalletButton.
UiText& LabelOf(const UiButton& button);
/// Of an IconButton, for as long as it keeps the name "Icon".
UiImage& IconOf(const UiButton& button);

/// Lights a Button up as the chosen one of several. Other buttons don't change.
void SetSelected(UiButton& button, bool selected);

PremiumButtonRole ResolveButtonRole(std::string_view name, std::string_view label, const ButtonOptions& options);

} // namespace PremiumUiFactory

} // namespace Vesperloom
