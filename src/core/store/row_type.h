#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace asteron {

struct RecordLayout;

/// A kind of row, for code that handles every kind alike.
struct RowType {
    std::string_view dataName;  ///< The key under which answers carry its rows.
    std::string_view table;     ///< The name of its table file; empty when only the server sends it.
    std::size_t index = 0;      ///< Its place in `RowTypes()`.
    const RecordLayout* layout = nullptr;
    std::shared_ptr<void> (*make)() = nullptr;
    std::string (*idOf)(const void* row) = nullptr;
};

std::span<const RowType> RowTypes();
/// Null for a name that no row type has.
const RowType* FindRowType(std::string_view dataName);
const RowType& GetRowType(std::string_view dataName);

template <class T>
const RowType& RowTypeOf() {
    static const RowType& type = GetRowType(T::kDataName);
    return type;
}

}  // namespace asteron
