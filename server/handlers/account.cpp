// The account row, the settings and the server's time.

#include "core/schema/rows/general.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

/// A wish list gets only its keys, each a field of the account. Without "pid" the client's store leaves its live
/// account row alone, which is ahead of the server's by all that the fight has earned since the last sync.
Json GetAccountInfo(Context& context, const Params& prms) {
    const Json account = context.AccountInfo();
    if (!prms.Has("wishlist")) {
        return account;
    }
    Json wished = Json::Object();
    for (const std::string& key : prms.Texts("wishlist", account.Members().size())) {
        const Json* field = account.Find(key);
        Require(field != nullptr);
        wished.Set(key, *field);
    }
    return wished;
}

Json GetServerTime(Context& context) {
    return Json::Object({{"server_time", context.now}});
}

const Feature kAccount = Feature()
                             .Action("get_player_account_info", GetAccountInfo)
                             .Action("get_server_time", GetServerTime)
                             .Table<GlobalSettingData>("GlobalSetting");

}  // namespace
}  // namespace asteron::server
