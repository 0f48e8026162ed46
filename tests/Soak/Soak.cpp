#include "Soak/Soak.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace Vesperloom {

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
    trials.at(arguments[1])(std::stoi(arguments[2]), std::stoi(arguments[3]));
}
