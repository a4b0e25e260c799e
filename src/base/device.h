#pragma once

#include <string>

namespace asteron::Device {

/// A random identifier of this installation, made at first use and kept with the stored settings. Main thread only.
std::string UniqueId();

}  // namespace asteron::Device
