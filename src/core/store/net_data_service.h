#pragma once

#include <string_view>
#include <vector>

#include "core/store/rows.h"

namespace asteron {

/// The client's one store: the downloaded tables and the mirror of the player's rows. It lives as long as the process
/// and is filled anew at every login. core/store/rows.h has shorter ways to read it.
class NetDataService {
public:
    static NetDataService& Instance();

    DataStore& Store() { return store; }

    /// Empties every table.
    void RefreshDataDic() { store.Clear(); }
    /// Stores the rows of one answer. A row that does not convert throws, and those after it are not stored.
    void OnResponse(const Json& answer) { store.SetRows(answer); }

    void SetData(const RowType& type, const Json& json) { store.SetData(type, json); }
    template <class T>
    void SetData(const Json& json) {
        store.SetData(RowTypeOf<T>(), json);
    }

    template <class T>
    Row<T> GetData(std::string_view key) const {
        return store.Find<T>(key);
    }
    template <class T>
    std::vector<Row<T>> GetDataEnumerable() const {
        return store.All<T>();
    }

    /// The currencies that a fight changes, as the play sync reports them. Throws before login.
    Json GetUserWallet() const;

private:
    NetDataService();

    DataStore store;
};

}  // namespace asteron
