#pragma once

#include "Base/Event.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ScreenInfo.h"
#include "Engine/Scene/GameTime.h"

#include <optional>

namespace Vesperloom {

class AudioMixer;
class CosmeticRandom;
class InputState;
class PhysicsWorld;
class PreferenceStore;
class Renderer;
class ResourceStore;
class SceneManager;
class WebClient;
class UiSystem;
class WorldPainter;

/// What the system does to the app. The host raises these between frames.
struct AppLifecycle {
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;
};

/// The frame loop and everything it drives. One exists at a time, and the game reaches its parts through the static
/// accessors. It has no window and no clock of its own: a host feeds it input and tells it how much time has passed.
class Engine {
public:
    explicit Engine(Host host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static const Host& GetHost();
    static IDevice& Device() { return GetHost().Device; }
    static const ScreenInfo& Screen();
    static AppLifecycle& Lifecycle();
    static GameTime& Time();
    static CosmeticRandom& Random();
    static InputState& Input();
    static SceneManager& Scenes();
    static PhysicsWorld& Physics();
    static WorldPainter& Painter();
    static AudioMixer& Audio();
    static UiSystem& Ui();
    static ResourceStore& Resources();
    static PreferenceStore& Preferences();
    static WebClient& Web();

    /// Gives up: no further frame runs, and the host shows the reason and exits without the quit notice.
    static void Abort(std::string reason);
    static const std::optional<std::string>& AbortReason();

    // For the host.

    /// Loads a registered scene at once, ahead of the first frame.
    void Start(std::string_view sceneName);

    /// `present` is called at the point of the frame where drawing belongs, and should call Draw.
    void RunFrame(double elapsedSeconds, const std::function<void()>& present = nullptr);
    void RunPhysicsStep();

    /// Draws the game as it stands into that part of the renderer's target.
    void Draw(Renderer& renderer, Box screenInTarget);

    void SetScreen(const ScreenInfo& screen);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

private:
    struct Parts;

    static inline Parts* current = nullptr;

    std::unique_ptr<Parts> parts;
};

} // namespace Vesperloom
