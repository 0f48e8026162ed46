/*
 * Draws a face from tables of parts. Build places a rectangle for the face, works out the length
 * of one face unit and hands over the tables that suit the creature. AddParts makes one image for
 * each entry and multiplies its position and size by that unit, so the face keeps its proportions
 * on a body of another size.
 */
#include "Presentation/Toolkit/KawaiiFaceUiFactory.h"

#include "Core/PieceCatalogSO.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Presentation/Toolkit/UiFactory.h"

#include <span>

namespace Vesperloom {

namespace {

constexpr Color Ink{0.045f, 0.018f, 0.12f, 0.98f};
constexpr Color Cheek{1, 0.34f, 0.64f, 0.72f};
constexpr Color Nose{1, 0.42f, 0.68f, 0.98f};

// As shares of the body's size.
constexpr float FaceUnit = 0.43f;
// On a body 200 across, a FaceOffset of 0.5 along an axis moves the face by 0.5 * 200 * 0.22 = 22.
constexpr float OffsetUnit = 0.22f;

// An Ellipse stays the circle image that each part starts as; the other two swap in a sprite of
// their own.
enum class Stroke { Ellipse, Mouth, Line };

/// Lengths are in face units. Later parts are drawn over earlier ones.
struct FacePart {
    const char* Name;
    Stroke Kind;
    Color Tint;
    Vec2 Position;
    Vec2 Size;
    float Degrees = 0;
};

// The highlights must follow the eyes to be seen. Both sit 0.035 to the left of their eye's centre
// and are not mirrored, as if lit from one side.
constexpr FacePart EveryFace[] = {
    {"CheekL", Stroke::Ellipse, Cheek, {-0.42f, -0.02f}, {0.23f, 0.1f}},
    {"CheekR", Stroke::Ellipse, Cheek, {0.42f, -0.02f}, {0.23f, 0.1f}},
    {"EyeL", Stroke::Ellipse, Ink, {-0.27f, 0.15f}, {0.17f, 0.24f}},
    {"EyeR", Stroke::Ellipse, Ink, {0.27f, 0.15f}, {0.17f, 0.24f}},
    {"HighlightL", Stroke::Ellipse, White, {-0.305f, 0.215f}, {0.05f, 0.065f}},
    {"HighlightR", Stroke::Ellipse, White, {0.235f, 0.215f}, {0.05f, 0.065f}},
    {"IdleMouth", Stroke::Mouth, Ink, {0, -0.17f}, {0.32f, 0.16f}},
};

constexpr FacePart CatNose[] = {{"Nose", Stroke::Ellipse, Nose, {0, -0.04f}, {0.085f, 0.058f}, 45}};

// The right side mirrors the left: the horizontal position and the angle change sign.
constexpr FacePart Whiskers[] = {
    {"WhiskerL1", Stroke::Line, Ink, {-0.39f, -0.08f}, {0.14f, 0.013f}, 6},
    {"WhiskerL2", Stroke::Line, Ink, {-0.38f, -0.14f}, {0.13f, 0.013f}, -8},
    {"WhiskerR1", Stroke::Line, Ink, {0.39f, -0.08f}, {0.14f, 0.013f}, -6},
    {"WhiskerR2", Stroke::Line, Ink, {0.38f, -0.14f}, {0.13f, 0.013f}, 8},
};

void AddParts(RectTransform& face, std::span<const FacePart> parts, float unit)
{
    for (const FacePart& part : parts) {
        const Pin place{Middle, part.Size * unit, part.Position * unit};
        auto& image = UiFactory::CircleImage(part.Name, face, place, part.Tint);
        image.Object().SetLocalRotation(part.Degrees);
        if (part.Kind == Stroke::Mouth) {
            image.Picture = RuntimeSpriteLibrary::KawaiiMouth();
            image.PreserveAspect = true;
        } else if (part.Kind == Stroke::Line) {
            image.Picture = RuntimeSpriteLibrary::RoundedRect();
            image.Type = ImageType::Thin;
        }
    }
}

} // namespace

RectTransform& KawaiiFaceUiFactory::Build(std::string_view name, RectTransform& parent, float canvasSize,
                                          const PieceDefinition& definition)
{
    auto& face =
        UiFactory::Rect(name, parent, Pin{Middle, Square(canvasSize), definition.FaceOffset * canvasSize * OffsetUnit});
    // On a body 200 across with a FaceScale of 1 the unit is 86, which makes an eye about 14.6 by
    // 20.6. FaceScale does not enter the offset above, so a bigger face keeps its centre.
    const float unit = canvasSize * FaceUnit * definition.FaceScale;
    AddParts(face, EveryFace, unit);
    // ShowWhiskers counts for cats alone; with another profile it has no effect.
    if (definition.FaceProfile == CreatureFaceProfile::Cat) {
        AddParts(face, CatNose, unit);
        if (definition.ShowWhiskers)
            AddParts(face, Whiskers, unit);
    }
    return face;
}

} // namespace Vesperloom
