#pragma once

#include "Core/RuntimeContracts.h"

#include <string>

namespace Vesperloom {

/// The texts of the run summary.
namespace RunRecapText {

std::string Title(RunMode mode, bool newBest);
std::string Status(bool dailyRewardReady, bool goalRewardReady, int completedMissions, int missionCount);

} // namespace RunRecapText

} // namespace Vesperloom
