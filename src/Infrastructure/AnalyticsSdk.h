#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vesperloom {

class JsonArchive;

struct AnalyticsCredentials {
    std::string Platform;
    std::string GameKey;
    std::string SecretKey;

    void Fields(JsonArchive& field);
};

/// The analytics SDK's own settings. It reads them when it starts.
struct AnalyticsSettings {
    std::vector<AnalyticsCredentials> Platforms;
    bool SubmitErrors = true;
    bool NativeErrorReporting = true;
    bool HardwareTracking = true;
    bool MemoryTracking = true;
    bool MemoryHistogram = true;
    bool FpsHistogram = true;

    void Fields(JsonArchive& field);
};

/// Something that happened in the game. The id's parts are separated by colons.
struct DesignEvent {
    std::string Id;
    std::optional<float> Value;
    std::vector<std::pair<std::string, int>> CustomFields;

    bool operator==(const DesignEvent&) const = default;
};

/// What the game uses of the analytics SDK.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Null when the build has none.
    virtual AnalyticsSettings* Settings() = 0;
    virtual void SetAdvertisingIdTracking(bool enabled) = 0;
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetFirstCustomDimension(const std::string& value) = 0;
    virtual void Send(const DesignEvent& event) = 0;
};

} // namespace Vesperloom
