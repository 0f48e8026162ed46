/*
 * Times how long a slow creature reaches over the danger line, and calls the game-over function
 * when the grace duration is used up. Each physics step that the enabled check allows runs down
 * the merge grace, looks for an offender, moves the timer and reports the progress. Initialize has
 * to come before the first step.
 */
#include "Gameplay/DangerLineController.h"

#include "Engine/Scene/GameTime.h"
#include "Gameplay/GameplayMath.h"
#include "Gameplay/PieceFactory.h"

namespace Vesperloom {

void DangerLineController::Initialize(PieceFactory& pieceFactory, const GameBalanceSO& gameBalance,
                                      std::function<bool()> isEnabled, std::function<void()> onGameOver)
{
    factory = &pieceFactory;
    balance = &gameBalance;
    enabledCheck = std::move(isEnabled);
    gameOver = std::move(onGameOver);
}

float DangerLineController::Progress() const
{
    return timer > 0 ? Clamp01(timer / balance->DangerGraceDuration) : 0;
}

void DangerLineController::ResetDanger()
{
    timer = mergeGraceRemaining = 0;
    ProgressChanged.Raise(0);
}

void DangerLineController::NotifyMergeResolved()
{
    // The longer grace wins, so quick merges renew it without adding up.
    mergeGraceRemaining = std::max(mergeGraceRemaining, balance->DangerMergeGraceDuration);
}

void DangerLineController::FixedUpdate()
{
    if (!enabledCheck())
        return;

    mergeGraceRemaining = std::max(0.0f, mergeGraceRemaining - GameTime::FixedDelta);
    timer = DangerProgressMath::Step(timer, FindOffender(), mergeGraceRemaining > 0, GameTime::FixedDelta,
                                     balance->DangerDecayMultiplier);
    ProgressChanged.Raise(Progress());
    if (timer >= balance->DangerGraceDuration) {
        // Cleared before the call, so that the next step does not end the run again.
        timer = 0;
        gameOver();
    }
}

bool DangerLineController::FindOffender()
{
    for (MergePiece* piece : factory->ActivePieces()) {
        if (!piece->IsInPlay())
            continue;
        const float centre = piece->Position().Y;
        // Without this mark, a creature still on its way in from above would count as an offender.
        if (centre < balance->DangerLineY)
            piece->MarkDangerEligible();
        if (piece->DangerEligible() && centre + piece->Circle().Radius() > balance->DangerLineY &&
            piece->Body().Velocity().Length() <= balance->DangerMaxSpeed)
            return true;
    }
    return false;
}

} // namespace Vesperloom
