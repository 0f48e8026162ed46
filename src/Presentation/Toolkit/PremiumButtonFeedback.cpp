#include "Presentation/Toolkit/PremiumButtonFeedback.h"

#include "Engine/Engine.h"
#include "Engine/Ui/UiImage.h"

namespace Vesperloom {

namespace {

constexpr float PressedScale = 0.955f;
constexpr float HighlightedScale = 1.018f;
constexpr float HighlightWhiteness = 0.06f;
constexpr float ScaleRate = 18;
constexpr float TintRate = 12;

/// The share of the way that is covered in this frame.
float Easing(float rate)
{
    return 1 - std::exp(-rate * Engine::Time().UnscaledDelta());
}

} // namespace

PremiumButtonFeedback::PremiumButtonFeedback(UiImage& surfaceImage)
    : BaseTint(surfaceImage.Tint), BaseScale(surfaceImage.Object().LocalScale()), surface(surfaceImage)
{}

void PremiumButtonFeedback::OnDisable()
{
    // A button that hides its own screen would otherwise come back still pressed in.
    pressed = highlighted = false;
    Object().SetLocalScale(BaseScale);
}

void PremiumButtonFeedback::Update()
{
    const float scale = pressed ? PressedScale : highlighted ? HighlightedScale : 1;
    Object().SetLocalScale(Lerp(Object().LocalScale(), BaseScale * scale, Easing(ScaleRate)));
    surface.Tint = Lerp(surface.Tint, Lerp(BaseTint, White, highlighted ? HighlightWhiteness : 0), Easing(TintRate));
}

} // namespace Vesperloom
