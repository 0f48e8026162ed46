#pragma once

#include <string>

namespace Vesperloom {

class JsonArchive;

/// Where the backend is. Without an https address and a key, the game plays offline.
class BackendConfigSO {
public:
    static constexpr int DefaultTimeoutSeconds = 15;

    std::string ProjectUrl() const;
    std::string PublicApiKey() const;
    int TimeoutSeconds() const;
    bool IsConfigured() const;

    /// Empty when not configured.
    std::string FunctionUrl() const;

    void Configure(std::string url, std::string apiKey, int timeout = DefaultTimeoutSeconds);

    void Fields(JsonArchive& field);

private:
    std::string projectUrl;
    std::string publicApiKey;
    int timeoutSeconds = DefaultTimeoutSeconds;
};

} // namespace Vesperloom
