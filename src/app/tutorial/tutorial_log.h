/*
 * Writes formatted lines to the common log behind a coloured tag, at the Info or the Error level.
 * Both functions fill in the message first and then pass the finished line to Tagged.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "base/log.h"

/// The log, with the tutorial's tag before each line.
namespace asteron::Tutorial::Log {

inline std::string Tagged(const std::string& line) {
    return Format("{0} {1}", "<color=cyan>[Tutorial]</color> ", line);
}

template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Write(asteron::Log::Level::Info, Tagged(Format(msg, args...)));
}

template <class... Args>
void Error(std::string_view msg, const Args&... args) {
    asteron::Log::Write(asteron::Log::Level::Error, Tagged(Format(msg, args...)));
}

}  // namespace asteron::Tutorial::Log
