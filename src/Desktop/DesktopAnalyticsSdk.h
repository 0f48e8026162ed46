#pragma once

#include "Infrastructure/AnalyticsSdk.h"

namespace Vesperloom {

/// Writes design events to the log; nothing leaves the machine. Its settings are the resource
/// "Vesperloom/AnalyticsSettings".
class DesktopAnalyticsSdk final : public IAnalyticsSdk {
public:
    AnalyticsSettings* Settings() override;
    void SetAdvertisingIdTracking(bool) override {}
    void Start() override { started = true; }
    bool IsStarted() const override { return started; }
    void SetFirstCustomDimension(const std::string&) override {}
    void Send(const DesignEvent& event) override;

private:
    std::optional<AnalyticsSettings> settings;
    bool started = false;
};

} // namespace Vesperloom
