#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

class PieceFactory;

/// Ends the run when creatures rest above the line for too long.
class DangerLineController : public Component {
public:
    /// After every physics step in which the line is running, and at a reset.
    Event<float> ProgressChanged;

    void Initialize(PieceFactory& pieceFactory, const GameBalanceSO& gameBalance, std::function<bool()> isEnabled,
                    std::function<void()> onGameOver);

    /// From 0 to 1, where the run ends.
    float Progress() const;

    void ResetDanger();

    /// Holds the timer back for a moment, so that a pile which is still merging can come down.
    void NotifyMergeResolved();

private:
    void FixedUpdate() override;
    bool FindOffender();

    PieceFactory* factory = nullptr;
    const GameBalanceSO* balance = nullptr;
    std::function<bool()> enabledCheck;
    std::function<void()> gameOver;
    float timer = 0;
    float mergeGraceRemaining = 0;
};

} // namespace Vesperloom
