/*
 * Keeps a tree of named nodes: it makes and finds children, composes poses up the parent chain and
 * passes activity changes down it. Each object caches in `activeInHierarchy` whether it and its
 * ancestors are on. SetActive recomputes that through RefreshActivity, which updates the
 * components first and then the children. Destroy only queues the object with the SceneManager,
 * which later calls Retire for the farewells and then deletes it.
 */
#include "Engine/Scene/GameObject.h"

#include "Engine/Scene/SceneManager.h"

// Callbacks may add components and children, so the loops that make callbacks go by index.

namespace Vesperloom {

GameObject::GameObject(SceneManager& owner, GameObject* parentObject, std::string_view objectName)
    : scenes(owner), parent(parentObject), name(objectName), activeInHierarchy(!parent || parent->activeInHierarchy)
{}

GameObject::~GameObject()
{
    ExpireHandles();
    // Last added, first gone: a component may lean on those that were there before it.
    while (!components.empty())
        components.pop_back();
}

GameObject& GameObject::CreateChild(std::string_view childName)
{
    return *children.emplace_back(new GameObject(scenes, this, childName));
}

GameObject* GameObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->doomed || child->name != path.substr(0, slash))
            continue;
        // For "World/Container" this level matches "World" and searches that child for
        // "Container". If that fails, the loop goes on, since a later sibling may have the same
        // name.
        if (auto* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject& GameObject::FindOrCreate(std::string_view childName)
{
    auto* existing = Find(childName);
    return existing ? *existing : CreateChild(childName);
}

void GameObject::MoveToFront()
{
    auto& siblings = parent->children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // With siblings A B C D, moving B gives A C D B: the others keep their order.
    std::rotate(self, self + 1, siblings.end());
}

void GameObject::SetActive(bool value)
{
    active = value;
    RefreshActivity();
}

void GameObject::Destroy()
{
    if (!std::exchange(doomed, true))
        scenes.doomedObjects.emplace_back(this);
}

void GameObject::SetLocalScale(Vec2 value)
{
    scale = value;
    // Rebuilt from the separately kept rotation and scale, so neither has to be extracted from the
    // matrix. The origin carries over.
    local = Affine::From(local.Origin, rotation, scale);
}

void GameObject::SetLocalRotation(float degrees)
{
    rotation = degrees;
    local = Affine::From(local.Origin, rotation, scale);
}

Vec2 GameObject::Position() const
{
    Vec2 position = local.Origin;
    // Carries just the point upwards, which spares multiplying whole matrices. Parent() is null
    // for a top-level object, so the root's own pose is left out.
    for (const GameObject* above = Parent(); above; above = above->Parent())
        position = above->local.Point(position);
    return position;
}

void GameObject::SetPosition(Vec2 world)
{
    local.Origin = parent->LocalToWorld().InversePoint(world);
}

Affine GameObject::LocalToWorld() const
{
    return Parent() ? parent->LocalToWorld() * local : local;
}

Affine GameObject::DrawnToWorld() const
{
    const Affine& drawn = interpolated ? *interpolated : local;
    return Parent() ? parent->DrawnToWorld() * drawn : drawn;
}

Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // Must be set before Awake, which may call Object(). RefreshLiveness follows Awake, so
    // OnEnable never precedes it.
    added.object = this;
    added.Awake();
    added.RefreshLiveness();
    return added;
}

void GameObject::RefreshActivity()
{
    const bool shouldBeActive = active && parent->activeInHierarchy;
    // The children depend on this value alone, so when it is unchanged the whole subtree can be
    // skipped.
    if (shouldBeActive == std::exchange(activeInHierarchy, shouldBeActive))
        return;
    for (std::size_t index = 0; index < components.size(); ++index) {
        // Only switching the object off stops routines; disabling a single component leaves them
        // running.
        if (!activeInHierarchy)
            components[index]->StopAllRoutines();
        components[index]->RefreshLiveness();
    }
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->RefreshActivity();
}

void GameObject::Retire()
{
    // Destroy marked only the topmost object. Marking each descendant here hides it from Find and
    // keeps a later Destroy from queuing it again.
    doomed = true;
    // Off for good, so that nothing a farewell callback adds below here comes to life.
    active = activeInHierarchy = false;
    for (std::size_t index = 0; index < components.size(); ++index)
        components[index]->Retire();
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->Retire();
}

} // namespace Vesperloom
