/*
 * Builds the desktop SDK objects and gathers their addresses in one PlatformSdks.
 */
#pragma once

#include "Desktop/DesktopAdsSdk.h"
#include "Desktop/DesktopAnalyticsSdk.h"
#include "Desktop/DesktopJavaBridge.h"
#include "Desktop/DeviceWalletSdk.h"
#include "Infrastructure/PlatformSdks.h"

namespace Vesperloom {

/// Owns what stands behind the SDK interfaces on a desktop.
class DesktopSdks {
public:
    explicit DesktopSdks(IKeyStore& keyStore) : solana(keyStore) {}

    PlatformSdks& Interfaces() { return interfaces; }

private:
    DesktopJavaBridge java;
    DesktopAnalyticsSdk analytics;
    DesktopAdsSdk ads;
    DeviceWalletSdk solana;
    // Declared after the four objects it points to. A copy of DesktopSdks would still point into
    // the original, so pass it by reference.
    PlatformSdks interfaces{.Java = &java, .Analytics = &analytics, .Ads = &ads, .Solana = &solana};
};

} // namespace Vesperloom
