#pragma once

#include "Base/AssetRef.h"
#include "Base/Event.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Vesperloom {

class Texture;
class VideoClip;
class VideoPlayer;

/// Plays the title video over the whole screen, and removes itself when that has ended, failed or stalled.
class BootIntroController : public Component {
public:
    /// False when there is no video; `onCompleted` is then never called. Nor is it when the host goes first.
    [[nodiscard]] static bool TryPlay(GameObject& host, std::function<void()> onCompleted);

    BootIntroController(AssetRef<VideoClip> videoClip, std::function<void()> onCompleted);

private:
    void Awake() override;
    void OnDestroy() override;

    void BuildSurface(AssetRef<Texture> texture);
    Routine WatchPreparation();
    void StartPlayback();
    Routine WatchPlayback();
    void Complete();

    const AssetRef<VideoClip> clip;
    std::function<void()> completionCallback;
    /// The player lives on it too.
    Handle<GameObject> videoCanvasObject;
    Handle<VideoPlayer> player;
    Subscriptions listening;
};

} // namespace Vesperloom
