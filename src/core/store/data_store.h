#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/store/row.h"
#include "core/store/row_type.h"

namespace asteron {

class Json;

/// One table for each row type, keyed by the rows' ids and kept in the order in which those were first stored. It takes
/// no lock: threads may share a store only while none changes it.
class DataStore {
public:
    DataStore();
    DataStore(DataStore&&) noexcept;
    DataStore& operator=(DataStore&&) noexcept;
    ~DataStore();

    /// None when there is no such row.
    template <class T>
    Row<T> Find(std::string_view id) const {
        return Typed<T>(Find(RowTypeOf<T>(), id));
    }

    /// Throws, naming the type and the id, when there is no such row.
    template <class T>
    Row<T> Get(std::string_view id) const {
        return Typed<T>(Get(RowTypeOf<T>(), id));
    }

    /// The first row for which `matches(const T&)` holds, or none. It must not store rows.
    template <class T, class Predicate>
    Row<T> FindIf(Predicate matches) const {
        for (const std::shared_ptr<void>& row : Rows(RowTypeOf<T>())) {
            if (matches(*static_cast<const T*>(row.get()))) {
                return Typed<T>(row);
            }
        }
        return {};
    }

    /// The rows for which `matches(const T&)` holds. It must not store rows.
    template <class T, class Predicate>
    std::vector<Row<T>> Where(Predicate matches) const {
        std::vector<Row<T>> rows;
        for (const std::shared_ptr<void>& row : Rows(RowTypeOf<T>())) {
            if (matches(*static_cast<const T*>(row.get()))) {
                rows.push_back(Typed<T>(row));
            }
        }
        return rows;
    }

    /// A list of its own, so rows may be stored while it is walked.
    template <class T>
    std::vector<Row<T>> All() const {
        return Where<T>([](const T&) { return true; });
    }

    template <class T>
    std::size_t Count() const {
        return Rows(RowTypeOf<T>()).size();
    }

    /// Whether an answer has named the table since the store was emptied, even with no rows, or a row was stored in it.
    /// An account that owns none of a kind thus differs from one whose rows of that kind have not come in.
    template <class T>
    bool IsLoaded() const {
        return IsLoaded(RowTypeOf<T>());
    }

    /// Installs a new row object, in the place of the one with the same id. A row with an empty id is not kept.
    template <class T>
    Row<T> Put(T values) {
        auto row = std::make_shared<T>(std::move(values));
        Put(RowTypeOf<T>(), row);
        return Row<T>(std::move(row));
    }

    template <class T>
    void Remove(std::string_view id) {
        Remove(RowTypeOf<T>(), id);
    }

    void Clear();

    /// Converts one object and stores it; null does nothing. Throws when it does not convert.
    void SetData(const RowType& type, const Json& json);
    /// Stores the row, or the array of rows, under each key of `answer` that is a data name.
    void SetRows(const Json& answer);
    /// One table as a JSON array.
    Json TableJson(const RowType& type) const;

    std::shared_ptr<void> Find(const RowType& type, std::string_view id) const;
    std::shared_ptr<void> Get(const RowType& type, std::string_view id) const;
    /// Valid until the table changes.
    std::span<const std::shared_ptr<void>> Rows(const RowType& type) const;
    bool IsLoaded(const RowType& type) const;
    void Put(const RowType& type, std::shared_ptr<void> row);
    void Remove(const RowType& type, std::string_view id);

private:
    struct Table;

    template <class T>
    static Row<T> Typed(std::shared_ptr<void> row) {
        return Row<T>(std::static_pointer_cast<T>(std::move(row)));
    }

    std::vector<Table> tables;
};

}  // namespace asteron
