#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/store/data_store.h"

namespace asteron {

/// Stores the rows of one table file: five free records, the header, then a record for each row. A record that does
/// not convert is logged and left out; the result holds a message for each. A header that repeats a name throws.
std::vector<std::string> LoadTable(DataStore& store, const RowType& type, std::string_view csv);

}  // namespace asteron
