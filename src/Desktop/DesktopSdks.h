#pragma once

#include "Engine/Host/IKeyStore.h"
#include "Infrastructure/PlatformSdks.h"

namespace Vesperloom {

/// Owns what stands behind the SDK interfaces on a desktop.
class DesktopSdks {
public:
    explicit DesktopSdks(IKeyStore&) {}

    PlatformSdks& Interfaces() { return interfaces; }

private:
    PlatformSdks interfaces;
};

} // namespace Vesperloom
