/*
 * Decides who may act for an account. A login binds a new account to its platform token, or checks
 * the token of an existing one, and then hands out a random session id; later requests are checked
 * against that id and push its expiry forward. Token and id are kept only as fingerprints, in one
 * `Session` state per account. An empty fingerprint means that none was ever set, and it matches
 * nothing.
 */
#include "server/session.h"

#include "base/crypto.h"
#include "server/hooks.h"
#include "server/shared/accounts.h"
#include "server/shared/calendar.h"

namespace asteron::server {
namespace {

constexpr std::size_t kSessionIdBytes = 16;
constexpr std::string_view kBotPrefix = "bot_";

struct Session {
    static constexpr auto kKey = "session";

    std::string tokenFingerprint;
    std::string idFingerprint;
    DateTime lastSeen;
};
ASTERON_FIELDS(Session, tokenFingerprint, idFingerprint, lastSeen)

}  // namespace

Json Login(Context& context, const Params& prms, AccountKind kindIfNew) {
    const std::string token = prms.Text("token");
    auto& session = context.State<Session>();
    if (!context.Exists()) {
        // Keeps a player from claiming a rival's name before that rival exists. Once it does, its
        // empty token fingerprint makes `CheckPlatformToken` refuse the login.
        Require(!IsRival(context), "ERROR_INVALID_PLAYER");
        CreateAccount(context, kindIfNew);
        session = {.tokenFingerprint = Fingerprint(token), .lastSeen = context.now};
    }
    CheckPlatformToken(context, token);
    TurnCalendar(context);

    context.beside["res_data"] = Json::Object({{"sessionid", ""}, {"exist_iap_item", false}});
    Json payload = Json::Object({{"player_account_info", context.AccountInfo().Set("is_escape", false)}});
    Hooks::login(context, payload);
    // Comes after the hooks because `NewSession` sets `lastSeen` to now, and the hooks still need
    // the earlier time from `LastSeen`. Until here the answer holds an empty id.
    context.beside["res_data"].Set("sessionid", NewSession(context));
    return payload;
}

void CheckPlatformToken(Context& context, std::string_view token) {
    Require(context.Exists(), "ERROR_NO_PLAYER");
    const std::string& bound = context.State<Session>().tokenFingerprint;
    Require(!bound.empty() && Crypto::SecureEquals(bound, Fingerprint(token)), "ERROR_GAMEPOT_AUTH_ERROR");
}

std::string NewSession(Context& context) {
    // 16 random bytes give an id of 32 hex digits.
    const std::string sessionId = Crypto::ToHex(Crypto::RandomBytes(kSessionIdBytes));
    auto& session = context.State<Session>();
    // Overwriting the one stored fingerprint is what ends the session before: its id no longer
    // matches.
    session.idFingerprint = Fingerprint(sessionId);
    session.lastSeen = context.now;
    return sessionId;
}

void CheckSession(Context& context, std::string_view sessionId, TimeSpan lifetime) {
    Require(!sessionId.empty(), "ERROR_SESSION_NO_SID");
    auto& session = context.State<Session>();
    Require(!session.idFingerprint.empty(), "ERROR_NO_PLAYER");
    Require(Crypto::SecureEquals(session.idFingerprint, Fingerprint(sessionId)), "ERROR_SESSION_CHANGED_SID");
    // Measured from the last accepted request, not from the login. With a lifetime of three hours
    // a gap of exactly three hours still passes, and the next line starts the count anew.
    Require(context.now - session.lastSeen <= lifetime, "ERROR_SESSION_EXPIRED_SID");
    session.lastSeen = context.now;
}

bool AdmitBot(Context& context) {
    if (!context.pid.starts_with(kBotPrefix)) {
        return false;
    }
    if (!context.Exists()) {
        // No token or session is bound here, so `CheckPlatformToken` and `CheckSession` would both
        // refuse this account.
        CreateAccount(context, AccountKind::Fresh);
    }
    return true;
}

DateTime LastSeen(Context& context) {
    return context.State<Session>().lastSeen;
}

std::string Fingerprint(std::string_view secret) {
    return Crypto::ToHex(Crypto::Sha256(secret));
}

}  // namespace asteron::server
