#pragma once

#include <string>

#include "base/ordered_map.h"

namespace asteron {

/// One entry of a bundle. The bytes of a table or of the version list are UTF-8 text.
struct DataMeta {
    std::string name;
    std::string bytes;

    bool operator==(const DataMeta&) const = default;
};

/// The entries of one bundle by name.
struct DataContainer {
    OrderedMap<std::string, DataMeta> table;
};

}  // namespace asteron
