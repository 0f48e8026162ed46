#pragma once

#include "Base/Event.h"
#include "Engine/Scene/GameObject.h"

#include <functional>
#include <map>

namespace Vesperloom {

/// A scene that is on its way, but that replaces the active one only when allowed to.
class HeldSceneLoad {
public:
    /// 0 at first, 0.9 once only the activation is left, and 1 when done.
    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    void AllowActivation() { allowed = true; }

private:
    friend class SceneManager;

    std::string sceneName;
    float progress = 0;
    bool allowed = false;
};

/// Owns every object, calls the components back, and swaps one scene for the next.
class SceneManager {
public:
    /// After the new scene's objects have been made, and before they start.
    Event<std::string> SceneLoaded;

    explicit SceneManager(const GameTime& time);
    ~SceneManager();

    /// A scene is a function that makes its objects.
    void Register(std::string name, std::function<void(SceneManager&)> build);

    /// Replaces the active scene at the end of the frame. An unknown name is logged.
    void Load(std::string_view name);

    /// None when there is no such scene.
    std::shared_ptr<HeldSceneLoad> LoadHeld(std::string_view name);

    const std::string& ActiveSceneName() const { return activeScene; }

    GameObject& CreateObject(std::string_view name) { return root.CreateChild(name); }

    /// The nameless parent of all top-level objects: `Root().Find("World/Container")`.
    GameObject& Root() { return root; }

    // The engine's frame, in order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunRoutines(RoutineRunner::Phase phase) { routines.Resume(phase); }
    void RunLateUpdates();
    void ApplyPendingChanges();

    /// Destroys the scene's objects, and then the ones that outlive scenes.
    void DestroyEverything();

private:
    friend class Component;
    friend class GameObject;

    void Run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*wanted);
    void DestroyDoomed();
    void DestroySceneObjects();
    void Activate(const std::string& name);

    std::map<std::string, std::function<void(SceneManager&)>, std::less<>> builders;
    std::string activeScene;
    std::optional<std::string> nextScene;
    std::shared_ptr<HeldSceneLoad> heldLoad;

    RoutineRunner routines;
    std::vector<Component*> starting;
    std::vector<Component*> fixedUpdating;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    std::vector<Handle<GameObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    GameObject root;
};

} // namespace Vesperloom
