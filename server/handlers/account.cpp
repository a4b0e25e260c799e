// The account row, the settings and the server's time.

#include "core/schema/rows/general.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

Json GetAccountInfo(Context& context) {
    return context.AccountInfo();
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
