#pragma once

namespace Vesperloom {

/// The game's sounds and music, behind the player's switch.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void PlayMerge(int level, int combo) = 0;
    virtual void PlayDrop() = 0;
    virtual void PlayImpact(float intensity) = 0;
    virtual void PlayUi(float pitch = 1) = 0;
    virtual void PlayShopOpen() = 0;
};

} // namespace Vesperloom
