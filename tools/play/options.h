#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "base/date_time.h"
#include "base/geometry.h"

namespace asteron::play {

/// "1280x720" in pixels; throws for anything else.
Vector2 ParseSize(const std::string& text);

/// The command line.
struct Options {
    static constexpr const char* kUsage =
        "asteron-play [--account fresh|mid|late] [--data-dir DIR] [--seed N] [--now DATETIME] [--fps N] [--size WxH] "
        "SCRIPT|-";

    /// Throws for anything that it does not understand.
    static Options Parse(std::span<char*> arguments);

    /// Then nothing else is read.
    bool isHelpAsked = false;
    std::string account = "fresh";

    /// Empty: a temporary folder.
    std::filesystem::path dataDir;
    uint64_t seed = 1;

    /// None: where the last run on this data folder stopped.
    std::optional<DateTime> now;
    int fps = 60;
    Vector2 size{1280, 720};
    std::string script;
};

}  // namespace asteron::play
