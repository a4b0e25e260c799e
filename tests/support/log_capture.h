#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace asteron {

/// Collects the log while it lives. A logged exception fails a test unless one of these is there to expect it.
class LogCapture {
public:
    LogCapture() { ++activeCount; }
    ~LogCapture() { --activeCount; }

    static bool IsActive() { return activeCount > 0; }

    /// How many lines contain `text`.
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    std::vector<std::string> lines;

private:
    static inline int activeCount = 0;
    Subscription watch = Log::Listen([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
};

}  // namespace asteron
