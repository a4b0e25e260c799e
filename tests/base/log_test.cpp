#include "base/log.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The terminal shows what a reader would see of the rich text; a listener, the line as it was written.
TEST(Log, TheTerminalShowsLinesWithoutTheirTags) {
    const LogCapture log;
    Log::SetPrintedLevel(Log::Level::Warning);
    testing::internal::CaptureStderr();
    Log::Warning("<color=cyan>[Shop]</color>  SOLD OUT >> <b>{}</b>", "a < b <size=x> 칩 <3");
    Log::Error("<color=#ffc0cb>[Guild]</color> <i>Null</i>");
    Log::Info("not shown <color=red>at all</color>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: [Shop]  SOLD OUT >> a < b <size=x> 칩 <3\nerror: [Guild] Null\n");
    EXPECT_EQ(log.lines.front(), "<color=cyan>[Shop]</color>  SOLD OUT >> <b>a < b <size=x> 칩 <3</b>");
}

// A line is heard on the thread that wrote it: once a listener's cancel returns, it hears nothing more, so that what
// it writes to (a capture of the test that ends, say) may go while a server's threads still log.
TEST(Log, AListenerIsNotHearingOnceItsCancelReturns) {
    std::mutex mutex;
    std::condition_variable changed;
    bool isHearing = false;
    bool isCancelled = false;
    bool isHeardAfterCancel = false;
    Subscription listening = Log::Listen([&](Log::Level, std::string_view) {
        std::unique_lock lock(mutex);
        isHearing = true;
        changed.notify_all();
        // Long enough for a cancel that does not wait to return meanwhile.
        isHeardAfterCancel = changed.wait_for(lock, 1s, [&] { return isCancelled; });
    });
    std::jthread writer([] { Log::Info("a line from another thread"); });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isHearing; });
    }
    listening.Cancel();
    {
        const std::scoped_lock lock(mutex);
        isCancelled = true;
    }
    changed.notify_all();
    writer.join();
    EXPECT_FALSE(isHeardAfterCancel);
}

// Hearing a line, a listener may cancel a subscription of the log, its own or another's, on the thread that wrote it.
TEST(Log, AListenerMayCancelASubscriptionWhileItHears) {
    std::optional<Subscription> other = Log::Listen([](Log::Level, std::string_view) {});
    std::optional<Subscription> self;
    std::atomic<int> heard = 0;
    self = Log::Listen([&](Log::Level, std::string_view) {
        ++heard;
        other.reset();
        self.reset();
    });
    std::promise<void> written;
    std::thread writer([&] {
        Log::Info("a line that cancels");
        written.set_value();
    });
    if (written.get_future().wait_for(10s) != std::future_status::ready) {
        // The writer holds the log for good, so nothing after this could report.
        std::fputs("The cancel waits for ever for the line that its listener is hearing\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    writer.join();
    Log::Info("a line that nobody hears");
    EXPECT_EQ(heard, 1);
}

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

// Another program chooses the causes, so they are bounded; a cause that stops is written when another comes, and
// gives way to a new one once it is quiet.
TEST(CountedWarnings, CountsEachCauseApartUpToTheirLimit) {
    const LogCapture log;
    {
        CountedWarnings warnings("other causes", 1h);
        for (int round = 0; round < 2; ++round) {
            for (std::size_t cause = 0; cause < CountedWarnings::kMostCauses + 3; ++cause) {
                warnings.Count(fmt::format("cause {}", cause));
            }
        }
        EXPECT_EQ(log.Count("cause "), CountedWarnings::kMostCauses);
        EXPECT_THAT(log.lines, testing::Contains("other causes (1 time)"));
    }
    EXPECT_EQ(log.Times("cause 0 "), 2);
    EXPECT_EQ(log.Times("other causes"), 6);

    constexpr auto kInterval = 200ms;
    CountedWarnings warnings("other causes", kInterval);
    warnings.Count("flood");
    warnings.Count("flood");
    std::this_thread::sleep_for(kInterval);
    warnings.Count("another");
    EXPECT_EQ(log.Count("flood (1 time)"), 2);

    // Causes that have gone quiet make room: one that comes after them has a line of its own at once.
    for (std::size_t cause = 0; cause < CountedWarnings::kMostCauses; ++cause) {
        warnings.Count(fmt::format("quiet {}", cause));
    }
    std::this_thread::sleep_for(kInterval);
    warnings.Count("new");
    EXPECT_THAT(log.lines, testing::Contains("new (1 time)"));
}

}  // namespace
}  // namespace asteron
