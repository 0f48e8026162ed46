#pragma once

#include "Infrastructure/AnalyticsSdk.h"

#include <stdexcept>

namespace Vesperloom {

/// An analytics SDK with credentials, which keeps what it is sent.
struct ScriptedAnalyticsSdk : IAnalyticsSdk {
    std::optional<AnalyticsSettings> OwnSettings = AnalyticsSettings{{{"Android", "game-key", "secret-key"}}};
    bool RefusesToStart = false;
    bool SendingThrows = false;

    int Starts = 0;
    /// Whether advertising ids or any diagnostics were still on when it started.
    bool StartedWithTracking = false;
    std::string FirstCustomDimension;
    std::vector<DesignEvent> Events;

    /// The ids of the events so far that begin with the prefix, in order.
    std::vector<std::string> Ids(std::string_view prefix = "") const
    {
        std::vector<std::string> ids;
        for (const auto& event : Events) {
            if (event.Id.starts_with(prefix))
                ids.push_back(event.Id);
        }
        return ids;
    }

    AnalyticsSettings* Settings() override { return OwnSettings ? &*OwnSettings : nullptr; }
    void SetAdvertisingIdTracking(bool enabled) override { advertisingIdTracking = enabled; }
    bool IsStarted() const override { return Starts > 0 && !RefusesToStart; }
    void SetFirstCustomDimension(const std::string& value) override { FirstCustomDimension = value; }

    void Start() override
    {
        ++Starts;
        const AnalyticsSettings& on = OwnSettings.value();
        StartedWithTracking = advertisingIdTracking || on.SubmitErrors || on.NativeErrorReporting ||
                              on.HardwareTracking || on.MemoryTracking || on.MemoryHistogram || on.FpsHistogram;
    }

    void Send(const DesignEvent& event) override
    {
        if (SendingThrows)
            throw std::runtime_error("the queue is full");
        Events.push_back(event);
    }

private:
    bool advertisingIdTracking = true;
};

} // namespace Vesperloom
