#include "core/store/row.h"

#include <stdexcept>

#include <fmt/core.h>

namespace asteron {

void ThrowEmptyRow(std::source_location place) {
    // The function's name is the cheapest way to tell the row's type.
    throw std::logic_error(fmt::format("A row that is none was used in {}", place.function_name()));
}

}  // namespace asteron
