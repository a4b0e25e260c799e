// Guilds.

#include "core/schema/rows/guild.h"

#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kGuild = Feature().Table<GuildSettingData>("GuildSetting");

}  // namespace
}  // namespace asteron::server
