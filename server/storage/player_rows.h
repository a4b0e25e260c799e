#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "core/store/data_store.h"

namespace asteron::server {

class Database;

/// The rows of one account, with the reads of a `DataStore`. A row is changed through its handle.
class PlayerRows {
public:
    PlayerRows(Database& database, std::string pid) : database(database), pid(std::move(pid)) {}

    /// By the row's `Id()`; none when there is no such row.
    template <class T>
    Row<T> Find(std::string_view id) {
        return Open(RowTypeOf<T>()).template Find<T>(id);
    }

    /// The first row whose field has this value, or none: `FindBy(&PlayerEquipData::equip_id, id)`.
    template <class T, class Value>
    Row<T> FindBy(Value T::* field, const std::type_identity_t<Value>& value) {
        return FindIf<T>([&](const T& row) { return row.*field == value; });
    }

    template <class T, class Predicate>
    Row<T> FindIf(Predicate matches) {
        return Open(RowTypeOf<T>()).template FindIf<T>(matches);
    }

    template <class T>
    std::vector<Row<T>> All() {
        return Open(RowTypeOf<T>()).template All<T>();
    }

    /// Adds the row, or replaces the one with the same `Id()`.
    template <class T>
    Row<T> Put(T values) {
        return Open(RowTypeOf<T>()).Put(std::move(values));
    }

    template <class T>
    void Remove(std::string_view id) {
        Open(RowTypeOf<T>()).template Remove<T>(id);
    }

    /// Every row of a type, as an array for an answer.
    template <class T>
    Json AllJson() {
        return Open(RowTypeOf<T>()).TableJson(RowTypeOf<T>());
    }

    void Save();

private:
    DataStore& Open(const RowType& type);

    Database& database;
    std::string pid;
    DataStore store;
    std::map<const RowType*, std::string> savedTexts;
};

}  // namespace asteron::server
