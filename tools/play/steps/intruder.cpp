// Another program on the same machine, which talks to the local server as the game never would.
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
constexpr size_t kEntryLength = 520;
constexpr size_t kTargetingLength = 100'000;

/// A member of its own, with a session of its own; its requests go to the server in the same process.
class Intruder {
public:
    Intruder(Player& player, std::string pid) : server(player.GetBackend().Server()), pid(std::move(pid)) {
        const Json login = Post(Json::Array({Request(
            "login", Json::Object({{"token", "token of " + this->pid}, {"version", "1.0.0"}, {"os", "aos"}}))}));
        sessionId = login[0]["res_data"]["sessionid"].AsString();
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
    int requests = 0;
    int batches = 0;
};

void ExpectRefused(const std::string& what, const Json& answer) {
    if (answer.Size() != 1 || answer[0]["error_code"].AsString() != kRefused) {
        throw Failure(fmt::format("the server took {}: {}", what, answer.Dump().substr(0, 200)));
    }
}

/// Every attack on what other players download or wait for is refused before it is kept.
void Intrude(Player& player, const Line&) {
    Intruder intruder(player, "intruder");
    const std::string hero = intruder.Rows("get_playerchar")[0]["data_id"].AsString();
    const std::string job = intruder.Rows("get_player_quest_info")[0]["quest_id"].AsString();

    Json many = Json::Array();
    for (size_t request = 0; request <= kMaxRequestsPerCall; ++request) {
        many.Add(intruder.Request("get_stage_ranking", Json::Object()));
    }
    ExpectRefused("a call of more requests than the game sends", intruder.Post(many));

    const std::string huge(kHugeDigits, '7');
    ExpectRefused("a bare experience of a million digits", intruder.PostWithNumber(intruder.Sync({}, "?"), huge));
    const Json damage =
        intruder.Request("clear_dealrank", Json::Object({{"preset_info", Json::Array({hero})}, {"dmg", "?"}}));
    ExpectRefused("a deal rank damage of a million digits", intruder.PostWithNumber(damage, '"' + huge + '"'));

    Json team = Json::Array();
    for (size_t entry = 0; entry < kTeamEntries; ++entry) {
        team.Add(std::string(kEntryLength, 'x'));
    }
    ExpectRefused("a deal rank team of thousands of long texts",
                  intruder.Post(Json::Array(
                      {intruder.Request("clear_dealrank", Json::Object({{"preset_info", team}, {"dmg", "1000"}}))})));

    const Json preset = Json::Object({{"party", Json::Array({hero})},
                                      {"skill", Json::Array()},
                                      {"pvp_attack_type", Json::Array({std::string(kTargetingLength, 'x')})}});
    ExpectRefused("a targeting rule of a hundred thousand letters",
                  intruder.Post(Json::Array(
                      {intruder.Request("set_player_party", Json::Object({{"preset_num", 1}, {"preset", preset}}))})));

    const Json remaining =
        Json::Object({{"event_type", "QUEST_REMAIN_TIME"},
                      {"quests", Json::Array({Json::Object({{"quest_id", job}, {"remain_time", "?"}})})}});
    ExpectRefused("a remaining time that is not finite",
                  intruder.PostWithNumber(intruder.Sync(Json::Array({remaining}), Json(0)), "1e300"));
}

const Step kIntrude("intrude",
                    "another program logs in as a member of its own and sends the server what the game never sends; "
                    "fails unless each is refused",
                    Intrude);

}  // namespace
}  // namespace asteron::play
