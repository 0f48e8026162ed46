/*
 * Loads analytics settings on demand and turns design events into single log lines.
 */
#include "Desktop/DesktopAnalyticsSdk.h"

#include "Base/Log.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"

#include <fmt/core.h>

namespace Vesperloom {

AnalyticsSettings* DesktopAnalyticsSdk::Settings()
{
    if (!settings) {
        // A missing resource is not remembered, so the next call tries again. Once found, the
        // settings are copied into the member, and later calls return a pointer to that same copy.
        if (const auto stored = Engine::Resources().Load<AnalyticsSettings>("Vesperloom/AnalyticsSettings"))
            settings = *stored;
    }
    return settings ? &*settings : nullptr;
}

void DesktopAnalyticsSdk::Send(const DesignEvent& event)
{
    std::string line = "Design event (logged only): " + event.Id;
    if (event.Value)
        line += fmt::format(" value={}", *event.Value);
    for (const auto& [name, number] : event.CustomFields)
        line += fmt::format(" {}={}", name, number);
    Log::Info(line);
}

} // namespace Vesperloom
