/*
 * Turns a merge, an awakening or a removal into pulses, sparks and drifting decor, together with a
 * sound, a vibration and, except for removals, a camera shake. PlayMerge and PlayAwakening
 * describe the event as a Burst, and the spawn helpers work out each item's start and motion from
 * it before handing it to the effects component. After that only the shake is still driven from
 * here, by a routine that runs over several frames. The variation between items comes from sines
 * of their index, so equal bursts look the same. Initialize must run first, because effects,
 * config and the camera are used without a check.
 */
#include "Gameplay/MergeFeedbackController.h"

#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "Gameplay/MergeEffects.h"
#include "Gameplay/MergePiece.h"
#include "Gameplay/RuntimeSpriteLibrary.h"

namespace Vesperloom {

namespace {

// From this combo on, a merge's tint shifts, an extra delayed pulse appears and stars join the
// burst.
constexpr int HotCombo = 3;
constexpr int StarryLevel = 5;
constexpr int SolidLevel = 7;
constexpr int GrandLevel = 9;
constexpr int GrandestLevel = 11;

/// How far from a burst's centre its items start, in burst radii.
constexpr float BurstCore = 0.12f;
// Measured in unscaled time, so slowed or paused game time does not stretch a shake.
constexpr float ShakeSeconds = 0.11f;

Vec2 Direction(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

/// Scales and drift are in burst radii.
struct MergeFeedbackController::DecorStyle {
    // A function instead of a sprite lets the styles be compile-time constants; the sprite is
    // fetched as each item is spawned.
    const SpriteRef& (*Shape)();
    int Order;
    float MinScale;
    float MaxScale;
    // Used as it is, whereas the durations of pulses and sparks are multiples of the configured
    // merge duration.
    float BaseDuration;
    float Alpha = 0.92f;
    // Added to the upward part of the velocity, whichever way the item flies out.
    float Drift = 0.28f;
    float Growth = 0.35f;
};

void MergeFeedbackController::Initialize(Camera& camera, GameObject& root, const FeedbackConfigSO& feedbackConfig,
                                         IAudioService* audio, IHapticsService* hapticService)
{
    gameCamera = &camera;
    // Taken once as the rest position. Every shake is offset from it and ends on it, so a camera
    // moved later would be put back here by the next shake.
    cameraOrigin = camera.Object().LocalPosition();
    effects = &root.GetOrAddComponent<MergeEffects>();
    config = &feedbackConfig;
    audioService = audio;
    haptics = hapticService;
}

void MergeFeedbackController::PlayMerge(MergePiece& piece, const MergeAward& award)
{
    piece.Visual().PlaySpawnPulse(config->MergeOvershoot, config->MergeDuration);
    piece.Visual().PlayMergeExpression();

    const Color accent = piece.Definition().AccentColor;
    // The radius is at least 0.5 and grows by 9% for each combo step after the first, up to four
    // steps: a combo of 3 gives a factor of 1.18, and 5 or more gives 1.36.
    const Burst burst{
        .Centre = piece.Position(),
        .Tint = award.Combo >= HotCombo ? Lerp(accent, {1, 0.38f, 0.96f}, 0.48f) : accent,
        .Radius = std::max(piece.Definition().Radius, 0.5f) * (1 + 0.09f * std::clamp(award.Combo - 1, 0, 4)),
        .Level = award.Level,
        .Combo = award.Combo,
        .Golden = award.IsGolden,
    };
    SpawnMergePulses(burst);
    SpawnSparkBurst(burst);
    SpawnAtmosphereBurst(burst);

    if (audioService)
        audioService->PlayMerge(award.Level, award.Combo);
    using enum HapticStrength;
    // Levels below 7 vibrate lightly, 7 to 10 at medium strength and 11 upwards heavily. The large
    // shake starts at level 9, between those steps.
    Vibrate(award.Level >= GrandestLevel ? Heavy : award.Level >= SolidLevel ? Medium : Light);
    Shake(award.Level >= GrandLevel ? config->CameraShakeLarge : config->CameraShakeSmall);
    FeedbackPlayed.Raise(award);
}

void MergeFeedbackController::PlayAwakening(Vec2 position, float radius, Color accent, const MergeAward& award)
{
    const float size = std::max(radius, 1.4f);
    const Color tint = Lerp(accent, {0.8f, 0.3f, 1}, 0.52f);
    // The five pulses widen from 1.45 to 5.1 sizes while their alpha falls from 0.95 to 0.42 and
    // their order from 31 to 18, so the small, bright ones stay distinct from the wide, faint
    // ones.
    SpawnPulse(position, White.WithAlpha(0.95f), 1.45f * size, 0.7f, 31);
    SpawnPulse(position, {1, 0.79f, 0.22f, 0.78f}, 2.25f * size, 1.05f, 29);
    SpawnPulse(position, tint.WithAlpha(0.68f), 3.25f * size, 1.45f, 25);
    SpawnDelayedPulse(position, White.WithAlpha(0.58f), 4.05f * size, 0.07f);
    SpawnDelayedPulse(position, tint.WithAlpha(0.42f), 5.1f * size, 0.14f);
    // Level and combo are raised only to get a richer burst; the event below still carries the
    // real award. The 3 added to the combo for the atmosphere reaches HotCombo by itself, so stars
    // appear even without a combo.
    SpawnSparkBurst({position, tint, 1.15f * size, award.Level + 3, award.Combo + 2, award.IsGolden});
    SpawnAtmosphereBurst({position, tint, 1.15f * size, award.Level + 4, award.Combo + 3, award.IsGolden});

    if (audioService)
        audioService->PlayMerge(award.Level + 2, std::max(award.Combo, 4));
    Vibrate(HapticStrength::Heavy);
    Shake(config->CameraShakeLarge * 1.55f);
    FeedbackPlayed.Raise(award);
}

void MergeFeedbackController::PlayRemove(Vec2 position)
{
    SpawnPulse(position, {0.2f, 0.95f, 0.9f, 0.55f}, 1.2f, 1, 20);
    if (audioService)
        audioService->PlayUi(0.78f);
    Vibrate(HapticStrength::Light);
}

void MergeFeedbackController::SpawnPulse(Vec2 position, Color color, float targetScale, float length, int order,
                                         float delay)
{
    effects->Play({.Picture = RuntimeSpriteLibrary::Circle(),
                   .Order = order,
                   .Tint = color,
                   .Position = position,
                   .Scale = 0.2f,
                   .Delay = delay,
                   .Duration = config->MergeDuration * length,
                   .Motion = MergeEffects::Pulse{targetScale}});
}

void MergeFeedbackController::SpawnDelayedPulse(Vec2 position, Color color, float targetScale, float delay)
{
    // Delayed pulses share one length and one order, so they differ only in place, colour, size
    // and start.
    SpawnPulse(position, color, targetScale, 1.35f, 18, delay);
}

void MergeFeedbackController::SpawnMergePulses(const Burst& burst)
{
    const auto& [centre, tint, radius, level, combo, golden] = burst;
    SpawnPulse(centre, White.WithAlpha(0.82f), 1.15f * radius, 0.58f, 27);
    SpawnPulse(centre, White.WithAlpha(0.5f), 1.65f * radius, 0.82f, 23);
    SpawnPulse(centre, tint.WithAlpha(0.62f), 2.55f * radius, 1.15f, 19);
    SpawnDelayedPulse(centre, Lerp(tint, {1, 0.74f, 0.26f}, 0.35f).WithAlpha(0.42f), 3.05f * radius, 0.055f);
    // A combo of 3 reaches 3.89 radii; from 5 on the size stays at 4.25.
    if (combo >= HotCombo)
        SpawnDelayedPulse(centre, White.WithAlpha(0.48f), (3.35f + 0.18f * std::min(combo, 5)) * radius, 0.105f);
    if (level >= GrandLevel) {
        const bool grandest = level >= GrandestLevel;
        SpawnDelayedPulse(centre, {1, 0.76f, 0.22f, grandest ? 0.52f : 0.38f}, (grandest ? 4.2f : 3.45f) * radius,
                          0.095f);
    }
}

void MergeFeedbackController::SpawnSparkBurst(const Burst& burst)
{
    // Level 1 with combo 1 gives 10, raised to 11 sparks; level 5 with combo 3 gives 18. The cap
    // of 28 bounds what one burst asks of the pool.
    const int count = std::clamp(burst.Level + 9 + 2 * std::max(burst.Combo - 1, 0), 11, 28);
    for (int index = 0; index < count; ++index) {
        // A repeatable substitute for a random number, between -1 and 1. It depends on level and
        // index alone, so no random source is disturbed by effects.
        const float jitter = std::sin(burst.Level * 7.31f + (index + 1) * 12.9898f);
        const float vigour = std::abs(jitter);
        // Spaces the sparks evenly round the circle, then turns each by up to 0.14 radians, about
        // 8 degrees, to hide the regularity.
        const Vec2 outward = Direction(2 * Pi * index / count + 0.14f * jitter) * burst.Radius;
        const bool twinkles = index % 3 == 0;
        const Color warmed = Lerp(burst.Tint, {1, 0.76f, 0.28f}, index % 2 == 0 ? 0.38f : 0.12f);
        // Vigour ties size, reach and speed together: at 1 a spark starts at 0.42 radii and
        // travels 2.05 radii in 1.25 merge durations, at 0 it starts at 0.24 and travels 1.25 in
        // 1.75.
        effects->Play({.Picture = twinkles ? RuntimeSpriteLibrary::Sparkle() : RuntimeSpriteLibrary::Circle(),
                       .Order = 24,
                       .Tint = twinkles ? White : warmed.WithAlpha(1),
                       .Position = burst.Centre + outward * BurstCore,
                       .Scale = (0.24f + 0.18f * vigour) * burst.Radius,
                       .Duration = (1.25f + 0.5f * (1 - vigour)) * config->MergeDuration,
                       .Motion = MergeEffects::Spark{outward * (1.25f + 0.8f * vigour)}});
    }
}

void MergeFeedbackController::SpawnAtmosphereBurst(const Burst& burst)
{
    // The values follow the field order of DecorStyle. Smoke overrides all the defaults and ends
    // larger than it began, at 1.55 times; bubbles and stars keep the default growth and shrink to
    // 0.35.
    constexpr DecorStyle smoke{RuntimeSpriteLibrary::SoftSmoke, 21, 0.34f, 0.88f, 0.72f, 0.52f, 0.9f, 1.55f};
    constexpr DecorStyle bubbles{RuntimeSpriteLibrary::BubbleRing, 25, 0.19f, 0.5f, 0.84f};
    constexpr DecorStyle stars{RuntimeSpriteLibrary::FivePointStar, 29, 0.18f, 0.42f, 0.74f};

    // Integer division makes the smoke grow by a puff every three levels: level 7 gives 3 + 2 = 5,
    // and the range is 4 to 8.
    SpawnDecorBurst(burst, smoke, 3 + std::clamp(burst.Level / 3, 1, 5), Lerp(burst.Tint, White, 0.74f));
    SpawnDecorBurst(burst, bubbles, std::clamp(burst.Combo + 3, 4, 10), Lerp(burst.Tint, {0.35f, 0.95f, 1}, 0.55f));
    if (burst.Level >= StarryLevel || burst.Combo >= HotCombo || burst.Golden) {
        // A plain level 5 merge gets 2 + 2 = 4 stars, a golden one at level 9 gets 4 + 2 + 4 = 10.
        SpawnDecorBurst(burst, stars, std::clamp(burst.Level / 2 + 2 + (burst.Golden ? 4 : 0), 4, 12),
                        burst.Golden ? Color{1, 0.72f, 0.08f} : Color{1, 0.86f, 0.3f});
    }
}

void MergeFeedbackController::SpawnDecorBurst(const Burst& burst, const DecorStyle& style, int count, Color color)
{
    for (int index = 0; index < count; ++index) {
        // Depends on the radius and index but not on the style, so items with the same index in
        // smoke, bubbles and stars share their jitter.
        const float jitter = std::sin(burst.Radius * 11.3f + (index + 1) * 17.17f);
        const float vigour = std::abs(jitter);
        const float angle = 2 * Pi * index / count + 0.31f * jitter;
        const Vec2 outward = Direction(angle) * burst.Radius;
        // The outward part is 0.9 to 1.75 radii, growing with vigour, before the upward drift is
        // added.
        const Vec2 velocity = outward * (0.85f * vigour + 0.9f) + Vec2{0, style.Drift * burst.Radius};
        effects->Play({.Picture = style.Shape(),
                       .Order = style.Order,
                       .Tint = color.WithAlpha(style.Alpha),
                       .Position = burst.Centre + outward * BurstCore,
                       .Scale = Lerp(style.MinScale, style.MaxScale, vigour) * burst.Radius,
                       .Degrees = angle / RadiansPerDegree,
                       .Duration = style.BaseDuration + 0.22f * vigour,
                       .Motion = MergeEffects::Decor{velocity, 170 * jitter, style.Growth}});
    }
}

void MergeFeedbackController::Vibrate(HapticStrength strength)
{
    if (haptics)
        haptics->Pulse(strength);
}

void MergeFeedbackController::Shake(float amount)
{
    // Two routines at once would both write the camera position. The new one can start from any
    // offset, because it sets positions relative to cameraOrigin and never adds to the current
    // one.
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(ShakeRoutine(amount));
}

Routine MergeFeedbackController::ShakeRoutine(float amount)
{
    const GameTime& time = Engine::Time();
    // Starts at one frame's delta, so the first offset is already slightly damped. A frame of 0.11
    // seconds or more skips the loop and goes straight to the rest position.
    for (float elapsed = time.UnscaledDelta(); elapsed < ShakeSeconds; elapsed += time.UnscaledDelta()) {
        const float phase = 145 * elapsed;
        const Vec2 sway{std::sin(1.73f * phase), std::cos(2.31f * phase)};
        // The strength falls linearly, to half the amount at 0.055 seconds. The differing
        // frequencies keep the sway from following a single line.
        gameCamera->Object().SetLocalPosition(cameraOrigin + sway * ((1 - elapsed / ShakeSeconds) * amount));
        co_yield Wait::NextFrame();
    }
    // The last offset in the loop is usually not zero, so the camera has to be put back
    // explicitly.
    gameCamera->Object().SetLocalPosition(cameraOrigin);
}

} // namespace Vesperloom
