#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Vesperloom {

class HeldSceneLoad;
class RectTransform;
class UiImage;
class UiText;

/// The loading screen. It holds a scene back until the first art is warm and the ads have had a moment to start, covers
/// the switch, and removes itself. Its object must outlive the scene.
class BootLoadingController : public Component {
public:
    /// False when the name is blank.
    [[nodiscard]] static bool TryLoadScene(GameObject& host, std::string_view sceneName);

    explicit BootLoadingController(std::string_view sceneToLoad) : sceneName(sceneToLoad) {}

private:
    void Awake() override;
    void OnDestroy() override;

    void BuildPresentation();
    void BuildBar(RectTransform& canvas);
    Routine Load();
    Routine WaitUntilReady(std::shared_ptr<HeldSceneLoad> load);
    Routine FillUp();
    void SetProgress(float value);

    const std::string sceneName;
    Handle<GameObject> canvasObject;
    UiImage* fill = nullptr;
    UiImage* highlight = nullptr;
    UiText* status = nullptr;
    UiText* percent = nullptr;
    float displayedProgress = 0;
};

} // namespace Vesperloom
