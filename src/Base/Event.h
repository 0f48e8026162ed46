#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vesperloom {

/// Keeps a handler attached to an Event for as long as it lives. Either may outlive the other.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> ownedHandler) : handler(std::move(ownedHandler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Detach() { handler.reset(); }

private:
    std::shared_ptr<void> handler;
};

/// Any number of subscriptions with one owner: `subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { all.push_back(std::move(subscription)); }
    void Clear() { all.clear(); }

private:
    std::vector<Subscription> all;
};

/// A synchronous multicast event for the main thread.
///
/// A publication goes, in the order of attachment, to the handlers that were attached when it began, less any that
/// have been detached since. A handler may attach, detach, raise again or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler)
    {
        // A publication in progress keeps the list it started with, so the list is replaced and never edited.
        auto next = std::make_shared<List>();
        if (handlers) {
            for (const auto& attached : *handlers) {
                if (!attached.expired())
                    next->push_back(attached);
            }
        }
        auto owned = std::make_shared<Handler>(std::move(handler));
        next->push_back(owned);
        handlers = std::move(next);
        return Subscription(std::move(owned));
    }

    /// The payload is taken by value, so that every handler sees it as it was when the event was raised.
    void Raise(Args... args) const
    {
        const auto snapshot = handlers;
        if (!snapshot)
            return;
        for (const auto& attached : *snapshot) {
            if (const auto handler = attached.lock())
                (*handler)(args...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Handler>>;

    std::shared_ptr<const List> handlers;
};

} // namespace Vesperloom
