/*
 * Checks that the handlers of an Event may be cancelled, added, replaced or throw without
 * upsetting the others.
 */
#include "base/event.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace asteron {
namespace {

TEST(Event, HandlersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string heard;
    // Declared before the first handler, which has to refer to it.
    Subscription second;
    Subscription first = event.Subscribe([&] {
        heard += "a";
        first.Cancel();
        second.Cancel();
        // A handler added during a raise waits for the next one: the first raise hears only a, the
        // second only c.
        event.Add([&] { heard += "c"; });
    });
    second = event.Subscribe([&] { heard += "b"; });

    event();
    EXPECT_EQ(heard, "a");
    event();
    EXPECT_EQ(heard, "ac");
}

/// A view that subscribes again on each redraw keeps one handler, not one for each redraw.
TEST(Event, ASubscriptionGivenANewHandlerDropsTheOldOne) {
    Event<> event;
    int heard = 0;
    Subscription kept;
    for (int subscribed = 0; subscribed < 3; ++subscribed) {
        // Assigning over a live subscription cancels its handler, so one of the three remains.
        kept = event.Subscribe([&] { ++heard; });
    }
    event();
    EXPECT_EQ(heard, 1);
    kept.Cancel();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, AThrowingHandlerIsLoggedWithItsPlaceAndStopsNoOther) {
    LogCapture log;
    Event<int> event;
    int received = 0;
    event.Add([](int) { throw std::runtime_error("broken"); });
    event.Add([&](int value) { received = value; });

    event(7);
    EXPECT_EQ(received, 7);
    // The line number is left out, so that edits above do not break the check.
    EXPECT_EQ(log.Count("broken (in event_test.cpp:"), 1);
}

}  // namespace
}  // namespace asteron
