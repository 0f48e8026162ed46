#include "Base/Log.h"

#include <cstdio>

namespace Vesperloom::Log {

Event<LogLevel, std::string_view>& Written()
{
    static Event<LogLevel, std::string_view> written;
    return written;
}

void Info(std::string_view line)
{
    Written().Raise(LogLevel::Info, line);
}

void Warning(std::string_view line)
{
    Written().Raise(LogLevel::Warning, line);
}

void Error(std::string_view line)
{
    Written().Raise(LogLevel::Error, line);
}

Subscription EchoToConsole()
{
    return Written().Subscribe([](LogLevel level, std::string_view line) {
        constexpr const char* labels[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %.*s\n", labels[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    });
}

} // namespace Vesperloom::Log
