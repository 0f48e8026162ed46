/*
 * Picks the headline of a finished run from its mode and record, and a status line by priority:
 * waiting rewards hide the mission count.
 */
#include "Core/RunRecapText.h"

#include <fmt/core.h>

namespace Vesperloom {

std::string RunRecapText::Title(RunMode mode, bool newBest)
{
    switch (mode) {
    case RunMode::DropLimit:
        return newBest ? "CRYSTAL TRIAL NEW BEST!" : "CRYSTAL TRIAL COMPLETE";
    case RunMode::Daily:
        return newBest ? "DAILY NEW BEST!" : "DAILY COMPLETE";
    default:
        return newBest ? "NEW BEST!" : "RUN COMPLETE";
    }
}

std::string RunRecapText::Status(bool dailyRewardReady, bool goalRewardReady, int completedMissions, int missionCount)
{
    // Must come first, since either single test below would also catch this case.
    if (dailyRewardReady && goalRewardReady)
        return "2 REWARDS READY";
    if (dailyRewardReady)
        return "DAILY READY";
    if (goalRewardReady)
        return "GOAL READY";
    // Without missions the line is empty; 2 of 3 gives "MISSIONS 2/3".
    return missionCount <= 0 ? "" : fmt::format("MISSIONS {}/{}", completedMissions, missionCount);
}

} // namespace Vesperloom
