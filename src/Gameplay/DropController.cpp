/*
 * Turns pointer presses into drops. PrepareNext takes a held creature from the factory to match
 * the queue, Update slides it while the press lasts, and DropHeld lets it go, advances the queue
 * and reports the drop. Nothing new is held until PrepareNext is called again. Initialize has to
 * come first, since its pointers and functions are used unchecked.
 */
#include "Gameplay/DropController.h"

#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/UiHitTest.h"
#include "Gameplay/PieceFactory.h"

namespace Vesperloom {

namespace {
/// A creature dropped closer than this to a wall is pushed away from it.
constexpr float WallMargin = 0.12f;
} // namespace

void DropController::Initialize(Camera& camera, PieceFactory& pieceFactory, const GameBalanceSO& gameBalance,
                                NextPieceQueue& pieceQueue, std::function<bool()> aimPermission,
                                std::function<bool()> blockInput, std::function<void()> onDropped)
{
    gameCamera = &camera;
    factory = &pieceFactory;
    balance = &gameBalance;
    queue = &pieceQueue;
    canAim = std::move(aimPermission);
    inputBlocked = std::move(blockInput);
    dropped = std::move(onDropped);
}

void DropController::BeginRun()
{
    // Only forgotten, because the pool has been cleared by now; CancelHeld is what gives a
    // creature back.
    heldPiece = nullptr;
    dragging = false;
    dropSequence = 0;
    PrepareNext();
}

void DropController::PrepareNext()
{
    if (IsHolding())
        return;
    heldPiece = &factory->AcquireHeld(queue->CurrentLevel(), {0, balance->SpawnY}, queue->CurrentGolden());
    AnnounceQueue();
}

void DropController::CancelHeld()
{
    if (IsHolding())
        factory->Release(*heldPiece);
    heldPiece = nullptr;
}

bool DropController::CanRerollHeld() const
{
    return IsHolding() && queue->CanRerollCurrent();
}

bool DropController::RerollHeld()
{
    if (!CanRerollHeld() || !queue->RerollCurrent())
        return false;
    factory->ReconfigureHeld(*heldPiece, queue->CurrentLevel(), queue->CurrentGolden());
    // The new creature may be wider, so its old place can be too close to a wall.
    MoveHeldTo(heldPiece->Position().X);
    AnnounceQueue();
    return true;
}

bool DropController::IsHolding() const
{
    return heldPiece && heldPiece->IsActiveAndEnabled() && heldPiece->IsHeld();
}

void DropController::Update()
{
    if (!IsHolding())
        return;

    const PointerState& pointer = Engine::Input().Pointer();
    // Decided once, as the press begins: a press that starts on the UI stays without effect when
    // it slides off.
    if (pointer.PressedThisFrame)
        dragging = !IsOverUi(pointer.Position) && !inputBlocked() && canAim();
    if (!dragging)
        return;

    if (pointer.IsPressed) {
        MoveHeldTo(gameCamera->ScreenToWorld(pointer.Position).X);
        return;
    }
    // A press that was taken away ends here too, but without a release.
    dragging = false;
    // Asked again, since aiming may have ended during the drag.
    if (pointer.ReleasedThisFrame && canAim())
        DropHeld();
}

void DropController::MoveHeldTo(float x)
{
    const float reach = balance->InnerHalfWidth - heldPiece->Definition().Radius;
    heldPiece->Object().SetPosition({std::max(-reach, std::min(x, reach)), balance->SpawnY});
}

void DropController::DropHeld()
{
    // Emptied first, so that the callbacks below already find nothing held.
    MergePiece& piece = *std::exchange(heldPiece, nullptr);

    // The nudge keeps creatures from stacking into a perfect tower.
    const float x = piece.Position().X;
    const float margin = balance->InnerHalfWidth - piece.Definition().Radius - WallMargin;
    const bool evenDrop = dropSequence++ % 2 == 0;
    // Near a wall the push goes inwards, and elsewhere the sides alternate, starting with the
    // right. A half width of 3 and a radius of 0.5 give a margin of 2.38, so a drop at 2.45 is
    // pushed left.
    const float side = x <= margin && (x < -margin || evenDrop) ? 1 : -1;
    piece.Drop({side * balance->DropHorizontalNudge, 0}, -side * balance->DropAngularNudge);

    factory->PublishDropped(piece);
    queue->Advance();
    AnnounceQueue();
    dropped();
}

void DropController::AnnounceQueue()
{
    QueueChanged.Raise(queue->CurrentLevel(), queue->CurrentGolden(), queue->NextLevel(), queue->NextGolden());
}

} // namespace Vesperloom
