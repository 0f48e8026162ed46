#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Engine/Scene/Component.h"
#include "Gameplay/NextPieceQueue.h"

namespace Vesperloom {

class Camera;
class MergePiece;
class PieceFactory;

/// Holds the next creature above the container, slides it with the pointer and drops it when the press ends.
class DropController : public Component {
public:
    /// The current level and whether it is golden, then the same for the preview.
    Event<int, bool, int, bool> QueueChanged;

    /// A press that begins while `blockInput` answers true neither aims nor drops.
    void Initialize(Camera& camera, PieceFactory& pieceFactory, const GameBalanceSO& gameBalance,
                    NextPieceQueue& pieceQueue, std::function<bool()> aimPermission, std::function<bool()> blockInput,
                    std::function<void()> onDropped);

    /// None between a drop and the next PrepareNext.
    MergePiece* HeldPiece() const { return heldPiece; }
    const NextPieceQueue& Queue() const { return *queue; }
    int CurrentLevel() const { return queue->CurrentLevel(); }
    int NextLevel() const { return queue->NextLevel(); }

    /// Call it after the pool has been cleared and the queue initialized.
    void BeginRun();

    /// Holds the queue's current creature at the centre, unless one is held already.
    void PrepareNext();
    void CancelHeld();

    bool CanRerollHeld() const;
    bool RerollHeld();

private:
    /// The held creature may have gone back to the pool behind this controller's back.
    bool IsHolding() const;
    void Update() override;
    void MoveHeldTo(float x);
    void DropHeld();
    void AnnounceQueue();

    Camera* gameCamera = nullptr;
    PieceFactory* factory = nullptr;
    const GameBalanceSO* balance = nullptr;
    NextPieceQueue* queue = nullptr;
    std::function<bool()> canAim;
    std::function<bool()> inputBlocked;
    std::function<void()> dropped;

    MergePiece* heldPiece = nullptr;
    bool dragging = false;
    int dropSequence = 0;
};

} // namespace Vesperloom
