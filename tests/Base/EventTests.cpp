/*
 * Checks that an event copes with handlers that change it, or destroy it, while it is being
 * raised.
 */
#include "Base/Event.h"

#include <gtest/gtest.h>

namespace Vesperloom {

TEST(Event, ReachesTheHandlersAttachedWhenItBeganLessThoseThatDied)
{
    Event<> event;
    std::string calls;
    // Keeping the late subscription alive matters: "d" is then absent because it came during the
    // raise, not because it was detached.
    Subscription second, late;
    const auto first = event.Subscribe([&] {
        calls += 'a';
        second.Detach();
        late = event.Subscribe([&] { calls += 'd'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });
    const auto third = event.Subscribe([&] { calls += 'c'; });

    event.Raise();
    EXPECT_EQ(calls, "ac");
}

TEST(Event, SurvivesAHandlerThatDestroysItAndItself)
{
    auto event = std::make_unique<Event<std::string>>();
    std::string seen;
    Subscription first;
    // The 40 characters outgrow the usual small-string buffer, so the capture owns heap memory
    // that must outlive the detach. One "!" of it is used.
    first = event->Subscribe([&, suffix = std::string(40, '!')](const std::string& text) {
        first.Detach();
        event.reset();
        seen = text + suffix.substr(39);
    });
    const auto second = event->Subscribe([&](const std::string& text) { seen += text; });

    event->Raise("x");
    EXPECT_EQ(seen, "x!x");
}

} // namespace Vesperloom
