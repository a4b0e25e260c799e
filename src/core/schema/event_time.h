#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

namespace asteron {

/// An event's start or end: the smallest date-time when the text is absent. Any other text that is no date throws.
inline DateTime EventTime(const std::optional<std::string>& text) {
    return text ? DateTime::Parse(*text) : DateTime::MinValue();
}

}  // namespace asteron
