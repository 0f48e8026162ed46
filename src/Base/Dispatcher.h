#pragma once

#include "Base/Event.h"

#include <functional>
#include <map>
#include <memory>

namespace Vesperloom {

/// The main thread's queue of posted work and its real-time timers. Tasks resume through it.
///
/// One exists at a time. The engine owns it and pumps it once a frame; code without an engine makes its own.
class Dispatcher {
    struct Queue;

public:
    /// A way to reach the main thread that may be used from any thread, also after the dispatcher has gone.
    class Mailbox {
    public:
        void Post(std::function<void()> work) const;

    private:
        friend Dispatcher;
        std::weak_ptr<Queue> queue;
    };

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    static Dispatcher& Current();

    Mailbox GetMailbox() const;

    /// Runs `work` once after that many real seconds, unless the subscription has died by then.
    Subscription After(double seconds, std::function<void()> work);

    /// Lets real time pass, then runs all posted work, including what that work posts, and the timers that are due.
    void Pump(double elapsedSeconds = 0);

private:
    void RunPostedWork();

    std::shared_ptr<Queue> queue;
    std::multimap<double, std::weak_ptr<std::function<void()>>> timers;
    double now = 0;
};

} // namespace Vesperloom
