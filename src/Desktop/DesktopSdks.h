#pragma once

#include "Desktop/DesktopAdsSdk.h"
#include "Desktop/DesktopAnalyticsSdk.h"
#include "Desktop/DesktopJavaBridge.h"
#include "Engine/Host/IKeyStore.h"
#include "Infrastructure/PlatformSdks.h"

namespace Vesperloom {

/// Owns what stands behind the SDK interfaces on a desktop.
class DesktopSdks {
public:
    explicit DesktopSdks(IKeyStore&) {}

    PlatformSdks& Interfaces() { return interfaces; }

private:
    DesktopJavaBridge java;
    DesktopAnalyticsSdk analytics;
    DesktopAdsSdk ads;
    PlatformSdks interfaces{.Java = &java, .Analytics = &analytics, .Ads = &ads};
};

} // namespace Vesperloom
