#pragma once

#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesperloom {

class SceneManager;

/// A named node of a scene: a pose in its parent's plane, children and components, all of which it owns.
/// SceneManager::CreateObject makes a top-level one.
class GameObject : public Tracked {
public:
    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }

    GameObject& CreateChild(std::string_view childName);

    /// None for a top-level object.
    GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    /// The first descendant at a path such as "Container/Floor", on or off. Objects that are being destroyed don't
    /// count.
    GameObject* Find(std::string_view path) const;
    GameObject& FindOrCreate(std::string_view childName);

    /// Makes it the last of its siblings, which on a canvas is the front-most.
    void MoveToFront();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Destroys the object and everything below it at the end of the frame. Until then it works as before.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }

    /// Lets a top-level object outlive the scene.
    void KeepAcrossScenes() { persistent = true; }

    Vec2 LocalPosition() const { return local.Origin; }
    void SetLocalPosition(Vec2 value) { local.Origin = value; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    /// In degrees, counter-clockwise.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    const Affine& LocalToParent() const { return local; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Affine LocalToWorld() const;

    /// Where the object is drawn: as LocalToWorld, but with physics bodies between their last two steps.
    Affine DrawnToWorld() const;

    template <std::derived_from<Component> T, class... Arguments>
    T& AddComponent(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// T may also be an interface that the component implements.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        auto* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The first one on this object or below it, depth first, on or off.
    template <class T>
    T* GetComponentInChildren() const
    {
        auto* match = GetComponent<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            match = (*child)->doomed ? nullptr : (*child)->template GetComponentInChildren<T>();
        return match;
    }

    /// The nearest one on this object or above it.
    template <class T>
    T* GetComponentInParent() const
    {
        auto* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Component;
    friend class SceneManager;
    friend class PhysicsBody;

    GameObject(SceneManager& owner, GameObject* parentObject, std::string_view objectName);

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void Retire();

    SceneManager& scenes;
    GameObject* parent;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Affine local;
    std::optional<Affine> interpolated;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool active = true;
    bool activeInHierarchy;
    bool doomed = false;
    bool persistent = false;
};

} // namespace Vesperloom
