#pragma once

#include <string_view>

#include "server/context.h"
#include "server/params.h"
#include "server/server_options.h"

namespace asteron::server {

/// The action "login". The first one makes the account and binds it to its platform token; each ends the session
/// before.
Json Login(Context& context, const Params& prms, AccountKind kindIfNew);

/// Refuses unless the account exists and was bound to this platform token at its first login.
void CheckPlatformToken(Context& context, std::string_view token);

/// Ends the account's session and starts one: the id that only the answer carries, since the server keeps its
/// fingerprint alone.
std::string NewSession(Context& context);

/// Refuses unless `sessionId` is that of the account's living session, which it then prolongs.
void CheckSession(Context& context, std::string_view sessionId, TimeSpan lifetime);

/// For a load-test bot, which never logs in: makes its account at its first request. False for any other player.
bool AdmitBot(Context& context);

/// When the account last sent a request; during `Hooks::login`, the last one before this login.
DateTime LastSeen(Context& context);

/// What is stored in place of a secret.
std::string Fingerprint(std::string_view secret);

}  // namespace asteron::server
