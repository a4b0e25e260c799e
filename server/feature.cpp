/*
 * Fills the one registry in which the server looks up actions, sync events, item granters and
 * answered tables. Each call adds its entry and returns the feature, so a handler file can chain
 * its registrations in one static initialiser. A key that is already held raises an exception.
 */
#include "server/feature.h"

#include <stdexcept>

#include "base/enum_names.h"

namespace asteron::server {
namespace {

void CheckFirst(bool isFirst, std::string_view name) {
    if (!isFirst) {
        throw std::logic_error(fmt::format("two server features register \"{}\"", name));
    }
}

}  // namespace

// The registry is built on first use, so features in different files can register in whatever
// order they are initialised.
Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

Feature& Feature::Action(std::string_view name, Registry::Handler handler) {
    if (guard) {
        // The guard is copied into the wrapped handler, so a later `GuardedBy` leaves earlier
        // actions as they were.
        handler = [check = guard, handler = std::move(handler)](Context& context, const Params& prms) {
            check(context);
            return handler(context, prms);
        };
    }
    CheckFirst(Registry::Get().actions.emplace(name, std::move(handler)).second, name);
    return *this;
}

Feature& Feature::Action(std::string_view name, Json (*handler)(Context&)) {
    return Action(name, [handler](Context& context, const Params&) { return handler(context); });
}

Feature& Feature::Table(std::string_view name, const RowType& type) {
    // The file name and the action name are claimed separately, and either may clash.
    CheckFirst(Registry::Get().answeredTables.emplace(name, &type).second, name);
    return Action(type.dataName, [&type](Context& context, const Params&) { return context.tables.TableJson(type); });
}

Feature& Feature::SyncEvent(std::string_view type, Registry::SyncHandler handler) {
    CheckFirst(Registry::Get().syncEvents.emplace(type, std::move(handler)).second, type);
    return *this;
}

Feature& Feature::SyncEvent(std::string_view type, void (*handler)(Context&, const Params&)) {
    return SyncEvent(type, [handler](Context& context, const Params& event, Json&) { handler(context, event); });
}

Feature& Feature::GuardedBy(Guard check) {
    guard = std::move(check);
    return *this;
}

Feature& Feature::Grants(E::ItemType kind, Registry::Granter granter) {
    CheckFirst(Registry::Get().granters.emplace(kind, granter).second, EnumName(kind));
    return *this;
}

}  // namespace asteron::server
