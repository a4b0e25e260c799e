/*
 * Sends log lines to standard error and to listeners, and thins out repeated warnings. One
 * process-wide sink holds the printed level and the listeners, and its lock is held while a line
 * is printed and heard. `CountedWarning` gathers repeats under its own lock and releases that
 * before it logs; `CountedWarnings` keeps one of them per cause.
 */
#include "base/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/rich_text.h"

namespace asteron::Log {
namespace {

// Indexed by `Level`, so the order must follow the enum.
constexpr std::array kLevelNames{"info", "warning", "error", "exception"};

struct Listener : Subscription::Link {
    std::function<void(Level, std::string_view)> hear;

    /// Waits for a line that another thread is hearing: once the listener is cancelled, what it writes to may go.
    void Cancel() override;
};

Level InitialPrintedLevel() {
    const char* setting = std::getenv("ASTERON_LOG");
    // Only the exact text "info" lowers the level; an unset variable or another text leaves it at
    // `Warning`.
    return setting != nullptr && std::string_view(setting) == "info" ? Level::Info : Level::Warning;
}

struct Sink {
    // Recursive, because a listener may itself write a line, listen or cancel while `Write` holds
    // the lock on its thread.
    std::recursive_mutex mutex;
    Level printedLevel = InitialPrintedLevel();
    std::vector<std::shared_ptr<Listener>> listeners;
};

// Never destroyed: other statics may log while the process exits.
Sink& TheSink() {
    static Sink& sink = *new Sink;
    return sink;
}

void Listener::Cancel() {
    const std::scoped_lock lock(TheSink().mutex);
    isCancelled = true;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    if (level >= sink.printedLevel) {
        // The feature logs colour their tags for the screens; a terminal would show the tags themselves.
        std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<size_t>(level)], StripTags(line)).c_str(), stderr);
    }
    // Walks a copy, since a listener may call `Listen`, which changes the vector. The flag is
    // checked just before each call because an earlier listener may have cancelled a later one.
    for (const auto& listener : std::vector(sink.listeners)) {
        if (!listener->isCancelled) {
            listener->hear(level, line);
        }
    }
}

void SetPrintedLevel(Level level) {
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().printedLevel = level;
}

Subscription Listen(std::function<void(Level, std::string_view)> listener) {
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    // Cancelling only sets a flag; the entries themselves are dropped here, at the next `Listen`.
    std::erase_if(sink.listeners, [](const auto& entry) { return entry->isCancelled; });
    sink.listeners.push_back(std::make_shared<Listener>());
    sink.listeners.back()->hear = std::move(listener);
    return Subscription(sink.listeners.back());
}

void Exception(const std::exception& error, std::string_view place) {
    Write(Level::Exception, fmt::format("{} (in {})", error.what(), place));
}

void Exception(const std::exception& error, std::source_location place) {
    Exception(error, fmt::format("{}:{}", std::filesystem::path(place.file_name()).filename().string(), place.line()));
}

}  // namespace asteron::Log

namespace asteron {

CountedWarning::CountedWarning(std::string text, Clock::duration interval)
    : text(std::move(text)), interval(interval) {}

CountedWarning::~CountedWarning() {
    Write(0, true);
}

void CountedWarning::Count() {
    Write(1, false);
}

void CountedWarning::Flush() {
    Write(0, false);
}

bool CountedWarning::IsQuiet() {
    const std::scoped_lock lock(mutex);
    return counted == 0 && (!lastLine || Clock::now() - *lastLine >= interval);
}

// With an interval of 5 seconds, a count at 0 s is written as "(1 time)", those at 1 s and 2 s
// only add up, and one at 6 s writes "(3 times)".
void CountedWarning::Write(int more, bool isEnd) {
    const auto now = Clock::now();
    int count = 0;
    {
        const std::scoped_lock lock(mutex);
        counted += more;
        if (counted == 0 || (!isEnd && lastLine && now - *lastLine < interval)) {
            return;
        }
        lastLine = now;
        count = std::exchange(counted, 0);
    }
    Log::Write(Log::Level::Warning, fmt::format("{} ({} time{})", text, count, count == 1 ? "" : "s"));
}

CountedWarnings::CountedWarnings(std::string otherCauses, CountedWarning::Clock::duration interval)
    : interval(interval), otherCauses(std::move(otherCauses), interval) {}

void CountedWarnings::Count(std::string_view cause) {
    const std::scoped_lock lock(mutex);
    for (const auto& [text, warning] : causes) {
        // The cause being counted is left out, as its own `Count` below writes a due line with the
        // new occurrence included.
        if (text != cause) {
            warning->Flush();
        }
    }
    auto found = causes.find(cause);
    // Room is made only for a new cause when the map is full. Quiet entries have nothing counted,
    // so destroying them writes no line.
    if (found == causes.end() && causes.size() >= kMostCauses) {
        // A quiet cause that comes again is written at once either way: forgetting it loses nothing.
        std::erase_if(causes, [](const auto& entry) { return entry.second->IsQuiet(); });
    }
    if (found == causes.end() && causes.size() < kMostCauses) {
        found = causes.emplace(cause, std::make_unique<CountedWarning>(std::string(cause), interval)).first;
    }
    // Still not found means that no entry was quiet, so the new cause goes into the shared count.
    if (found == causes.end()) {
        otherCauses.Count();
    } else {
        otherCauses.Flush();
        found->second->Count();
    }
}

}  // namespace asteron
