#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <utility>

namespace asteron {

[[noreturn]] void ThrowEmptyRow(std::source_location place = std::source_location::current());

/// A shared handle to a row. It may be none, which reads as false and throws when used. Changes through it reach the
/// stored row; once the store has replaced that row, the handle keeps the old one alive.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    explicit Row(std::shared_ptr<T> row) : row(std::move(row)) {}

    explicit operator bool() const { return row != nullptr; }
    /// The same object, not equal values.
    bool operator==(const Row&) const = default;

    T& operator*() const {
        if (!row) {
            ThrowEmptyRow();
        }
        return *row;
    }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<T> row;
};

/// A row that no store holds.
template <class T>
Row<T> MakeRow(T values = {}) {
    return Row<T>(std::make_shared<T>(std::move(values)));
}

}  // namespace asteron
