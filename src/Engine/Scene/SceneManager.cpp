/*
 * Calls components back through the frame, and carries out destruction and scene changes at its
 * end. Newly live components wait in `starting` until RunStarts adds them to the three update
 * lists, which hold plain pointers. Doomed objects and components gather as handles until
 * DestroyDoomed retires them, purges the plain pointers and only then deletes. A scene change goes
 * through Activate, which clears the objects that aren't persistent before it calls the new
 * scene's builder.
 */
#include "Engine/Scene/SceneManager.h"

#include "Base/Guarded.h"

namespace Vesperloom {

namespace {

/// Takes `item` out of the list first and destroys it second, so that its destructor finds the list in order.
template <class T>
void Delete(std::vector<std::unique_ptr<T>>& owners, T* item)
{
    const auto owner = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    const auto last = std::move(*owner);
    owners.erase(owner);
}

} // namespace

SceneManager::SceneManager(const GameTime& time) : routines(time), root(*this, nullptr, "") {}

SceneManager::~SceneManager()
{
    // Done here, while the lists and queues that farewell callbacks may still add to exist.
    DestroyEverything();
}

void SceneManager::Register(std::string name, std::function<void(SceneManager&)> build)
{
    builders[std::move(name)] = std::move(build);
}

void SceneManager::Load(std::string_view name)
{
    if (builders.contains(name))
        nextScene = name;
    else
        Log::Error("There is no scene named " + std::string(name) + ".");
}

std::shared_ptr<HeldSceneLoad> SceneManager::LoadHeld(std::string_view name)
{
    if (!builders.contains(name))
        return nullptr;
    heldLoad = std::make_shared<HeldSceneLoad>();
    heldLoad->sceneName = name;
    return heldLoad;
}

void SceneManager::RunStarts()
{
    // By index, because a Start may bring further components to life. They join the end of this
    // list and start in the same round.
    for (std::size_t index = 0; index < starting.size(); ++index) {
        Component* component = starting[index];
        if (!component->live) {
            // Switched off before its start. It queues again when it comes back on.
            component->startQueued = false;
            continue;
        }
        for (auto* list : {&fixedUpdating, &updating, &lateUpdating})
            list->push_back(component);
        RunGuarded([component] { component->Start(); });
    }
    starting.clear();
}

void SceneManager::RunFixedUpdates()
{
    Run(fixedUpdating, &Component::FixedUpdate, &Component::wantsFixedUpdate);
}

void SceneManager::RunUpdates()
{
    Run(updating, &Component::Update, &Component::wantsUpdate);
}

void SceneManager::RunLateUpdates()
{
    Run(lateUpdating, &Component::LateUpdate, &Component::wantsLateUpdate);
}

void SceneManager::Run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*wanted)
{
    for (Component* component : list) {
        // Checked just before each call, so a component that an earlier callback switched off is
        // skipped. The list can't grow meanwhile, since new components go to `starting`.
        if (component->live)
            RunGuarded([=] { (component->*callback)(); });
    }
    // A component that has been off keeps its flag, and so its place, until the default callback
    // has run once.
    std::erase_if(list, [wanted](const Component* component) { return !(component->*wanted); });
}

void SceneManager::ApplyPendingChanges()
{
    DestroyDoomed();

    if (heldLoad && heldLoad->allowed) {
        // Cleared before the builder runs, so that a LoadHeld call from the builder isn't lost.
        // `nextScene` below is emptied first for the same reason.
        const auto load = std::exchange(heldLoad, nullptr);
        Activate(load->sceneName);
        load->progress = 1;
    } else if (heldLoad) {
        heldLoad->progress = 0.9f;
    }

    if (nextScene)
        Activate(*std::exchange(nextScene, std::nullopt));
}

void SceneManager::DestroyEverything()
{
    DestroySceneObjects();
    // Destroy only queues, so the list of children doesn't change under the loop.
    for (const auto& object : root.children)
        object->Destroy();
    DestroyDoomed();
}

void SceneManager::DestroySceneObjects()
{
    for (const auto& object : root.children) {
        if (!object->persistent)
            object->Destroy();
    }
    DestroyDoomed();
}

void SceneManager::DestroyDoomed()
{
    // Farewell callbacks and destructors may doom more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Works on a batch taken out of the queues. Whatever is doomed during the farewells lands
        // in the emptied queues and gets the next round.
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        // The whole batch is retired before anything is deleted, so an OnDestroy can still reach
        // the others in it.
        for (const auto& component : components) {
            if (component)
                component->Retire();
        }
        for (const auto& object : objects) {
            if (object)
                object->Retire();
        }
        // Must come between retiring and deleting: it reads `retired` from each component, and a
        // pointer left behind would dangle.
        for (auto* list : {&starting, &fixedUpdating, &updating, &lateUpdating})
            std::erase_if(*list, [](const Component* component) { return component->retired; });

        for (const auto& component : components) {
            // Tested again, since the same component may have been queued twice and be gone by the
            // second entry. Likewise, a doomed object below may have gone with its parent.
            if (component)
                Delete(component->object->components, component.Get());
        }
        for (const auto& object : objects) {
            if (object)
                Delete(object->parent->children, object.Get());
        }
    }
}

void SceneManager::Activate(const std::string& name)
{
    DestroySceneObjects();
    activeScene = name;
    RunGuarded([&] { builders.at(name)(*this); });
    RunGuarded([&] { SceneLoaded.Raise(name); });
}

} // namespace Vesperloom
