#pragma once

#include "Engine/Scene/Component.h"

namespace Vesperloom {

class UiButton;
class UiImage;
class UiText;
struct ThemeDefinitionSO;

enum class PremiumButtonRole { Auto, Primary, Secondary, Reward, Special, Danger, Neutral, Wallet };

/// Paints a button in the colour that its role has in the current world, and again whenever the world or the button's
/// state changes.
class SemanticButtonVisual : public Component {
public:
    /// All three are on this object or below it. Auto counts as Secondary.
    SemanticButtonVisual(const UiButton& targetButton, UiImage& targetSurface, UiText& targetLabel,
                         PremiumButtonRole buttonRole);

    PremiumButtonRole Role() const { return role; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;
    void Refresh();

    const UiButton& button;
    UiImage& surface;
    UiText& label;
    PremiumButtonRole role;
    bool selected = false;

    const ThemeDefinitionSO* lastTheme = nullptr;
    bool lastInteractable = true;
};

} // namespace Vesperloom
