#pragma once

namespace Vesperloom {

/// What a platform supplies in place of a phone's SDKs. The host hands it over, and keeps all of it alive for longer
/// than the engine.
struct PlatformSdks {};

} // namespace Vesperloom
