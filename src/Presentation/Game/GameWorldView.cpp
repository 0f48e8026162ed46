/*
 * Fits the scene's container to the balance of the run and draws what surrounds the creatures.
 * Initialize must come before the first LateUpdate, which relies on the pointers that it sets.
 * After that, LateUpdate keeps the background filling the view and the aim dots under the held
 * piece, while the danger line changes when the danger controller reports progress. The balance
 * and the drop controller are kept by pointer and must outlive this component.
 */
#include "Presentation/Game/GameWorldView.h"

#include "Base/Log.h"
#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Resources/ResourceStore.h"
#include "Gameplay/DangerLineController.h"
#include "Gameplay/DropController.h"
#include "Gameplay/MergePiece.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Gameplay/WorldDrawing.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr const char* CrystalTrialBackgroundPath = "Art/Containers/CrystalTrial/crystal_trial_background";
constexpr const char* CrystalTrialContainerPath = "Art/Containers/CrystalTrial/crystal_trial_container_v2";

// What the frame's art was drawn for.
constexpr float CrystalTrialAuthoredInnerHalfWidth = 3.6f;
constexpr float CrystalTrialAuthoredFloorOffset = -5.34f;
constexpr float CrystalTrialVisualFloorInset = 0.27f;

// Lower orders lie further back. The environment is behind the standard glass back at -10, and the
// aim dots are in front of both container backs.
constexpr int EnvironmentOrder = -50;
constexpr int CrystalTrialBackOrder = -5;
constexpr int AimDotOrder = -1;

constexpr float WallThickness = 0.3f;
constexpr float GuardHeight = 40;
constexpr int AimDotCount = 19;
constexpr float CalmLineWidth = 0.025f;
constexpr Color AlarmColor{1, 0.18f, 0.42f};

} // namespace

void GameWorldView::Initialize(const ThemeDefinitionSO& theme, const GameBalanceSO& gameBalance,
                               const DropController& dropController, DangerLineController& danger,
                               const RunRequest& request)
{
    // Set first, because the steps below read the sizes of the arena from it.
    balance = &gameBalance;
    drop = &dropController;
    ConfigureContainerPhysics();
    BuildEnvironment(theme, request.Arena);
    if (request.Arena == ArenaVariant::CrystalTower)
        BuildCrystalTrialFrame();
    BuildDropZone(theme);
    // Subscribed last, since the handler writes to the danger line that BuildDropZone makes.
    onDanger = danger.ProgressChanged.Subscribe([this](float progress) { OnDangerProgress(progress); });
}

void GameWorldView::LateUpdate()
{
    FitEnvironmentToCamera();
    FollowHeldPiece();
}

void GameWorldView::ConfigureContainerPhysics()
{
    // Half the thickness is added so that the inner face, and not the middle of the wall, lies at
    // InnerHalfWidth. With a half width of 3 the centre is at 3.15 and the face at 3.
    const float wallX = balance->InnerHalfWidth + WallThickness / 2;
    const float wallBottom = balance->FloorY - 0.22f;
    // The wall starts 0.22 below FloorY, so this height takes its top to 0.33 above WallTopY.
    const float wallHeight = balance->WallTopY - balance->FloorY + 0.55f;
    const float wallY = wallBottom + wallHeight / 2;
    PlaceCollider("LeftWall", {-wallX, wallY}, {WallThickness, wallHeight});
    PlaceCollider("RightWall", {wallX, wallY}, {WallThickness, wallHeight});
    // With a half width of 3 the floor is 6.6 wide and reaches the outer faces of both walls,
    // which leaves no gap in the corners. Its top lies 0.03 above FloorY.
    PlaceCollider("Floor", {0, balance->FloorY - 0.12f},
                  {2 * (balance->InnerHalfWidth + WallThickness), WallThickness});

    // The walls go on unseen above the rim. A creature that rolled or was flung over it would fall for ever.
    const float guardY = wallBottom + wallHeight + GuardHeight / 2;
    PlaceCollider("LeftGuard", {-wallX, guardY}, {WallThickness, GuardHeight});
    PlaceCollider("RightGuard", {wallX, guardY}, {WallThickness, GuardHeight});
}

void GameWorldView::PlaceCollider(std::string_view name, Vec2 centre, Vec2 size)
{
    if (GameObject* part = Object().Find(fmt::format("Container/ContainerPhysics/{}", name))) {
        part->SetPosition(centre);
        part->GetOrAddComponent<BoxCollider>().SetSize(size);
    }
}

void GameWorldView::BuildEnvironment(const ThemeDefinitionSO& theme, ArenaVariant arena)
{
    SpriteRef art = theme.GameplayEnvironment;
    // Without art the plate is a plain square, so the tint has to supply the whole colour of the
    // background.
    Color tint = art ? theme.GameplayArtworkTint : theme.BackgroundTop;
    if (arena == ArenaVariant::CrystalTower) {
        art = Engine::Resources().LoadSprite(CrystalTrialBackgroundPath);
        tint = White;
        if (!art)
            Log::Error("Missing gameplay environment for CrystalTower.");
    }
    environmentRenderer = &CreateRenderer("EnvironmentPlate", Object().FindOrCreate("Background"),
                                          art ? art : RuntimeSpriteLibrary::Square(), EnvironmentOrder, tint);
    FitEnvironmentToCamera();
}

void GameWorldView::BuildCrystalTrialFrame()
{
    GameObject& container = Object().FindOrCreate("Container");
    // The frame takes the place of the glass that BuildGameScene made. The glass is switched off
    // and not destroyed.
    for (const char* name : {"GlassBack", "GlassFrontAndRim"}) {
        if (GameObject* glass = container.Find(name))
            glass->SetActive(false);
    }

    const SpriteRef art = Engine::Resources().LoadSprite(CrystalTrialContainerPath);
    if (!art) {
        Log::Error(
            fmt::format("Crystal Trial container sprite is missing at Resources/{}.", CrystalTrialContainerPath));
        return;
    }
    GameObject& frame = CreateRenderer("CrystalTrialFrame", container, art, CrystalTrialBackOrder).Object();
    // Subtracting the authored offset brings the floor drawn in the art to FloorY, and the inset
    // then raises it by 0.27. The frame's origin therefore ends up 5.61 above FloorY.
    frame.SetPosition({0, balance->FloorY + CrystalTrialVisualFloorInset - CrystalTrialAuthoredFloorOffset});
    // Narrows the art to the arena: a half width of 3 gives 3 / 3.6, about 0.83. The height keeps
    // its scale, so the floor offset above still holds.
    frame.SetLocalScale({balance->InnerHalfWidth / CrystalTrialAuthoredInnerHalfWidth, 1});
}

void GameWorldView::BuildDropZone(const ThemeDefinitionSO& theme)
{
    GameObject& dropZone = Object().FindOrCreate("DropZone");

    aimLine = &dropZone.CreateChild("AimLine");
    aimLine->SetActive(false);
    for (int index = 0; index < AimDotCount; ++index) {
        GameObject& dot = CreateRenderer(fmt::format("Dot_{:02}", index), *aimLine, RuntimeSpriteLibrary::Circle(),
                                         AimDotOrder, theme.Secondary.WithAlpha(0.42f))
                              .Object();
        // Runs from 0 for the first dot to 1 for the last, hence the division by one less than the
        // count. The dots spread evenly from 0.45 above the floor to 0.35 below the spawn height.
        const float height = static_cast<float>(index) / (AimDotCount - 1);
        dot.SetLocalPosition({0, Lerp(balance->FloorY + 0.45f, balance->SpawnY - 0.35f, height)});
        dot.SetLocalScale(Square(0.052f));
    }

    dangerBaseColor = theme.Primary.WithAlpha(0.14f);
    dangerLine = &dropZone.CreateChild("DangerLine").AddComponent<LineRenderer>();
    dangerLine->From = {-balance->InnerHalfWidth, balance->DangerLineY};
    dangerLine->To = {balance->InnerHalfWidth, balance->DangerLineY};
    dangerLine->Width = CalmLineWidth;
    dangerLine->Tint = dangerBaseColor;
}

void GameWorldView::FitEnvironmentToCamera()
{
    // Width and height are scaled separately, so the picture fills the view even if its
    // proportions differ. It is repeated each frame to follow a change of the view.
    if (const Camera* camera = Camera::Main())
        environmentRenderer->Object().SetLocalScale(camera->View().Size() / environmentRenderer->Picture->WorldSize());
}

void GameWorldView::FollowHeldPiece()
{
    const MergePiece* held = drop->HeldPiece();
    aimLine->SetActive(held != nullptr);
    // The line moves sideways alone. Its height stays 0 because the dots already carry their
    // heights in the arena.
    if (held)
        aimLine->SetPosition({held->Position().X, 0});
}

void GameWorldView::OnDangerProgress(float progress)
{
    // The alpha is set after the colours are blended, so it replaces the blended one. Halfway to
    // the alarm it is 0.575, and the line is 0.055 wide.
    dangerLine->Tint = Lerp(dangerBaseColor, AlarmColor, progress).WithAlpha(Lerp(0.2f, 0.95f, progress));
    dangerLine->Width = CalmLineWidth + 0.06f * Clamp01(progress);
}

} // namespace Vesperloom
