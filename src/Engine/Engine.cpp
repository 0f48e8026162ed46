/*
 * Owns the parts of the running game and drives them in a fixed order. A frame takes in time,
 * input, web replies and queued work first, then runs physics, updates and layout, lets the host
 * draw, and ends by applying scene changes. The static accessors go through one shared pointer, so
 * they may be used only while an Engine exists.
 */
#include "Engine/Engine.h"

#include "Base/Dispatcher.h"
#include "Base/Guarded.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/InputState.h"
#include "Engine/Net/WebClient.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/WorldGraphic.h"
#include "Engine/Resources/PreferenceStore.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/CosmeticRandom.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/UiSystem.h"

namespace Vesperloom {

// The order matters, since members are built from top to bottom and destroyed in reverse. Outside
// comes first because several parts are built from it, and Time comes before Scenes, which is
// given it.
struct Engine::Parts {
    explicit Parts(Host given) : Outside(std::move(given)) {}

    const Host Outside;
    AudioMixer Audio{Outside.Sound};
    Dispatcher MainThread;
    WebClient Web{Outside.TrustedCertificates};
    ScreenInfo Screen;
    AppLifecycle Lifecycle;
    GameTime Time;
    CosmeticRandom Random{Outside.RandomSeed};
    InputState Input;
    ResourceStore Resources{Outside.ResourceFolder, Outside.DecodeArtAhead};
    PreferenceStore Preferences{Outside.DataFolder};
    PhysicsWorld Physics;
    WorldPainter Painter;
    UiSystem Ui;
    SceneManager Scenes{Time};
    std::optional<std::string> AbortReason;
};

Engine::Engine(Host host) : parts(std::make_unique<Parts>(std::move(host)))
{
    // Set only once every part is built, so a part's constructor must not use the static
    // accessors.
    current = parts.get();
}

Engine::~Engine()
{
    // Scene objects go while all parts still work: a StreamSource, for example, calls
    // Engine::Audio() in its destructor. The pointer is cleared last for the same reason.
    parts->Scenes.DestroyEverything();
    parts.reset();
    current = nullptr;
}

// clang-format off
const Host& Engine::GetHost() { return current->Outside; }
const ScreenInfo& Engine::Screen() { return current->Screen; }
AppLifecycle& Engine::Lifecycle() { return current->Lifecycle; }
GameTime& Engine::Time() { return current->Time; }
CosmeticRandom& Engine::Random() { return current->Random; }
InputState& Engine::Input() { return current->Input; }
SceneManager& Engine::Scenes() { return current->Scenes; }
PhysicsWorld& Engine::Physics() { return current->Physics; }
WorldPainter& Engine::Painter() { return current->Painter; }
AudioMixer& Engine::Audio() { return current->Audio; }
UiSystem& Engine::Ui() { return current->Ui; }
ResourceStore& Engine::Resources() { return current->Resources; }
PreferenceStore& Engine::Preferences() { return current->Preferences; }
WebClient& Engine::Web() { return current->Web; }
const std::optional<std::string>& Engine::AbortReason() { return current->AbortReason; }
// clang-format on

void Engine::Abort(std::string reason)
{
    current->AbortReason = std::move(reason);
}

void Engine::Start(std::string_view sceneName)
{
    parts->Scenes.Load(sceneName);
    parts->Scenes.ApplyPendingChanges();
}

void Engine::RunFrame(double elapsedSeconds, const std::function<void()>& present)
{
    // An abort in mid-frame lets that frame finish, and later calls return here.
    if (parts->AbortReason)
        return;
    SceneManager& scenes = parts->Scenes;

    parts->Time.BeginFrame(elapsedSeconds);
    parts->Input.BeginFrame();
    parts->Web.Poll();
    parts->MainThread.Pump(elapsedSeconds);
    parts->Ui.HandlePointer(parts->Input.Pointer());
    scenes.RunStarts();

    // Runs as many fixed steps as the elapsed time allows, possibly none, before the updates see
    // the result.
    while (parts->Time.TakeStep())
        RunPhysicsStep();

    scenes.RunUpdates();
    scenes.RunRoutines(RoutineRunner::Phase::Frame);
    scenes.RunLateUpdates();
    // Comes after the late updates, so that their changes are laid out before drawing.
    parts->Ui.UpdateLayout();

    if (present)
        present();

    scenes.RunRoutines(RoutineRunner::Phase::EndOfFrame);
    // Last in the frame, so that updates, drawing and routines are done with the scene before it
    // changes.
    scenes.ApplyPendingChanges();
}

void Engine::RunPhysicsStep()
{
    // Fixed updates come before the step, so it takes in what they set, and the routines after it
    // see its outcome.
    parts->Scenes.RunFixedUpdates();
    parts->Physics.Step();
    parts->Scenes.RunRoutines(RoutineRunner::Phase::PhysicsStep);
}

void Engine::Draw(Renderer& renderer, Box screenInTarget)
{
    // A frame usually falls between two physics steps, so the leftover fraction is applied before
    // anything is painted.
    parts->Physics.Interpolate(parts->Time.StepFraction());
    renderer.BeginFrame(screenInTarget);
    parts->Painter.Draw(renderer);
    parts->Ui.Draw(renderer);
    renderer.EndFrame();
    parts->Resources.UploadAhead();
}

void Engine::SetScreen(const ScreenInfo& screen)
{
    parts->Screen = screen;
}

void Engine::SetPaused(bool paused)
{
    // Sound and input are settled before the listeners are told.
    parts->Audio.SetSuspended(paused);
    if (paused)
        parts->Input.CancelPress();
    RunGuarded([&] { parts->Lifecycle.PauseChanged.Raise(paused); });
}

void Engine::SetFocused(bool focused)
{
    if (!focused)
        parts->Input.CancelPress();
    RunGuarded([&] { parts->Lifecycle.FocusChanged.Raise(focused); });
}

void Engine::Quit()
{
    RunGuarded([&] { parts->Lifecycle.Quitting.Raise(); });
}

} // namespace Vesperloom
