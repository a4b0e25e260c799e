#include "base/log.h"

#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(CountedWarning, WritesTheFirstAtOnceAndTheRestAsOneLineWithTheirNumber) {
    const LogCapture log;
    {
        CountedWarning warning("a client was cut", 1h);
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                for (int count = 0; count < 250; ++count) {
                    warning.Count();
                }
            });
        }
        threads.clear();
        // Within the interval the rest wait.
        warning.Flush();
        EXPECT_THAT(log.lines, ElementsAre("a client was cut (1 time)"));
    }
    EXPECT_THAT(log.lines, ElementsAre("a client was cut (1 time)", "a client was cut (999 times)"));
    EXPECT_EQ(log.Times("client was cut"), 1000);
}

TEST(CountedWarning, WritesWhatWasCountedOnceTheIntervalHasPassed) {
    const LogCapture log;
    CountedWarning warning("late", 0s);
    warning.Flush();
    EXPECT_THAT(log.lines, testing::IsEmpty());
    warning.Count();
    warning.Count();
    warning.Flush();
    EXPECT_THAT(log.lines, ElementsAre("late (1 time)", "late (1 time)"));
}

}  // namespace
}  // namespace asteron
