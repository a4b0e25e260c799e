#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/subscription.h"

namespace asteron {

/// The process's log, safe to write from any thread. Tokens, session ids and keys never go into it.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view line);

/// Lines below this level reach the listeners but not the terminal, which shows them without their rich-text tags. It
/// starts at `Warning`, or at `Info` when the environment sets ASTERON_LOG=info.
void SetPrintedLevel(Level level);

/// Hears every line, on the thread that wrote it.
[[nodiscard]] Subscription Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A programming error that was caught at the edge of a callback. Tests and scripted plays fail on it.
void Exception(const std::exception& error, std::string_view place);
void Exception(const std::exception& error, std::source_location place = std::source_location::current());

}  // namespace Log

/// A warning whose cause may come many times a second, such as another program that floods the local server. The
/// first comes at once; the ones that follow within `interval` are counted, and written as one line that says how many
/// times the cause came since its last line, by the first `Count` or `Flush` after the interval or at the end. Any
/// thread may count.
class CountedWarning {
public:
    using Clock = std::chrono::steady_clock;

    explicit CountedWarning(std::string text, Clock::duration interval = std::chrono::seconds(5));
    /// Writes what is still counted.
    ~CountedWarning();
    CountedWarning(const CountedWarning&) = delete;
    CountedWarning& operator=(const CountedWarning&) = delete;

    void Count();
    /// Writes what is counted once the interval since the last line has passed; for a caller that looks now and then.
    void Flush();
    /// Whether nothing waits to be written and the interval has passed, so that the next count is written at once.
    bool IsQuiet();

private:
    /// Counts `more`, and writes the line for what is counted when it is due or `isEnd`.
    void Write(int more, bool isEnd);

    std::mutex mutex;
    std::string text;
    Clock::duration interval;
    std::optional<Clock::time_point> lastLine;
    int counted = 0;
};

/// Counted warnings whose causes are known only as they come, such as the refusals of the local server: each text is a
/// cause, counted as a `CountedWarning` of its own, so that a flood of one cause leaves another's first line at once.
/// Counting a cause also writes what the others have counted once it is due. The causes are bounded, as another program
/// chooses them: a quiet cause gives way to a new one, and only while `kMostCauses` have each been written within the
/// interval are the new ones counted together as `otherCauses`.
class CountedWarnings {
public:
    static constexpr std::size_t kMostCauses = 64;

    explicit CountedWarnings(std::string otherCauses,
                             CountedWarning::Clock::duration interval = std::chrono::seconds(5));

    void Count(std::string_view cause);

private:
    std::mutex mutex;
    CountedWarning::Clock::duration interval;
    CountedWarning otherCauses;
    std::map<std::string, std::unique_ptr<CountedWarning>, std::less<>> causes;
};

/// Runs `callback`; what it throws is logged with `place` and goes no further.
template <class Callback>
void Guarded(Callback&& callback, std::source_location place = std::source_location::current()) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error, place);
    }
}

}  // namespace asteron
