/*
 * Covers a scene change with a full-screen canvas and a progress bar. Awake builds the canvas and
 * then starts Load, which warms a few sprites, begins a held scene load, and runs WaitUntilReady
 * and FillUp in turn before it lets the scene activate. Both of these move the bar through
 * SetProgress, and displayedProgress carries its position from one to the other. The canvas stays
 * up until the load reports that it is done.
 */
#include "Presentation/Boot/BootLoadingController.h"

#include "Base/Strings.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/GameTime.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vesperloom {

namespace {

using GameUiSkin::WarmBrown;
using PremiumUiFactory::Outline;

constexpr const char* BackgroundResourcePath = "Vesperloom/Art/home_background_v2";
constexpr const char* WarmedSprites[] = {
    "Vesperloom/UI/GameSkin/Chrome/button_green",
    "Vesperloom/UI/GameSkin/Chrome/counter_cream",
    "Vesperloom/UI/GameSkin/Icons/icon_collection",
};
constexpr float MinimumVisibleDuration = 1.25f;
// Seconds after which the ads are no longer waited for. The scene and the art have no such limit.
constexpr float MonetizationWarmupTimeout = 8;
constexpr float FinishDuration = 0.2f;
constexpr float FullBarPause = 0.08f;
constexpr float LoadingBarHeight = 72;
constexpr int SortingOrder = 1900;

/// Where a held scene's progress stops.
constexpr float SceneLoadedProgress = 0.9f;
/// Where the bar stops until everything is ready.
constexpr float WaitingProgress = 0.92f;
// The most the bar moves in a second, so the way from 0 to 0.92 takes at least 0.8 seconds.
constexpr float ProgressPerSecond = 1.15f;

constexpr const char* AlmostReady = "ALMOST READY";
// Must stay sorted by rising Below, because SetProgress takes the first entry above the bar's
// value: 0.5 skips 0.38 and stops at 0.8. From 0.97 up no entry fits, and the status keeps its
// text.
constexpr struct {
    float Below;
    const char* Text;
} Stages[] = {
    {0.38f, "AWAKENING THE CREATURES"},
    {0.8f, "PREPARING THE MAGICAL GARDEN"},
    {0.97f, AlmostReady},
};

UiImage& Layer(std::string_view name, RectTransform& parent, const Anchors& place, Color tint)
{
    return UiFactory::Image(name, parent, place, {.Tint = tint, .RaycastTarget = false});
}

void BuildBackdrop(RectTransform& canvas)
{
    Layer("LoadingBackground", canvas, Stretch, White).Picture = Engine::Resources().LoadSprite(BackgroundResourcePath);
    Layer("SoftVeil", canvas, Stretch, {0.04f, 0.08f, 0.18f, 0.1f});
    Layer("LowerVeil", canvas, {{0, 0}, {1, 0.25f}}, {0.015f, 0.035f, 0.1f, 0.28f});
}

void BuildLogo(RectTransform& canvas)
{
    auto& banner = PremiumUiFactory::TitleBanner("LoadingLogoBanner", canvas, {{0.15f, 0.57f}, {0.85f, 0.685f}});
    UiFactory::Text(
        "LoadingTitle", banner, "VESPERLOOM", {{0.12f, 0.2f}, {0.88f, 0.9f}},
        {.Size = 66, .Bold = true, .Outline = Outline(WarmBrown, 2.5f), .Shadow = {0.3f, 0.12f, 0.06f, 0.55f}});
    PremiumUiFactory::Label(
        "LoadingTagline", canvas, "DROP  •  MERGE  •  EVOLVE", {{0.08f, 0.515f}, {0.92f, 0.56f}},
        {.Size = 32, .Tint = WarmBrown, .Bold = true, .Outline = Outline({1, 0.95f, 0.75f, 0.75f}, 1.2f)});
}

// Without a bootstrapper nothing counts as pending, so the wait depends on the scene and the art
// alone.
bool IsMonetizationPending()
{
    const auto* app = AppBootstrapper::Instance();
    return app && !app->IsMonetizationStartupSettled();
}

bool IsArtWarm()
{
    return std::ranges::all_of(WarmedSprites, [](const char* path) { return Engine::Resources().IsWarm(path); });
}

} // namespace

bool BootLoadingController::TryLoadScene(GameObject& host, std::string_view sceneName)
{
    if (IsBlank(sceneName))
        return false;
    host.AddComponent<BootLoadingController>(sceneName);
    return true;
}

void BootLoadingController::Awake()
{
    BuildPresentation();
    StartRoutine(Load());
}

// The canvas is a separate child of the host object, which may stay when this component goes, so
// it has to be destroyed here.
void BootLoadingController::OnDestroy()
{
    if (canvasObject)
        canvasObject->Destroy();
}

void BootLoadingController::BuildPresentation()
{
    canvasObject = Object().CreateChild("BootLoadingCanvas");
    auto& canvas = UiFactory::EnsureCanvas(*canvasObject, SortingOrder);
    BuildBackdrop(canvas);
    BuildLogo(canvas);
    UiFactory::Text("LoadingTip", canvas, "MATCH TWINS TO AWAKEN NEW CREATURES", {{0.06f, 0.145f}, {0.94f, 0.19f}},
                    {.Size = 28, .Bold = true});
    status = &UiFactory::Text("LoadingStatus", canvas, "", {{0.06f, 0.085f}, {0.94f, 0.125f}},
                              {.Size = 28, .Tint = {0.88f, 0.98f, 1}, .Bold = true});
    BuildBar(canvas);

    // Writes to the fill, the highlight, the percentage and the status, so all four must have been
    // built by now.
    SetProgress(0);
    EditableUiTemplateBinding::Apply(canvas, "Boot/Loading");
}

void BootLoadingController::BuildBar(RectTransform& canvas)
{
    auto& bar = Layer("LoadingBar", canvas, {{0, 0}, {1, 0}, {0, 0}, {0, LoadingBarHeight}}, {0.012f, 0.025f, 0.085f});
    fill = &Layer("Fill", bar, Stretch, {0.49f, 0.2f, 0.96f});
    highlight = &Layer("TopHighlight", bar, {{0, 0.82f}, {1, 1}}, {0.1f, 0.91f, 0.96f});
    // Both images get the same FillAmount in SetProgress, which keeps the highlight exactly as
    // long as the fill beneath it.
    fill->Type = highlight->Type = ImageType::Filled;
    percent = &UiFactory::Text(
        "LoadingPercent", canvas, "", {{0.35f, 0}, {0.65f, 0}, {0, 77}, {0, 147}},
        {.Size = 48, .Bold = true, .Outline = Outline({0.02f, 0.04f, 0.13f}, 2.2f), .Shadow = {0, 0, 0, 0.78f}});
}

Routine BootLoadingController::Load()
{
    // Gives the new canvas a frame before the warm-up and the load begin.
    co_yield Wait::NextFrame();
    for (const char* path : WarmedSprites)
        Engine::Resources().WarmUp(path);

    const auto load = Engine::Scenes().LoadHeld(sceneName);
    // When the scene cannot be loaded held, it is loaded the plain way, with no wait for art or
    // ads, and the screen goes at once.
    if (!load) {
        Engine::Scenes().Load(sceneName);
        Destroy();
        co_return;
    }

    co_yield WaitUntilReady(load);
    co_yield FillUp();
    // Only now may the scene take over. The canvas remains until IsDone, so that the switch itself
    // is covered as well.
    load->AllowActivation();
    while (!load->IsDone())
        co_yield Wait::NextFrame();
    Destroy();
}

Routine BootLoadingController::WaitUntilReady(std::shared_ptr<HeldSceneLoad> load)
{
    for (float elapsed = 0;;) {
        const float delta = Engine::Time().UnscaledDelta();
        elapsed += delta;
        const bool ready = load->Progress() >= SceneLoadedProgress && IsArtWarm();
        // The ads hold things up only while they are pending and the eight seconds are not over.
        const bool waiting = IsMonetizationPending() && elapsed < MonetizationWarmupTimeout;
        if (elapsed >= MinimumVisibleDuration && ready && !waiting)
            co_return;

        // The further along of time and load leads the bar. After 0.5 seconds with the load at
        // 0.18 the shares are 0.4 and 0.2, so the bar heads for 0.4 * 0.92 = 0.368.
        const float share = Clamp01(std::max(elapsed / MinimumVisibleDuration, load->Progress() / SceneLoadedProgress));
        SetProgress(MoveTowards(displayedProgress, share * WaitingProgress, ProgressPerSecond * delta));
        // Has to follow SetProgress, which writes a stage text of its own on each call at this
        // height and would replace this one.
        if (waiting && ready)
            status->SetText("PREPARING REWARDS");
        co_yield Wait::NextFrame();
    }
}

Routine BootLoadingController::FillUp()
{
    status->SetText(AlmostReady);
    // The wait can end before the bar has reached 0.92: a first frame of 1.5 seconds with
    // everything ready leaves it at 0. The last stretch therefore starts from wherever the bar
    // stands.
    const float start = displayedProgress;
    for (float elapsed = 0; elapsed < FinishDuration;) {
        elapsed += Engine::Time().UnscaledDelta();
        SetProgress(Lerp(start, 1, Clamp01(elapsed / FinishDuration)));
        co_yield Wait::NextFrame();
    }
    SetProgress(1);
    co_yield Wait::RealSeconds(FullBarPause);
}

void BootLoadingController::SetProgress(float value)
{
    displayedProgress = Clamp01(value);
    fill->FillAmount = highlight->FillAmount = displayedProgress;
    percent->SetText(fmt::format("{}%", RoundToEven(displayedProgress * 100)));
    for (const auto& stage : Stages) {
        if (displayedProgress < stage.Below) {
            status->SetText(stage.Text);
            break;
        }
    }
}

} // namespace Vesperloom
