// The chat's block list.

#include "server/feature.h"

namespace asteron::server {
namespace {

std::vector<std::string>& BlockedPlayers(Context& context) {
    return context.State<std::vector<std::string>>("blocked_players");
}

Json GetBlockList(Context& context) {
    return Json::Object({{"player_chat_black", Json::Object({{"black_list", ToJson(BlockedPlayers(context))}})}});
}

const Feature kChat = Feature().Action("get_chat_black_player", GetBlockList);

}  // namespace
}  // namespace asteron::server
