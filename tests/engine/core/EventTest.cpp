/*
 * Changes the listeners of an event from within its own raise, where a plain walk over the list
 * would go wrong. Subscriptions own the listening: letting go of one ends it.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Event, ARaiseCallsThoseWhoListenedWhenItBeganUnlessDestroyed) {
    Event<> event;
    std::string calls;
    Subscription leaver;
    Subscription destroyed;
    Subscription newcomer;
    const Subscription first = event.Subscribe([&] {
        calls += "first ";
        leaver.Unsubscribe();
        destroyed = {};
        // Without this check the second raise would replace the newcomer before its turn, and it
        // would not be heard.
        if (!newcomer.IsListening()) newcomer = event.Subscribe([&] { calls += "newcomer "; });
    });
    leaver = event.Subscribe([&] { calls += "leaver "; });
    destroyed = event.Subscribe([&] { calls += "destroyed "; });

    event.Raise();
    event.Raise();

    // In the first raise the leaver is still called though it has unsubscribed, but the destroyed
    // one is not. The newcomer waits for the second.
    EXPECT_EQ(calls, "first leaver first newcomer ");
}

TEST(Event, SurvivesAListenerThatThrowsOrDestroysIt) {
    test::CapturedLog log;
    auto event = std::make_unique<Event<int>>();
    int heard = 0;
    const Subscription thrower = event->Subscribe([](int) { throw std::runtime_error("broken"); });
    // The event goes while its own raise is under way, yet the last listener must still get the 7.
    // The subscriptions then outlive their event.
    const Subscription destroyer = event->Subscribe([&](int) { event.reset(); });
    const Subscription last = event->Subscribe([&](int value) { heard = value; });

    event->Raise(7);

    EXPECT_EQ(heard, 7);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
