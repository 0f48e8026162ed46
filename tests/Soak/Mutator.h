#pragma once

#include "Soak/Dice.h"

#include <string>

namespace Vesperloom {

/// A text that is empty, huge, not UTF-8, full of control characters, or just what some other field would hold.
std::string AwkwardText(Dice& dice);

/// Flips, overwrites, cuts and repeats bytes.
std::string MutateBytes(std::string bytes, Dice& dice);

/// Mostly puts extreme values in place of others, so that the result still parses and reaches what lies behind the
/// parser. Sometimes it damages the syntax too.
std::string MutateJson(std::string json, Dice& dice);

} // namespace Vesperloom
