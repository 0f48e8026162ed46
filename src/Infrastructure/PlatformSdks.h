#pragma once

#include "Core/SolanaHosts.h"

namespace Vesperloom {

class IAdsSdk;
class IAnalyticsSdk;
class IJavaBridge;
class ISolanaSdk;

/// What a platform supplies in place of a phone's SDKs. The host hands it over, and keeps all of it alive for longer
/// than the engine.
struct PlatformSdks {
    IJavaBridge* Java = nullptr;
    IAnalyticsSdk* Analytics = nullptr;
    IAdsSdk* Ads = nullptr;
    ISolanaSdk* Solana = nullptr;
    SolanaHosts Hosts;
};

} // namespace Vesperloom
