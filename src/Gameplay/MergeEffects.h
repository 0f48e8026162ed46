#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

#include <deque>
#include <variant>

namespace Vesperloom {

class SpriteRenderer;

/// Plays the short-lived sprites of a merge under its object, on scaled time, from a pool that only grows.
class MergeEffects : public Component {
public:
    static constexpr int PrewarmedRendererCount = 72;
    static constexpr float MinimumVfxDuration = 0.26f;

    /// A disc that swells and fades.
    struct Pulse {
        float TargetScale;
    };

    /// A mote that flies out and shrinks to nothing.
    struct Spark {
        Vec2 Travel;
    };

    /// A puff, bubble or star that drifts, spins and fades.
    struct Decor {
        Vec2 Velocity;
        float DegreesPerSecond;
        /// Its last scale as a multiple of its first.
        float Growth;
    };

    /// How an effect starts, and how it goes on.
    struct Effect {
        SpriteRef Picture;
        int Order = 0;
        Color Tint;
        Vec2 Position;
        float Scale = 1;
        float Degrees = 0;
        float Delay = 0;
        float Duration = 0;
        std::variant<Pulse, Spark, Decor> Motion;
    };

    void Play(Effect effect);

private:
    struct Playing {
        Effect Start;
        /// None while the delay lasts.
        SpriteRenderer* Renderer = nullptr;
        float Elapsed = 0;

        bool IsOver() const { return Elapsed >= Start.Duration; }
    };

    void Awake() override;
    void Update() override;

    void Advance(Playing& effect);
    SpriteRenderer& Show(const Effect& effect);
    void GrowPool();
    void Recycle(SpriteRenderer& renderer);

    /// Idle renderers, the longest idle first.
    std::deque<SpriteRenderer*> pool;
    std::vector<Playing> playing;
};

} // namespace Vesperloom
