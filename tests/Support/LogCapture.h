#pragma once

#include "Base/Log.h"

#include <string>
#include <vector>

namespace Vesperloom {

/// Collects the log while it lives.
struct LogCapture {
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

    /// How many lines, of any level, contain the text.
    int Count(std::string_view text) const
    {
        int count = 0;
        for (const auto* lines : {&Infos, &Warnings, &Errors}) {
            for (const auto& line : *lines)
                count += line.find(text) != std::string::npos;
        }
        return count;
    }

private:
    Subscription listening = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Info ? Infos : level == LogLevel::Warning ? Warnings : Errors).emplace_back(line);
    });
};

} // namespace Vesperloom
