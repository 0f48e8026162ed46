#pragma once

#include "Base/Event.h"
#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

class Camera;
class DropController;
class MergeFeedbackController;
class MergePiece;
class PieceFactory;

/// The two boosters: remove, where the player taps a creature out of the pile, and reroll of the held creature.
class BoosterController : public Component {
public:
    Event<bool> RemoveSelectionChanged;
    /// A charge was spent.
    Event<> ChargesChanged;

    /// Each spend callback takes one charge, or answers false when there is none.
    void Initialize(Camera& camera, PieceFactory& pieceFactory, DropController& drop,
                    std::function<bool()> usePermission, std::function<bool()> removeSpend,
                    std::function<bool()> rerollSpend, MergeFeedbackController& feedbackController);

    bool IsSelectingRemove() const { return selectingRemove; }

    /// Waits for a tap on a creature. The charge is spent only then.
    bool BeginRemoveSelection();
    void CancelRemoveSelection();

    bool TryReroll();

private:
    void Update() override;
    void RemoveAt(Vec2 worldPoint);

    Camera* gameCamera = nullptr;
    PieceFactory* factory = nullptr;
    DropController* dropController = nullptr;
    MergeFeedbackController* feedback = nullptr;
    std::function<bool()> canUse;
    std::function<bool()> spendRemove;
    std::function<bool()> spendReroll;

    bool selectingRemove = false;
    bool pressBeganOverUi = false;
};

} // namespace Vesperloom
