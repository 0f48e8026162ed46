#pragma once

#include <string_view>

// The trials that tools/soak.sh runs. Each writes `name value` lines to the standard output, and what it is about to
// do to the standard error stream, so that the end of its log tells what led to a crash.

namespace Vesperloom {

/// Kills a process while the repository writes, and loads what it left.
void RunKills(int seed, int kills);

/// Feeds damaged saves, backend answers and name accounts to the code that reads them.
void RunMutants(int seed, int mutants);

/// Works the whole game at random, while the world around it misbehaves.
void RunMonkey(int seed, int inputs);

/// Measures the live heap over rounds of home, run, home.
void RunHeapRounds(int seed, int rounds);

void PrintFigure(std::string_view name, long long value);
void Trace(std::string_view line);
void TraceFault(std::string_view what);

/// Throws when it does not hold, which the trial counts as a fault.
void Require(bool holds, std::string_view otherwise);

} // namespace Vesperloom
