#pragma once

#include "Core/PieceCatalogSO.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Vesperloom {

class SpriteRenderer;

enum class CreatureExpression { Idle, Falling, Impact, Happy };

/// Draws a creature's face from basic shapes, blinks it, and plays short expressions over its base one.
/// It keeps time itself and starts no routines, so that a blink allocates nothing.
class CreatureFaceAnimator : public Component {
public:
    /// Builds the face under `visualParent` the first time, and fits it to the creature every time.
    void Configure(const PieceDefinition& definition, GameObject& visualParent);

    /// Sets the base expression. It shows once no temporary expression or blink is in the way.
    void SetFalling(bool falling);

    void PlayTemporary(CreatureExpression value, float duration);
    void PlayImpact();
    void PlayHappy();

    CreatureExpression CurrentExpression() const { return expression; }
    GameObject* FaceRoot() const { return faceRoot; }

private:
    /// What interrupts the base expression for a moment.
    struct Interlude {
        double EndsAt;
        bool IsBlink;
    };

    void Update() override;
    void OnDisable() override;

    void Build(GameObject& visualParent);
    void ApplyExpression(CreatureExpression value);
    void Blink();
    void ShowOnly(unsigned look);

    GameObject* faceRoot = nullptr;
    std::vector<SpriteRenderer*> parts;
    CreatureExpression baseExpression = CreatureExpression::Idle;
    CreatureExpression expression = CreatureExpression::Idle;
    std::optional<Interlude> interlude;
    double nextBlinkTime = 0;
};

} // namespace Vesperloom
