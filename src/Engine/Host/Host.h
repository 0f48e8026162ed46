#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Host/IDevice.h"
#include "Engine/Host/IKeyStore.h"

#include <filesystem>

namespace Vesperloom {

/// The platform's SDKs. The engine only carries them from the host to the game.
struct PlatformSdks;

/// All that the engine is given from outside. What it refers to must outlive the engine.
struct Host {
    IDevice& Device;
    IKeyStore& KeyStore;
    std::filesystem::path DataFolder;
    std::filesystem::path ResourceFolder;
    std::string ApplicationVersion;

    /// Seeds the cosmetic randomness.
    std::uint32_t RandomSeed = 0;

    /// Decodes art on a worker thread as soon as it is loaded, and not only when it is first drawn.
    bool DecodeArtAhead = false;

    AudioOutput Sound = AudioOutput::None;

    /// A PEM file of the certificates that web requests trust. Empty for the system's own.
    std::filesystem::path TrustedCertificates;

    PlatformSdks* Sdks = nullptr;
};

} // namespace Vesperloom
