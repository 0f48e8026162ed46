/*
 * Plays short sprite effects with renderers from a pool. Play lists an effect, with a renderer at
 * once or, if it is delayed, without one. Update moves each entry on through Advance, which shows
 * it when the delay is over, animates it by its kind of motion and recycles its renderer at the
 * end. A renderer belongs either to the pool or to one playing entry, so finished entries have to
 * leave the list in the same Update.
 */
#include "Gameplay/MergeEffects.h"

#include "Engine/Engine.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Gameplay/WorldDrawing.h"

namespace Vesperloom {

namespace {

/// One frame of one effect.
struct Animator {
    const MergeEffects::Effect& Start;
    SpriteRenderer& Renderer;
    float Progress;
    float Step;

    // Quick at first: at half time it has reached 0.75.
    float EaseOut() const { return 1 - (1 - Progress) * (1 - Progress); }
    // Slow at first: at half time 0.75 is still left.
    float Fade() const { return 1 - Progress * Progress; }

    void operator()(const MergeEffects::Pulse& pulse) const
    {
        Renderer.Object().SetLocalScale(Square(Lerp(Start.Scale, pulse.TargetScale, EaseOut())));
        Renderer.Tint.A = Start.Tint.A * Fade();
    }

    void operator()(const MergeEffects::Spark& spark) const
    {
        Renderer.Object().SetPosition(Start.Position + spark.Travel * EaseOut());
        Renderer.Object().SetLocalScale(Square(Start.Scale * (1 - Progress)));
        Renderer.Tint.A = Fade();
    }

    void operator()(const MergeEffects::Decor& decor) const
    {
        GameObject& object = Renderer.Object();
        // Decor moves on from where it is, not from its start, and slows towards 42% of its
        // velocity.
        object.SetLocalPosition(object.LocalPosition() + decor.Velocity * (Step * (1 - 0.58f * Progress)));
        object.SetLocalRotation(object.LocalRotation() + decor.DegreesPerSecond * Step);
        object.SetLocalScale(Square(Start.Scale * Lerp(1, decor.Growth, Progress)));
        // The alpha of the last frame goes into this one, so the loss builds up; Fade caps it and
        // brings it towards 0 at the end.
        Renderer.Tint.A = std::min(Renderer.Tint.A * (1 - 0.13f * Progress * Progress), Fade());
    }
};

/// In the order of the alternatives of Effect::Motion.
constexpr const char* EffectNames[] = {"MergePulse", "MergeSpark", "MergeDecor"};

} // namespace

void MergeEffects::Play(Effect effect)
{
    // Advance divides by the duration, so a very short one is raised first.
    effect.Duration = std::max(effect.Duration, MinimumVfxDuration);
    // Show reads the effect, so it has to run before the next line moves it into the list.
    SpriteRenderer* renderer = effect.Delay > 0 ? nullptr : &Show(effect);
    playing.push_back({std::move(effect), renderer});
}

void MergeEffects::Awake()
{
    // Drawn now, so that the first merge does not stutter.
    using namespace RuntimeSpriteLibrary;
    for (const auto shape : {Circle, Sparkle, SoftSmoke, BubbleRing, FivePointStar})
        shape();

    playing.reserve(PrewarmedRendererCount);
    while (pool.size() < PrewarmedRendererCount)
        GrowPool();
}

void MergeEffects::Update()
{
    // Decor fades by the frame, and would go on doing so through a pause.
    if (Engine::Time().Delta() <= 0)
        return;
    for (Playing& effect : playing)
        Advance(effect);
    // Erased after the loop, since removing entries inside it would upset the iteration.
    std::erase_if(playing, [](const Playing& effect) { return effect.IsOver(); });
}

void MergeEffects::Advance(Playing& effect)
{
    if (!effect.Renderer) {
        effect.Start.Delay -= Engine::Time().Delta();
        if (effect.Start.Delay > 0)
            return;
        // The effect takes its first step in this same frame.
        effect.Renderer = &Show(effect.Start);
    }

    const float step = AnimationStep();
    effect.Elapsed += step;
    // Checked before drawing, so the progress handed to the animator stays below 1.
    if (effect.IsOver()) {
        Recycle(*effect.Renderer);
        return;
    }
    std::visit(Animator{effect.Start, *effect.Renderer, effect.Elapsed / effect.Start.Duration, step},
               effect.Start.Motion);
}

SpriteRenderer& MergeEffects::Show(const Effect& effect)
{
    if (pool.empty())
        GrowPool();
    // Taken from the front while Recycle adds at the back, so the renderer that has rested longest
    // goes first.
    SpriteRenderer& renderer = *pool.front();
    pool.pop_front();

    renderer.Picture = effect.Picture;
    renderer.SortingOrder = effect.Order;
    renderer.Tint = effect.Tint;
    GameObject& object = renderer.Object();
    object.SetName(EffectNames[effect.Motion.index()]);
    object.SetPosition(effect.Position);
    object.SetLocalScale(Square(effect.Scale));
    object.SetLocalRotation(effect.Degrees);
    object.SetActive(true);
    return renderer;
}

void MergeEffects::GrowPool()
{
    // A new renderer enters the pool as a used one does, switched off and with its rotation
    // cleared.
    Recycle(CreateRenderer("MergeVfxPooled", Object(), RuntimeSpriteLibrary::Circle(), 24));
}

void MergeEffects::Recycle(SpriteRenderer& renderer)
{
    renderer.Object().SetActive(false);
    renderer.Picture = RuntimeSpriteLibrary::Circle();
    renderer.Object().SetLocalRotation(0);
    pool.push_back(&renderer);
}

} // namespace Vesperloom
