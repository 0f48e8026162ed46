#pragma once

#include "Base/Event.h"
#include "Core/FeedbackConfigSO.h"
#include "Core/IAudioService.h"
#include "Core/IHapticsService.h"
#include "Engine/Scene/Component.h"
#include "Gameplay/MergeAward.h"

namespace Vesperloom {

class Camera;
class MergeEffects;
class MergePiece;

/// Makes merges, awakenings and removals felt: light, sparks, smoke, a shake of the camera, a sound and a vibration.
class MergeFeedbackController : public Component {
public:
    /// For each merge and awakening, once its effects have begun.
    Event<MergeAward> FeedbackPlayed;

    /// Either service may be absent.
    void Initialize(Camera& camera, GameObject& root, const FeedbackConfigSO& feedbackConfig, IAudioService* audio,
                    IHapticsService* hapticService);

    void PlayMerge(MergePiece& piece, const MergeAward& award);
    void PlayAwakening(Vec2 position, float radius, Color accent, const MergeAward& award);
    void PlayRemove(Vec2 position);

private:
    /// Where the sparks and decor of one merge go off, and how grand they are.
    struct Burst {
        Vec2 Centre;
        Color Tint;
        float Radius;
        int Level;
        int Combo;
        bool Golden;
    };

    struct DecorStyle;

    /// The colour's alpha is the pulse's first. Its length is a multiple of the configured merge duration.
    void SpawnPulse(Vec2 position, Color color, float targetScale, float length, int order, float delay = 0);
    void SpawnDelayedPulse(Vec2 position, Color color, float targetScale, float delay);
    void SpawnMergePulses(const Burst& burst);
    void SpawnSparkBurst(const Burst& burst);
    void SpawnAtmosphereBurst(const Burst& burst);
    void SpawnDecorBurst(const Burst& burst, const DecorStyle& style, int count, Color color);
    void Vibrate(HapticStrength strength);
    void Shake(float amount);
    Routine ShakeRoutine(float amount);

    Camera* gameCamera = nullptr;
    Vec2 cameraOrigin;
    MergeEffects* effects = nullptr;
    const FeedbackConfigSO* config = nullptr;
    IAudioService* audioService = nullptr;
    IHapticsService* haptics = nullptr;
    RoutineHandle shakeRoutine;
};

} // namespace Vesperloom
