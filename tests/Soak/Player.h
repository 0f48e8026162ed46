#pragma once

#include "Core/BackendContracts.h"
#include "Support/TestGame.h"

// What the trials of the whole game have in common. A fault is thrown.

namespace Vesperloom {

class TestBackend;

GlobalLeaderboardPayload SampleWorldBoard();
WeeklyAwakeningLeaderboardPayload SampleWeeklyBoard();
void FillBoards(TestBackend& backend);

/// From now on about one answer in `oneIn` is a mutant.
void MutateAnswers(TestBackend& backend, int seed, int oneIn);

/// No balance is negative.
bool IsSolvent(const SaveData& save);

/// Takes the errors out of the log. An exception that the engine has caught is among them.
void RequireCleanLog(TestGame& game);

/// Ends the game as a killed process would, and takes out the errors that it logged on its way.
void RequireCleanShutDown(TestGame& game);

/// Whether a tap on the middle of the object would reach it.
bool IsWithinReach(const GameObject& object);

/// From the home screen: opens every modal and tab, draws it, and closes it again.
void VisitEveryModal(TestGame& game);

/// From anywhere, with taps and the back key alone: gets into a run and drops a creature, which must fall. A run in
/// progress is continued and not replaced, so a stuck one is found out.
void RequirePlayable(TestGame& game);

/// Ends the run, draws its summary, and goes home from there.
void FinishRun(TestGame& game);

} // namespace Vesperloom
