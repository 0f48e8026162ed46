#pragma once

#include <memory>
#include <stdexcept>

namespace Vesperloom {

/// Base of everything that a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> Lifetime() const { return lifetime; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Empties every handle ahead of the destructor.
    void ExpireHandles() { lifetime.reset(); }

private:
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

/// A weak reference. It reads as empty once its target is gone, and throws where a pointer would dangle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : target(object), lifetime(object ? object->Lifetime() : std::weak_ptr<void>()) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!Get())
            throw std::logic_error("An object was used after it had been destroyed.");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> lifetime;
};

} // namespace Vesperloom
