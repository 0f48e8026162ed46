#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Vesperloom {

using Figures = std::map<std::string, double>;
using Samples = std::vector<double>;

/// Writes a "name value" line for each, at once.
void Print(const Figures& figures);

/// Throws when there are no samples.
double Percentile(Samples samples, double percent);

inline double Median(Samples samples)
{
    return Percentile(std::move(samples), 50);
}

/// The most memory that this process has had resident.
double PeakMegabytes();

/// How long this thread has been ready to run with no core free for it, in all.
double MillisecondsQueued();

template <class Action>
double Milliseconds(Action&& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// For a figure with no baseline to cancel the machine's load. Waiting for a disk or a lock counts; waiting for a core
/// does not.
template <class Action>
double MillisecondsOfWork(Action&& action)
{
    double queued = 0;
    const double elapsed = Milliseconds([&] {
        queued = -MillisecondsQueued();
        action();
        queued += MillisecondsQueued();
    });
    return elapsed - queued;
}

} // namespace Vesperloom
