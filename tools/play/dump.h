#pragma once

#include <string>

namespace asteron::play {

/// A line for each visible text and control, with a mark on texts that look wrong. What a popup covers is only counted,
/// unless `includesCovered`.
std::string Dump(bool includesCovered);

}  // namespace asteron::play
