#pragma once

#include <array>
#include <cstddef>

namespace asteron {

/// A run of fields that are read by index. A member `level` stands for the keys `level_0`, `level_1` and so on.
template <class Value, int Count>
struct NumberedFields {
    std::array<Value, Count> values{};

    /// An index outside the run throws.
    Value& operator[](int index) { return values.at(static_cast<std::size_t>(index)); }
    const Value& operator[](int index) const { return values.at(static_cast<std::size_t>(index)); }

    static constexpr int size() { return Count; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};

}  // namespace asteron
