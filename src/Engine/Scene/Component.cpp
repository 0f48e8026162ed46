/*
 * Decides when a component is live and tells it so. SetEnabled, a change in its object's activity
 * and Retire all lead to RefreshLiveness, which calls OnEnable or OnDisable only when the outcome
 * differs from `live`. Destroy merely queues the component; SceneManager later calls Retire and
 * deletes it.
 */
#include "Engine/Scene/Component.h"

#include "Base/Guarded.h"
#include "Engine/Scene/SceneManager.h"

namespace Vesperloom {

void Component::SetEnabled(bool value)
{
    enabled = value;
    RefreshLiveness();
}

void Component::Destroy()
{
    object->scenes.doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (retired || !object->IsActiveInHierarchy())
        return {};
    return object->scenes.routines.Start(std::move(routine), routines);
}

void Component::StopAllRoutines()
{
    for (std::size_t index = 0; index < routines.size(); ++index)
        routines[index].Stop();
    routines.clear();
}

void Component::RefreshLiveness()
{
    const bool shouldLive = enabled && !retired && object->IsActiveInHierarchy();
    if (shouldLive == std::exchange(live, shouldLive))
        return;
    if (!live) {
        OnDisable();
        return;
    }
    // Stays set once the component has started, so switching it off and on again never queues a
    // second Start.
    if (!std::exchange(startQueued, true))
        object->scenes.starting.push_back(this);
    OnEnable();
}

void Component::Retire()
{
    if (std::exchange(retired, true))
        return;
    StopAllRoutines();
    RunGuarded([this] { RefreshLiveness(); });
    RunGuarded([this] { OnDestroy(); });
    AbandonTasks();
}

} // namespace Vesperloom
