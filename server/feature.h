// What a handler file needs. docs/server.md shows the pattern.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/schema/records/items.h"
#include "server/context.h"
#include "server/hooks.h"
#include "server/params.h"
#include "server/refusal.h"

namespace asteron::server {

using Drops = std::vector<S::DropStruct>;

/// What all features have registered.
struct Registry {
    using Handler = std::function<Json(Context&, const Params& prms)>;
    using SyncHandler = std::function<void(Context&, const Params& event, Json& payload)>;
    using Granter = Drops (*)(Context&, const std::string& value, const BigInteger& amount);

    static Registry& Get();

    std::map<std::string, Handler, std::less<>> actions;
    std::map<std::string, SyncHandler, std::less<>> syncEvents;
    std::map<E::ItemType, Granter> granters;
    /// The tables that travel in answers instead of bundles, by file name.
    std::map<std::string, const RowType*> answeredTables;
};

/// Registers one feature's part of the server when the program loads. A name that is taken twice ends the program.
///
///     const Feature kDrone = Feature().Action("drone_reward", ClaimReward).On(Hooks::newDay, ResetClaims);
class Feature {
public:
    /// A check that may refuse an action before its handler runs.
    using Guard = std::function<void(Context&)>;

    /// The handler returns the payload, which the answer carries under the action's name.
    Feature& Action(std::string_view name, Registry::Handler handler);
    Feature& Action(std::string_view name, Json (*handler)(Context&));

    /// The action, named by the row type's `kDataName`, that answers all of the account's rows of that type.
    template <class T>
    Feature& Rows() {
        return Action(T::kDataName, [](Context& context, const Params&) { return context.rows.AllJson<T>(); });
    }

    /// Loads the table file `name` into `Context::tables`, for a row type that no bundle carries, and answers it
    /// under the type's `kDataName`.
    template <class T>
    Feature& Table(std::string_view name) {
        return Table(name, RowTypeOf<T>());
    }

    /// The entries of a play sync's "event_list" that have this "event_type"; `payload` is that of the sync's answer.
    Feature& SyncEvent(std::string_view type, Registry::SyncHandler handler);
    Feature& SyncEvent(std::string_view type, void (*handler)(Context&, const Params& event));

    /// Teaches `Grant` a kind of item that only this feature understands, such as a gacha draw.
    Feature& Grants(E::ItemType kind, Registry::Granter granter);

    template <class... Args>
    Feature& On(Hook<Args...>& hook, typename Hook<Args...>::Function function) {
        hook.Add(function);
        return *this;
    }

    /// Every action registered after this runs `guard` first, such as the lock of the feature's opening stage.
    Feature& GuardedBy(Guard check);

private:
    Feature& Table(std::string_view name, const RowType& type);

    Guard guard;
};

}  // namespace asteron::server
