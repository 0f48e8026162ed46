#include "Base/Dispatcher.h"

#include "Base/Guarded.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace Vesperloom {

namespace {
Dispatcher* current = nullptr;
}

struct Dispatcher::Queue {
    std::mutex Mutex;
    std::deque<std::function<void()>> Work;

    std::function<void()> Take()
    {
        const std::scoped_lock lock(Mutex);
        if (Work.empty())
            return nullptr;
        auto next = std::move(Work.front());
        Work.pop_front();
        return next;
    }
};

void Dispatcher::Mailbox::Post(std::function<void()> work) const
{
    if (const auto target = queue.lock()) {
        const std::scoped_lock lock(target->Mutex);
        target->Work.push_back(std::move(work));
    }
}

Dispatcher::Dispatcher() : queue(std::make_shared<Queue>())
{
    if (current)
        throw std::logic_error("There is already a dispatcher.");
    current = this;
}

Dispatcher::~Dispatcher()
{
    current = nullptr;
}

Dispatcher& Dispatcher::Current()
{
    if (!current)
        throw std::logic_error("There is no dispatcher.");
    return *current;
}

Dispatcher::Mailbox Dispatcher::GetMailbox() const
{
    Mailbox mailbox;
    mailbox.queue = queue;
    return mailbox;
}

Subscription Dispatcher::After(double seconds, std::function<void()> work)
{
    auto owned = std::make_shared<std::function<void()>>(std::move(work));
    timers.emplace(now + seconds, owned);
    return Subscription(std::move(owned));
}

void Dispatcher::Pump(double elapsedSeconds)
{
    // Time first: a timer that posted work sets must not be charged the pause that came before it.
    now += elapsedSeconds;
    RunPostedWork();
    while (!timers.empty() && timers.begin()->first <= now) {
        const auto work = timers.begin()->second.lock();
        timers.erase(timers.begin());
        if (work)
            RunGuarded(*work);
        RunPostedWork();
    }
}

void Dispatcher::RunPostedWork()
{
    while (const auto work = queue->Take())
        RunGuarded(work);
}

} // namespace Vesperloom
