#pragma once

namespace Vesperloom {

struct SaveData;

/// For TestGameOptions::save: a veteran with the widest name, seven-digit numbers and a full history. Two creatures are
/// undiscovered, goals are in every state, and login day 3 is waiting.
void WellPlayedSave(SaveData& save);

} // namespace Vesperloom
