/*
 * Lets the player spend charges on two boosters. Removal is a mode: once begun, Update waits for a
 * tap that neither starts nor ends on the UI, and RemoveAt takes out the creature under it. The
 * reroll is done within a single call. Initialize has to come before either is used, as it
 * supplies the callbacks and the objects they work on.
 */
#include "Gameplay/BoosterController.h"

#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/UiHitTest.h"
#include "Gameplay/DropController.h"
#include "Gameplay/MergeFeedbackController.h"
#include "Gameplay/PieceFactory.h"

namespace Vesperloom {

namespace {

// Where colliders overlap, the highest level wins, and the first one found among equals. Null when
// no creature in play is there.
MergePiece* HighestCreatureAt(Vec2 worldPoint)
{
    MergePiece* highest = nullptr;
    for (const Collider* collider : Engine::Physics().OverlapPoint(worldPoint)) {
        auto* piece = collider->Object().GetComponent<MergePiece>();
        if (piece && piece->IsInPlay() && (!highest || piece->Level() > highest->Level()))
            highest = piece;
    }
    return highest;
}

} // namespace

void BoosterController::Initialize(Camera& camera, PieceFactory& pieceFactory, DropController& drop,
                                   std::function<bool()> usePermission, std::function<bool()> removeSpend,
                                   std::function<bool()> rerollSpend, MergeFeedbackController& feedbackController)
{
    gameCamera = &camera;
    factory = &pieceFactory;
    dropController = &drop;
    canUse = std::move(usePermission);
    spendRemove = std::move(removeSpend);
    spendReroll = std::move(rerollSpend);
    feedback = &feedbackController;
}

bool BoosterController::BeginRemoveSelection()
{
    // One of the active creatures is the held one.
    if (!canUse() || factory->ActivePieces().size() < 2)
        return false;
    selectingRemove = true;
    RemoveSelectionChanged.Raise(true);
    return true;
}

void BoosterController::CancelRemoveSelection()
{
    // The event is raised only if the mode was on, so calling this twice does no harm.
    if (std::exchange(selectingRemove, false))
        RemoveSelectionChanged.Raise(false);
}

bool BoosterController::TryReroll()
{
    // The order matters: a charge is asked for only when the reroll is allowed and possible, and
    // the creature changes only once the charge is paid.
    if (!canUse() || !dropController->CanRerollHeld() || !spendReroll() || !dropController->RerollHeld())
        return false;
    ChargesChanged.Raise();
    return true;
}

void BoosterController::Update()
{
    // A button that closes its own overlay is gone by the release, which must not cost the creature behind it.
    const PointerState& pointer = Engine::Input().Pointer();
    // Looked at before the release, since a quick tap can bring both in one frame.
    if (pointer.PressedThisFrame)
        pressBeganOverUi = IsOverUi(pointer.Position);
    if (selectingRemove && pointer.ReleasedThisFrame && !pressBeganOverUi && !IsOverUi(pointer.Position))
        RemoveAt(gameCamera->ScreenToWorld(pointer.Position));
}

void BoosterController::RemoveAt(Vec2 worldPoint)
{
    MergePiece* piece = HighestCreatureAt(worldPoint);
    // A tap that misses costs nothing and leaves the mode on for another try.
    if (!piece)
        return;
    if (spendRemove()) {
        // Read before the piece is given back, because the effect needs the place afterwards.
        const Vec2 position = piece->Position();
        factory->Release(*piece);
        feedback->PlayRemove(position);
        ChargesChanged.Raise();
    }
    // The mode ends even when the charge was refused.
    CancelRemoveSelection();
}

} // namespace Vesperloom
