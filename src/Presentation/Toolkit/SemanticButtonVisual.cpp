/*
 * Chooses a button's face material and label tint from its role, the current theme and its
 * selected and disabled states. Refresh gathers these into a Paint, and ResolveMaterial turns each
 * distinct Paint into one material that is kept and shared. Theme and interactability are polled
 * in LateUpdate against the values last painted, while a change of selection repaints at once.
 */
#include "Presentation/Toolkit/SemanticButtonVisual.h"

#include "Core/ThemeDefinitionSO.h"
#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Ui/UiButton.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

namespace {

constexpr const char* ShaderResource = "Vesperloom/UI/Shaders/SemanticButtonPalette";
constexpr Color DisabledLabel{0.88f, 0.91f, 0.91f, 0.90f};
constexpr Color WalletFrom{0.32f, 0.94f, 0.67f};
constexpr Color WalletTo{0.66f, 0.25f, 0.96f};

/// Where a world keeps a role's colour, and what stands in when it leaves that transparent.
struct RoleColors {
    PremiumButtonRole Role;
    Color ThemeDefinitionSO::*OfTheme;
    Color Fallback;
    Color MoonlightFallback;
};

using Role = PremiumButtonRole;
constexpr RoleColors Palette[] = {
    {Role::Primary, &ThemeDefinitionSO::ButtonPrimary, {0.55f, 0.88f, 0.08f}, {0.54f, 0.31f, 1}},
    {Role::Secondary, &ThemeDefinitionSO::ButtonSecondary, {0.04f, 0.74f, 0.94f}, {0.24f, 0.62f, 1}},
    {Role::Reward, &ThemeDefinitionSO::ButtonReward, {1, 0.55f, 0.035f}, {1, 0.70f, 0.12f}},
    {Role::Special, &ThemeDefinitionSO::ButtonSpecial, {0.62f, 0.24f, 0.88f}, {0.78f, 0.28f, 0.94f}},
    {Role::Danger, &ThemeDefinitionSO::ButtonDanger, {0.94f, 0.25f, 0.22f}, {1, 0.30f, 0.48f}},
    {Role::Neutral, &ThemeDefinitionSO::ButtonNeutral, {0.43f, 0.55f, 0.60f}, {0.34f, 0.39f, 0.55f}},
};

// The whole look of a face, and the key by which materials are shared. Whatever else comes to
// affect the material has to be added here, or buttons that differ would get the same one.
struct Paint {
    Color From;
    Color To;
    bool Selected;
    bool Disabled;

    bool operator==(const Paint&) const = default;
};

// Null until the app exists and is initialized, in which case FaceColor uses the ordinary
// fallback.
const ThemeDefinitionSO* CurrentTheme()
{
    const AppBootstrapper* app = AppBootstrapper::Instance();
    return app && app->IsInitialized() ? &app->CurrentTheme() : nullptr;
}

Color FaceColor(const ThemeDefinitionSO* theme, Role role)
{
    const auto* found = std::ranges::find(Palette, role, &RoleColors::Role);
    // Palette[1] is Secondary, which stands in for any role that has no row.
    const RoleColors& colors = found != std::end(Palette) ? *found : Palette[1];
    // An alpha of 0.01 or less counts as a colour that the theme has not set.
    if (theme && (theme->*colors.OfTheme).A > 0.01f)
        return theme->*colors.OfTheme;
    return theme && theme->Id == "moonlight" ? colors.MoonlightFallback : colors.Fallback;
}

/// Buttons that look alike share a material. None without the shader, which leaves the sprite as it is drawn.
AssetRef<Material> ResolveMaterial(const Paint& paint)
{
    // Kept for the life of the process and searched in order, which suits the few distinct paints
    // there are. Since buttons share these materials, changing one afterwards would repaint all
    // the buttons that use it.
    static std::vector<std::pair<Paint, AssetRef<Material>>> materials;

    const auto shader = Engine::Resources().LoadShader(ShaderResource);
    if (!shader)
        return nullptr;
    for (const auto& [known, material] : materials) {
        if (known == paint)
            return material;
    }
    const auto material = std::make_shared<Material>(shader);
    material->SetColor("_FaceColorA", paint.From);
    material->SetColor("_FaceColorB", paint.To);
    // The comparison becomes 1 or 0, so the gradient is on only when the two colours differ.
    material->SetFloat("_GradientStrength", paint.From != paint.To);
    material->SetFloat("_SelectedStrength", paint.Selected);
    material->SetFloat("_DisabledStrength", paint.Disabled);
    return materials.emplace_back(paint, material).second;
}

} // namespace

SemanticButtonVisual::SemanticButtonVisual(const UiButton& targetButton, UiImage& targetSurface, UiText& targetLabel,
                                           PremiumButtonRole buttonRole)
    : button(targetButton), surface(targetSurface), label(targetLabel),
      role(buttonRole == PremiumButtonRole::Auto ? PremiumButtonRole::Secondary : buttonRole)
{}

void SemanticButtonVisual::SetSelected(bool value)
{
    // LateUpdate does not watch this flag, hence the direct Refresh.
    selected = value;
    Refresh();
}

void SemanticButtonVisual::Awake()
{
    // The outline depends on the role alone, which is fixed at construction, so it is set once
    // here and not in Refresh.
    const bool warm = role == PremiumButtonRole::Reward;
    UiFactory::ApplyTextStyle(label, warm ? UiTextStyle::ButtonBrownOutline : UiTextStyle::ButtonNavyOutline);
}

void SemanticButtonVisual::LateUpdate()
{
    // Compares addresses, so a switch to another theme object is noticed, but not an edit to the
    // colours of the current one.
    if (CurrentTheme() != lastTheme || button.Interactable != lastInteractable)
        Refresh();
}

void SemanticButtonVisual::Refresh()
{
    lastTheme = CurrentTheme();
    lastInteractable = button.Interactable;

    // Selected wins over disabled: a chosen button that can't be pressed keeps its full colours
    // and white label.
    Paint paint{WalletFrom, WalletTo, selected, !button.Interactable && !selected};
    // Only the wallet keeps the two fixed colours. Other roles get one colour at both ends, which
    // turns the gradient off.
    if (role != PremiumButtonRole::Wallet)
        paint.From = paint.To = FaceColor(lastTheme, role);
    surface.Effect = ResolveMaterial(paint);
    label.Tint = paint.Disabled ? DisabledLabel : White;
}

} // namespace Vesperloom
