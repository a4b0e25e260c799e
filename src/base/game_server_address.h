#pragma once

#include <string>
#include <string_view>

/// Where the game server is, and the paths on it that the game, the store and the server itself name.
namespace asteron::GameServerAddress {

/// The game's batches of actions.
inline constexpr std::string_view kBatchPath = "/brontel/path/";
/// The store's word that a member has paid for a product, as a store tells a game server.
inline constexpr std::string_view kStoreNoticePath = "/store/notice";

/// The base address of the server that the game talks to, when the build version has sent the game to another than
/// the settings' "game_server_url"; empty otherwise.
std::string& Chosen();

/// The whole address of a path on the server that the game talks to.
std::string Of(std::string_view path);

}  // namespace asteron::GameServerAddress
