#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "base/random.h"
#include "core/schema/rows/account.h"
#include "core/store/data_store.h"
#include "server/refusal.h"
#include "server/storage/documents.h"
#include "server/storage/player_rows.h"

namespace asteron::server {

class Context;

/// All that one action reads and changes, for any number of accounts. Nothing of it is stored before `Save`.
class World {
public:
    World(Database& database, const DataStore& tables, RandomSource& random);
    ~World();

    /// The account need not exist.
    Context& Open(const std::string& pid);
    void Save();

private:
    friend class Context;

    Database& database;
    const DataStore& tables;
    RandomSource& random;
    DateTime now;
    Documents shared;
    std::map<std::string, std::unique_ptr<Context>> accounts;
};

/// One account and what surrounds it, for the length of one action. Whatever a handler changes through it is saved
/// when the handler returns, and forgotten when it refuses.
class Context {
public:
    Context(World& world, const std::string& pid);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The account row.
    PlayerInfoData& Info();
    bool Exists();

    /// What a feature keeps for this account beside the client's rows: a described struct, a vector of them, a number
    /// or `Json`. It starts as a default `T`. A struct may name its key as `static constexpr auto kKey`.
    template <class T>
    T& State(std::string_view key = T::kKey) {
        return states.Get<T>(key);
    }

    /// The same for what all accounts share, such as guilds and boards.
    template <class T>
    T& Shared(std::string_view key = T::kKey) {
        return world.shared.Get<T>(key);
    }

    /// Another player's account, to read, change or send mail to. Refuses when there is none.
    Context& Other(const std::string& otherPid);
    /// Every account, this one and the sample rivals included, oldest first.
    std::vector<Context*> Everyone();
    /// Makes an empty account under an unused pid that is short enough for the rankings to show.
    Context& Register(const std::string& newPid);

    /// An id that no row of any account has had.
    std::string NewId();

    /// The `GlobalSetting` table. A missing setting throws.
    int SettingInt(std::string_view id) const;
    float SettingFloat(std::string_view id) const;

    /// The "player_account_info" of an answer: the account row, in the second form with all rows of `T` under `key`.
    Json AccountInfo();
    template <class T>
    Json AccountInfoWith(std::string_view key) {
        return AccountInfo().Set(key, rows.AllJson<T>());
    }

    const std::string pid;
    /// The game's tables. Never change a row of them.
    const DataStore& tables;
    PlayerRows rows;
    /// Whole seconds in the server's zone; it stands still during an action.
    const DateTime now;
    RandomSource& random;
    /// Members that the answer carries at its top level, beside the payload.
    Json beside = Json::Object();

private:
    friend class World;

    World& world;
    Documents states;
};

/// A row for an answer; none gives null.
template <class T>
Json ToJson(const Row<T>& row) {
    return row ? asteron::ToJson(*row) : Json();
}

template <class T>
Json ToJson(const std::vector<Row<T>>& rows) {
    Json array = Json::Array();
    for (const Row<T>& row : rows) {
        array.Add(ToJson(row));
    }
    return array;
}

using asteron::ToJson;

}  // namespace asteron::server
