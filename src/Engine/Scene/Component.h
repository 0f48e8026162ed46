#pragma once

#include "Base/Handle.h"
#include "Base/Task.h"
#include "Engine/Scene/Routine.h"

namespace Vesperloom {

class GameObject;
struct Contact;

/// One piece of an object's behaviour. The object owns it; see GameObject::AddComponent.
///
/// Its routines end when it is destroyed or its object is switched off, and its tasks when it is destroyed.
class Component : public Tracked, public TaskOwner {
public:
    virtual ~Component() = default;

    /// Available from Awake on, not in the constructor.
    GameObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is on, under ancestors that are all on.
    bool IsActiveAndEnabled() const { return live; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait at once. On an object that is off, it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// When the component has been added, whether or not its object is on.
    virtual void Awake() {}
    /// Once, before its first per-frame callback.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// After OnDisable, while everything that is destroyed in the same frame still exists.
    virtual void OnDestroy() {}
    virtual void OnContactBegan(const Contact&) {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class PhysicsWorld;

    // Most components override none of these three. The defaults say so, and are then no longer called.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    void RefreshLiveness();
    void Retire();

    GameObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool live = false;
    bool startQueued = false;
    bool retired = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

} // namespace Vesperloom
