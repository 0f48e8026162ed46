#pragma once

#include "Core/CreatureSkinSetSO.h"
#include "Gameplay/CreatureFaceAnimator.h"

namespace Vesperloom {

/// Draws one creature: its body art, or a plain body where it has none, its golden aura and its face. The pulse and
/// the squash scale only its "Visual" child, so the collider never changes.
class CreatureVisual : public Component {
public:
    /// The entry's art, where there is some, goes before the definition's.
    void Configure(const PieceDefinition& definition, const CreatureSkinEntry* skinEntry, bool golden);

    void SetFalling(bool falling) { faceAnimator->SetFalling(falling); }
    void PlayMergeExpression() { faceAnimator->PlayHappy(); }
    void PlaySpawnPulse(float overshoot, float duration);

    /// Squints, and is squashed too when the impact is hard and no other animation is running.
    void PlayImpact(float speed);

    GameObject& VisualRoot() const { return *visualRoot; }
    SpriteRenderer& BodyRenderer() const { return *body; }
    CreatureFaceAnimator& FaceAnimator() const { return *faceAnimator; }

private:
    struct ScaleAnimation {
        enum class Kind { SpawnPulse, Squash };

        Kind Type;
        Vec2 Peak;
        float Duration;
        float Elapsed = 0;

        Vec2 Scale() const;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { StopAnimation(); }

    void ShowArt(const PieceDefinition& definition, const SpriteRef& art, float scaleCorrection, Vec2 offset);
    void ShowDrawnBody(const PieceDefinition& definition);
    void ShowEars(const PieceDefinition& definition);
    void StopAnimation();

    GameObject* visualRoot = nullptr;
    SpriteRenderer* goldenAura = nullptr;
    SpriteRenderer* fallbackGlow = nullptr;
    SpriteRenderer* body = nullptr;
    GameObject* fallbackDetail = nullptr;
    CreatureFaceAnimator* faceAnimator = nullptr;
    std::optional<ScaleAnimation> animation;
};

} // namespace Vesperloom
