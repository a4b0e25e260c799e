// Another program on the same machine, which talks to the local server as the game never would.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/json.h"
#include "base/strings.h"
#include "core/protocol/batch_limits.h"
#include "core/protocol/transport_cipher.h"
#include "server/local_server.h"
#include "tools/play/backend.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr std::string_view kRefused = "ERROR_INVALID_API";
constexpr size_t kHugeDigits = 1'000'000;
constexpr size_t kTeamEntries = 2'000;
/// The least score that the deal rank ranks.
constexpr const char* kFairDamage = "10000";
constexpr size_t kTargetingLength = 100'000;

/// A member of its own, with a session of its own; its requests go to the server in the same process.
class Intruder {
public:
    Intruder(Player& player, std::string pid) : server(player.GetBackend().Server()), pid(std::move(pid)) {
        const Json login = Post(Json::Array({Request(
            "login", Json::Object({{"token", "token of " + this->pid}, {"version", "1.0.0"}, {"os", "aos"}}))}));
        sessionId = login[0]["res_data"]["sessionid"].AsString();
        exp = login[0]["login"]["player_account_info"]["exp"];
        if (sessionId.empty()) {
            throw Failure(fmt::format("the intruder could not log in: {}", login.Dump()));
        }
    }

    Json Request(const std::string& action, Json prms) {
        return Json::Object(
            {{"client_key", fmt::format("{}@{}", action, ++requests)}, {"api", action}, {"prms", std::move(prms)}});
    }

    /// The elements of the answer; `text` is the requests as written, for numbers that no `Json` holds.
    Json PostText(const std::string& text) {
        const std::string form =
            fmt::format("requests={}&pid={}&idx={}&sid={}", UrlEncode(TransportCipher::ForRequests().EncryptData(text)),
                        UrlEncode(pid), ++batches, sessionId);
        const server::HttpAnswer answer = server.Handle("POST", server::LocalServer::kGamePath, form);
        return Json::Parse(TransportCipher::ForResponses().DecryptData(answer.body).value())["responses"];
    }
    Json Post(const Json& requests) { return PostText(requests.Dump()); }

    /// The member's rows that `action` answers.
    Json Rows(const std::string& action) {
        const Json answer = Post(Json::Array({Request(action, Json::Object())}))[0];
        if (answer[action].Size() == 0) {
            throw Failure(fmt::format("the intruder has no rows of {}", action));
        }
        return answer[action];
    }

    /// `request` with its parameter "?" written as `number`.
    Json PostWithNumber(const Json& request, const std::string& number) {
        return PostText(Replace(Json::Array({request}).Dump(), R"("?")", number));
    }

    /// The experience that the account had at the login, which a fair sync reports.
    const Json& Exp() const { return exp; }

    Json Sync(Json events, const Json& exp) {
        return Request("sync_play_status", Json::Object({{"drone_check", true},
                                                         {"event_list", std::move(events)},
                                                         {"user_wallet", Json::Array()},
                                                         {"exp", exp}}));
    }

private:
    server::LocalServer& server;
    std::string pid;
    std::string sessionId;
    Json exp;
    int requests = 0;
    int batches = 0;
};

void ExpectTaken(const std::string& what, const Json& answer, size_t requests = 1) {
    const bool isTaken = answer.Size() == requests && std::ranges::all_of(answer.Items(), [](const Json& one) {
                             return one["result"].AsString() == "true";
                         });
    if (!isTaken) {
        throw Failure(
            fmt::format("the server did not take {} as the game sends it: {}", what, answer.Dump().substr(0, 200)));
    }
}

void ExpectRefused(const std::string& what, const Json& answer) {
    if (answer.Size() != 1 || answer[0]["error_code"].AsString() != kRefused) {
        throw Failure(
            fmt::format("the server did not refuse {} as a bad request: {}", what, answer.Dump().substr(0, 200)));
    }
}

/// A request whose parameter "?" the game fills with `fair`, and the intruder with `forged`, both written as JSON.
struct Forgery {
    std::string what;
    Json request;
    std::string fair;
    std::string forged;
};

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

/// Every attack on what other players download or wait for is refused before it is kept, and the same request as the
/// game sends it is taken, so that each refusal is the bound's own.
void Intrude(Player& player, const Line&) {
    Intruder intruder(player, "intruder");
    const Json hero = intruder.Rows("get_playerchar")[0];
    const std::string job = intruder.Rows("get_player_quest_info")[0]["quest_id"].AsString();

    Json calls = Json::Array();
    for (size_t request = 0; request < kMaxRequestsPerCall; ++request) {
        calls.Add(intruder.Request("get_stage_ranking", Json::Object()));
    }
    ExpectTaken("a call of as many requests as the game sends", intruder.Post(calls), kMaxRequestsPerCall);
    calls.Add(intruder.Request("get_stage_ranking", Json::Object()));
    ExpectRefused("a call of more requests than the game sends", intruder.Post(calls));

    const std::string huge(kHugeDigits, '7');
    const std::string team = Json::Array(std::vector<Json>(kTeamEntries, hero["data_id"])).Dump();
    const auto party = [&](const Json& targeting) {
        return Json::Object({{"preset_num", 1},
                             {"preset", Json::Object({{"party", Json::Array({hero["id"]})},
                                                      {"skill", Json::Array()},
                                                      {"pvp_attack_type", targeting}})}});
    };
    const Json remaining =
        Json::Object({{"event_type", "QUEST_REMAIN_TIME"},
                      {"quests", Json::Array({Json::Object({{"quest_id", job}, {"remain_time", "?"}})})}});
    const Forgery forgeries[] = {
        {"a bare experience of a million digits", intruder.Sync(Json::Array(), "?"), intruder.Exp().Dump(), huge},
        {"a deal rank damage of a million digits",
         intruder.Request("clear_dealrank",
                          Json::Object({{"preset_info", Json::Array({hero["data_id"]})}, {"dmg", "?"}})),
         Quoted(kFairDamage), Quoted(huge)},
        {"a deal rank team of thousands of heroes",
         intruder.Request("clear_dealrank", Json::Object({{"preset_info", "?"}, {"dmg", kFairDamage}})),
         Json::Array({hero["data_id"]}).Dump(), team},
        {"a targeting rule of a hundred thousand letters", intruder.Request("set_player_party", party("?")),
         Json::Array({"HpFirst"}).Dump(), Json::Array({std::string(kTargetingLength, 'x')}).Dump()},
        {"a remaining time that is not finite", intruder.Sync(Json::Array({remaining}), intruder.Exp()), "12.5",
         "1e300"},
    };
    for (const Forgery& forgery : forgeries) {
        ExpectTaken(forgery.what, intruder.PostWithNumber(forgery.request, forgery.fair));
        ExpectRefused(forgery.what, intruder.PostWithNumber(forgery.request, forgery.forged));
    }
}

const Step kIntrude("intrude",
                    "another program logs in as a member of its own, as far on as --account late, and sends the server "
                    "what the game never sends; fails unless each is refused and the same requests as the game sends "
                    "them are taken",
                    Intrude);

}  // namespace
}  // namespace asteron::play
