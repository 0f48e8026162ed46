/*
 * Prints figures, picks percentiles, and reads from Linux's /proc the peak memory of the process
 * and the time its thread has waited for a core.
 */
#include "Bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace Vesperloom {

void Print(const Figures& figures)
{
    for (const auto& [name, value] : figures)
        std::printf("%s %.4g\n", name.c_str(), value);
    std::fflush(stdout);
}

double Percentile(Samples samples, double percent)
{
    std::ranges::sort(samples);
    // The nearest rank, with no interpolation: 99 percent of 1000 samples picks index 989. With no
    // samples, 0 - 1 wraps to a huge index, and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(percent / 100 * samples.size())) - 1);
}

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not tell a process its peak memory.");
}

double MillisecondsQueued()
{
    // Stay at zero if the file cannot be read, so that nothing is then taken off as waiting.
    double nanosecondsRunning = 0;
    double nanosecondsQueued = 0;
    std::ifstream("/proc/thread-self/schedstat") >> nanosecondsRunning >> nanosecondsQueued;
    return nanosecondsQueued / 1e6;
}

} // namespace Vesperloom
