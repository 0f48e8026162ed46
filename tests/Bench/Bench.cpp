// With no argument, this runs each measurement several times, in fresh processes, and prints the medians. With "jar",
// "play" or "tour" it runs that one once, which is the thing to profile.

#include "Bench/Bench.h"

#include "Bench/BenchGame.h"

#include <fmt/core.h>

namespace Vesperloom {
namespace {

// Odd counts give a true middle: the second of 3 sorted samples, the eighth of 15, so one slow run
// hardly moves a median.
constexpr int Rounds = 3;
constexpr int Starts = 15;

// Report looks each of these up with at(), so a name that MeasureAll does not fill in makes it
// throw.
constexpr const char* Headlines[] = {
    "step_ratio", "frame_ratio",       "draw_calls_20",    "draw_calls_80",     "quiet_frame_allocations",
    "save_ratio", "merge_frame_ratio", "modal_open_ratio", "first_frame_ratio", "rss_over_bare_mb",
};

/// What a program says it spent on measuring itself before its first line, which that line's time leaves out.
constexpr std::string_view MeasuringTime = "measuring_ms";

/// What one program printed over all its runs.
class Results {
public:
    explicit Results(std::string shellCommand) : command(std::move(shellCommand)) {}

    void RunOnce()
    {
        std::FILE* output = nullptr;
        // The time runs from the start of the shell to the first byte of output, for which fgetc
        // waits. ungetc puts that byte back, so that fscanf below still reads the whole first
        // name.
        firstLineTimes.push_back(Milliseconds([&] {
            output = popen(command.c_str(), "r");
            if (output)
                std::ungetc(std::fgetc(output), output);
        }));
        char name[64];
        for (double value; output && std::fscanf(output, "%63s %lf", name, &value) == 2;) {
            samples[name].push_back(value);
            if (std::string_view(name) == MeasuringTime)
                firstLineTimes.back() -= value;
        }
        // pclose waits for the program to end, so the next run does not overlap this one, and
        // gives its exit status, so a crash late in the run counts as a failure too.
        if (!output || pclose(output) != 0 || samples.empty())
            throw std::runtime_error("This failed: " + command);
    }

    double MillisecondsToFirstLine() const { return Median(firstLineTimes); }

    Figures Medians() const
    {
        Figures medians;
        for (const auto& [name, values] : samples)
            medians[name] = Median(values);
        return medians;
    }

private:
    std::string command;
    std::map<std::string, Samples> samples;
    Samples firstLineTimes;
};

double SlowestModalMilliseconds(const Figures& figures)
{
    Samples modals;
    for (const auto& [name, value] : figures) {
        if (name.starts_with("open_ms."))
            modals.push_back(value);
    }
    return Percentile(modals, 100);
}

Figures MeasureAll()
{
    current_path(SystemDevice::ResourceFolder().parent_path());
    // Stays alive until all runs are over: the programs started below inherit its data folder
    // through the environment.
    const VeteranData data;

    Results bare("exec ./BareWindow");
    Results game("LD_PRELOAD=./libFirstFrameProbe.so exec ./vesperloom");
    // Taking turns spreads a change in the machine's load over both programs, so that it mostly
    // cancels in their ratio.
    for (int start = 0; start < Starts; ++start) {
        bare.RunOnce();
        game.RunOnce();
    }

    // The first part to fail ends the chain, and its status reaches RunOnce. The three print into
    // one set of samples, so a name used by two of them would mix their values.
    Results parts("./Bench jar && ./Bench play && ./Bench tour");
    for (int round = 0; round < Rounds; ++round)
        parts.RunOnce();

    Figures figures = parts.Medians();
    // From milliseconds to a share of a frame: a slowest modal of 25 ms is 0.025 s, or 1.5 frames
    // at 60 a second.
    figures["modal_open_ratio"] = SlowestModalMilliseconds(figures) / 1000 / BenchGame::FrameSeconds;
    figures["first_frame_ms"] = game.MillisecondsToFirstLine();
    figures["first_frame_number"] = game.Medians().at("frames");
    figures["first_frame_measuring_ms"] = game.Medians().at(std::string(MeasuringTime));
    figures["bare_frame_ms"] = bare.MillisecondsToFirstLine();
    figures["first_frame_ratio"] = game.MillisecondsToFirstLine() / bare.MillisecondsToFirstLine();
    figures["rss_over_bare_mb"] = figures.at("peak_mb") - bare.Medians().at("peak_mb");
    return figures;
}

void Report(Figures figures)
{
    for (const auto& [name, value] : figures) {
        if (std::ranges::find(Headlines, name) == std::end(Headlines))
            fmt::print(stderr, "  {} {:.4g}\n", name, value);
    }
    // One Print for each name keeps the order of the list; a single map would sort them.
    for (const char* name : Headlines)
        Print({{name, figures.at(name)}});
}

} // namespace
} // namespace Vesperloom

int main(int count, char** arguments)
{
    using namespace Vesperloom;

    const std::map<std::string, Figures (*)()> parts{{"jar", MeasureJar}, {"play", MeasurePlay}, {"tour", MeasureTour}};
    try {
        // An unknown name makes at() throw, which ends in the failure status below.
        if (count > 1)
            Print(parts.at(arguments[1])());
        else
            Report(MeasureAll());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
