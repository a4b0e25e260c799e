#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace asteron {

/// Collects the log while it lives, from any thread. A logged exception fails a test unless one of these is there to
/// expect it.
class LogCapture {
public:
    LogCapture() { ++activeCount; }
    ~LogCapture() { --activeCount; }

    static bool IsActive() { return activeCount > 0; }

    /// How many lines contain `text`.
    int Count(std::string_view text) const {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    /// How many times the counted warnings that contain `text` say that their cause came.
    int Times(std::string_view text) const {
        const std::scoped_lock lock(mutex);
        int times = 0;
        for (const std::string& line : lines) {
            const std::size_t count = line.rfind(" (");
            if (line.find(text) != line.npos && count != line.npos) {
                int found = 0;
                std::from_chars(line.data() + count + 2, line.data() + line.size(), found);
                times += found;
            }
        }
        return times;
    }

    /// Read it when no other thread logs.
    std::vector<std::string> lines;

private:
    static inline std::atomic<int> activeCount = 0;
    mutable std::mutex mutex;
    Subscription watch = Log::Listen([this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    });
};

}  // namespace asteron
