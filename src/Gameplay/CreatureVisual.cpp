/*
 * Shows one creature as a stack of sprites under a child object and animates that child's scale.
 * Awake builds the child, the sprites and the face component, and the other methods use them
 * unchecked, so it has to run first. Configure can be repeated on the same creature: it ends any
 * animation, picks art or a drawn body, and then fits the face. PlaySpawnPulse and PlayImpact
 * store an animation, which Update advances until StopAnimation puts the scale back to 1.
 */
#include "Gameplay/CreatureVisual.h"

#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Gameplay/WorldDrawing.h"

namespace Vesperloom {

namespace {

constexpr Color AuraGold{1, 0.73f, 0.12f, 0.34f};
constexpr Color HaloGold{1, 0.84f, 0.2f, 0.85f};
constexpr int FirstLevelWithEars = 4;
constexpr int FirstLevelWithLargeEars = 9;

// Shorter requests are stretched to this: a pulse asked to last 0.1 seconds still takes 0.26.
constexpr float MinimumMergePulseDuration = 0.26f;
constexpr float PulseStartScale = 0.72f;
constexpr float PulsePeakProgress = 0.65f;
constexpr float SquashDuration = 1.0f / 16;
// Below this speed only the face reacts.
constexpr float SlowestSquashingImpact = 1.2f;

} // namespace

void CreatureVisual::Configure(const PieceDefinition& definition, const CreatureSkinEntry* skinEntry, bool golden)
{
    StopAnimation();
    // This switches the halo as well, which is a child of the aura.
    goldenAura->Object().SetActive(golden);
    goldenAura->Object().SetLocalScale(Square(definition.WorldDiameter() * 1.2f));

    // An earlier definition may have left the glow and the ears on, and only ShowDrawnBody turns
    // them on again.
    fallbackGlow->SetEnabled(false);
    if (fallbackDetail)
        fallbackDetail->SetActive(false);

    if (skinEntry && skinEntry->BodySprite)
        ShowArt(definition, skinEntry->BodySprite, skinEntry->VisualScaleCorrection, skinEntry->BodyVisualOffset);
    else if (definition.BodySprite)
        ShowArt(definition, definition.BodySprite, definition.VisualScaleCorrection, definition.BodyVisualOffset);
    else
        ShowDrawnBody(definition);

    faceAnimator->Configure(definition, *visualRoot);
}

void CreatureVisual::PlaySpawnPulse(float overshoot, float duration)
{
    if (!IsActiveAndEnabled())
        return;
    // A pulse replaces whatever animation is running, while a squash gives way to one.
    animation = {ScaleAnimation::Kind::SpawnPulse, Square(overshoot), std::max(duration, MinimumMergePulseDuration)};
    // Set at once, or the creature would stand at full size until the next Update.
    visualRoot->SetLocalScale(animation->Scale());
}

void CreatureVisual::PlayImpact(float speed)
{
    faceAnimator->PlayImpact();
    if (speed < SlowestSquashingImpact || animation || !IsActiveAndEnabled())
        return;
    // Full strength is reached at a speed of 8. A speed of 4 gives 0.5, and so a peak 1.06 wide
    // and 0.95 high.
    const float strength = Clamp01(speed * 0.125f);
    animation = {ScaleAnimation::Kind::Squash, {1 + 0.12f * strength, 1 - 0.1f * strength}, SquashDuration};
}

// A squash follows half a sine wave, out to the peak at half time and back. A pulse climbs evenly
// from 0.72 to its peak in the first 65% of the time, then sinks to 1: with a peak of 1.2, a
// progress of 0.325 gives 0.96.
Vec2 CreatureVisual::ScaleAnimation::Scale() const
{
    const float progress = Elapsed / Duration;
    if (Type == Kind::Squash)
        return Lerp(Square(1), Peak, std::sin(Pi * progress));
    if (progress < PulsePeakProgress)
        return Lerp(Square(PulseStartScale), Peak, progress / PulsePeakProgress);
    return Lerp(Peak, Square(1), (progress - PulsePeakProgress) / (1 - PulsePeakProgress));
}

void CreatureVisual::Awake()
{
    visualRoot = &Object().CreateChild("Visual");
    // The sorting orders put the aura and its halo at -1, the glow and the ears at 0, and the body
    // in front at 1.
    goldenAura = &CreateRenderer("GoldenAura", *visualRoot, RuntimeSpriteLibrary::Sparkle(), -1, AuraGold);
    goldenAura->Object().SetActive(false);
    // The body hides all of the sparkle but its faint tips, so it takes a halo to tell a golden creature.
    CreateRenderer("Halo", goldenAura->Object(), RuntimeSpriteLibrary::Circle(), -1, HaloGold)
        .Object()
        .SetLocalScale(Square(1.03f));
    fallbackGlow = &CreateRenderer("FallbackGlow", *visualRoot, RuntimeSpriteLibrary::Circle(), 0);
    body = &CreateRenderer("BodyRenderer", *visualRoot, RuntimeSpriteLibrary::Circle(), 1);
    faceAnimator = &Object().GetOrAddComponent<CreatureFaceAnimator>();
}

void CreatureVisual::Update()
{
    if (!animation)
        return;
    animation->Elapsed += AnimationStep();
    if (animation->Elapsed < animation->Duration)
        visualRoot->SetLocalScale(animation->Scale());
    else
        StopAnimation();
}

void CreatureVisual::ShowArt(const PieceDefinition& definition, const SpriteRef& art, float scaleCorrection,
                             Vec2 offset)
{
    body->Picture = art;
    body->Tint = White;
    body->Object().SetLocalPosition(offset * definition.Radius);
    // Dividing by the picture's own width makes art of any size fit the creature: a diameter of 2
    // and art 4 wide give 0.5 before correction. The floor of 0.01 prevents a division by zero.
    body->Object().SetLocalScale(
        Square(definition.WorldDiameter() * scaleCorrection / std::max(0.01f, art->WorldSize().X)));
}

void CreatureVisual::ShowDrawnBody(const PieceDefinition& definition)
{
    // This also clears the offset that earlier art may have left. The tint has to follow, because
    // ShowArt sets it to white.
    ShowArt(definition, RuntimeSpriteLibrary::Circle(), 1, {});
    body->Tint = definition.BodyColor;

    fallbackGlow->SetEnabled(true);
    fallbackGlow->Tint = definition.AccentColor.WithAlpha(0.22f);
    fallbackGlow->Object().SetLocalScale(Square(definition.WorldDiameter() * 1.09f));

    if (definition.Level >= FirstLevelWithEars)
        ShowEars(definition);
}

void CreatureVisual::ShowEars(const PieceDefinition& definition)
{
    // The ears are made on first need and then kept, so later calls only recolour and place them.
    if (!fallbackDetail) {
        fallbackDetail = &visualRoot->CreateChild("FallbackDetail");
        for (const char* name : {"EarL", "EarR"})
            CreateRenderer(name, *fallbackDetail, RuntimeSpriteLibrary::Circle(), 0);
    }
    fallbackDetail->SetActive(true);

    const float width = definition.Radius * (definition.Level >= FirstLevelWithLargeEars ? 0.48f : 0.34f);
    // The sign flips after each ear, which puts the first at -0.56 radii and the second at 0.56.
    float side = -1;
    for (const auto& ear : fallbackDetail->Children()) {
        ear->GetComponent<SpriteRenderer>()->Tint = definition.AccentColor;
        ear->SetLocalScale({width, width * 1.3f});
        ear->SetLocalPosition(Vec2{0.56f * side, 0.7f} * definition.Radius);
        side = -side;
    }
}

void CreatureVisual::StopAnimation()
{
    animation.reset();
    visualRoot->SetLocalScale(Square(1));
}

} // namespace Vesperloom
