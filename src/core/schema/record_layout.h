#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace asteron {

class Json;

/// Where a record keeps its fields and how each converts, so that one piece of code serves every record type.
struct RecordLayout {
    struct Field {
        std::string name;
        std::ptrdiff_t offset = 0;
        void (*read)(const Json& json, void* value) = nullptr;
        Json (*write)(const void* value) = nullptr;

        /// Throws, naming the field, when the value does not fit.
        void Read(const Json& json, void* record) const;
    };

    bool exactKeys = false;
    std::vector<Field> fields;

    /// The field that a key or a column fills, or null.
    const Field* Find(std::string_view key) const;
    void Read(const Json& json, void* record) const;
    Json Write(const void* record) const;
};

}  // namespace asteron
