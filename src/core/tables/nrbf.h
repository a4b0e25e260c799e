#pragma once

#include <string>
#include <string_view>

#include "core/tables/data_container.h"

namespace asteron::nrbf {

/// Reads an unmasked [MS-NRBF] stream. Anything but the graph of one `DataContainer` throws `std::runtime_error`.
DataContainer Read(std::string_view stream);

std::string Write(const DataContainer& container);

}  // namespace asteron::nrbf
