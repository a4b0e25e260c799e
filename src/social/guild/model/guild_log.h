#pragma once

#include <string_view>

#include "base/format.h"
#include "base/log.h"

/// The log, with the guild's tag before each line.
///
/// The helpers call `Guild::Log::Write` by its full name: unqualified, a call without arguments would find the
/// untagged `asteron::Log::Write` through the level's namespace, and that exact match beats this template.
namespace asteron::Guild::Log {

/// `msg` is formatted with `args`; pass arguments only for a message with placeholders.
template <class... Args>
void Write(asteron::Log::Level level, std::string_view msg, const Args&... args) {
    asteron::Log::Write(level, Format("{0} {1}", "<color=#ffc0cb>[Guild]</color> ", Format(msg, args...)));
}

template <class... Args>
void Error(std::string_view msg, const Args&... args) {
    Guild::Log::Write(asteron::Log::Level::Error, msg, args...);
}

template <class... Args>
void Warning(std::string_view msg, const Args&... args) {
    Guild::Log::Write(asteron::Log::Level::Warning, msg, args...);
}

template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    Guild::Log::Write(asteron::Log::Level::Info, msg, args...);
}

}  // namespace asteron::Guild::Log
