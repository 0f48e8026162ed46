#include "Soak/Soak.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Vesperloom {

namespace {

/// The test support reports some faults to GoogleTest, such as an error that a game logs as it is destroyed. Its own
/// printer would put them among the figures.
class FaultReporter : public testing::EmptyTestEventListener {
public:
    int Faults() const { return faults; }

private:
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        std::string message = result.message();
        std::ranges::replace(message, '\n', ' ');
        TraceFault(
            fmt::format("{}:{}: {}", result.file_name() ? result.file_name() : "", result.line_number(), message));
        ++faults;
    }

    int faults = 0;
};

} // namespace

void PrintFigure(std::string_view name, long long value)
{
    fmt::print("{} {}\n", name, value);
    // The leak checker ends the process without flushing.
    std::fflush(stdout);
}

void Trace(std::string_view line)
{
    fmt::print(stderr, "{}\n", line);
}

void TraceFault(std::string_view what)
{
    fmt::print(stderr, "FAULT: {}\n", what);
}

void Require(bool holds, std::string_view otherwise)
{
    if (!holds)
        throw std::runtime_error(std::string(otherwise));
}

} // namespace Vesperloom

int main(int count, char** arguments)
{
    using namespace Vesperloom;
    const std::map<std::string_view, void (*)(int, int)> trials = {
        {"kills", RunKills}, {"mutants", RunMutants}, {"monkey", RunMonkey}, {"heap", RunHeapRounds}};
    if (count != 4 || !trials.contains(arguments[1])) {
        Trace("Usage: Soak kills|mutants|monkey|heap SEED COUNT");
        return 2;
    }
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    auto* reporter = new FaultReporter;
    listeners.Append(reporter);

    trials.at(arguments[1])(std::stoi(arguments[2]), std::stoi(arguments[3]));
    // Such a fault is not in the trial's own figures, so the status tells of it.
    return reporter->Faults() > 0 ? 1 : 0;
}
