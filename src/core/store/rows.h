// The everyday reads of the client's store. The row types are in core/schema/rows/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/store/data_store.h"

namespace asteron {

struct PlayerInfoData;

/// The tables and the player's rows as the client knows them. Main thread only.
DataStore& ClientStore();

/// None when there is no such row.
template <class T>
Row<T> FindRow(std::string_view id) {
    return ClientStore().Find<T>(id);
}

/// Throws, naming the type and the id, when there is no such row.
template <class T>
Row<T> GetRow(std::string_view id) {
    return ClientStore().Get<T>(id);
}

/// Every row in table order. Rows may be stored while the list is walked.
template <class T>
std::vector<Row<T>> AllRows() {
    return ClientStore().All<T>();
}

/// The first row for which `matches(const T&)` holds, or none.
template <class T, class Predicate>
Row<T> FindRowIf(Predicate matches) {
    return ClientStore().FindIf<T>(matches);
}

/// The rows for which `matches(const T&)` holds, in table order.
template <class T, class Predicate>
std::vector<Row<T>> RowsWhere(Predicate matches) {
    return ClientStore().Where<T>(matches);
}

/// Installs a new row object, in the place of the one with the same id.
template <class T>
Row<T> PutRow(T values) {
    return ClientStore().Put(std::move(values));
}

/// The account row; none before login. An answer may replace it, so fetch it anew after every wait.
Row<PlayerInfoData> PlayerInfo();

/// The text of an id, or the id itself when the table lacks it. With `isMulLine`, a written `\n` breaks the line.
std::string ToText(std::string_view textId, bool isMulLine = false);

}  // namespace asteron
