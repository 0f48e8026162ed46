#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Core/RuntimeContracts.h"
#include "Core/ThemeDefinitionSO.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

class DangerLineController;
class DropController;
class LineRenderer;
class SpriteRenderer;

/// The arena on the scene's "World": it places the walls and the floor, and draws the environment, the container, the
/// aim dots and the danger line.
class GameWorldView : public Component {
public:
    void Initialize(const ThemeDefinitionSO& theme, const GameBalanceSO& gameBalance,
                    const DropController& dropController, DangerLineController& danger, const RunRequest& request);

private:
    void LateUpdate() override;

    void ConfigureContainerPhysics();
    void PlaceCollider(std::string_view name, Vec2 centre, Vec2 size);
    void BuildEnvironment(const ThemeDefinitionSO& theme, ArenaVariant arena);
    void BuildCrystalTrialFrame();
    void BuildDropZone(const ThemeDefinitionSO& theme);
    void FitEnvironmentToCamera();
    void FollowHeldPiece();
    void OnDangerProgress(float progress);

    const GameBalanceSO* balance = nullptr;
    const DropController* drop = nullptr;
    SpriteRenderer* environmentRenderer = nullptr;
    GameObject* aimLine = nullptr;
    LineRenderer* dangerLine = nullptr;
    Color dangerBaseColor;
    Subscription onDanger;
};

} // namespace Vesperloom
