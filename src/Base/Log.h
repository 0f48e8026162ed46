#pragma once

#include "Base/Event.h"

#include <string_view>

namespace Vesperloom {

enum class LogLevel { Info, Warning, Error };

/// The game's log, for the main thread. Lines go to whoever listens: the console, or a test.
namespace Log {

Event<LogLevel, std::string_view>& Written();

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Copies every line to the standard error stream while the subscription lives.
Subscription EchoToConsole();

} // namespace Log

} // namespace Vesperloom
