#pragma once

namespace Vesperloom {

/// Where the mixed sound goes.
enum class AudioOutput {
    /// Nowhere, and nothing is mixed. Sources still keep their state.
    None,
    /// The system's default device, or nowhere when it has none.
    Device,
    /// Into memory, on demand: see AudioMixer::Render.
    Loopback,
};

} // namespace Vesperloom
