#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/strings.h"
#include "core/protocol/transport_cipher.h"
#include "server/context.h"
#include "server/local_server.h"
#include "server/shared/progress.h"

namespace asteron::server {

/// A logged-in account on a local server of its own, which it reaches with real encrypted forms. The clock is virtual
/// and starts at `kStart`, a Wednesday noon.
///
///     TestPlayer player(AccountKind::Mid);
///     const Json answer = player.Call("start_battle", {{"stage_id", "100060"}, {"wave_id", 1}});
///     EXPECT_EQ(player.Refusal("start_battle", {{"stage_id", "100061"}, {"wave_id", 1}}), "ERROR_INVALID_STAGE_NUM");
class TestPlayer {
public:
    using Members = std::initializer_list<Json::Member>;

    static inline const DateTime kStart{2025, 3, 12, 12};

    /// Sessions do not expire, so `Clock::Advance` may jump over days.
    explicit TestPlayer(AccountKind kind = AccountKind::Fresh)
        : TestPlayer(ServerOptions{.newAccounts = kind, .seed = 1, .sessionLifetime = TimeSpan::FromDays(10000)}) {}

    explicit TestPlayer(const ServerOptions& options) : TestPlayer(StartServer(options), "player") {}

    /// A second player: `TestPlayer other(player.server, "other")`.
    TestPlayer(std::shared_ptr<LocalServer> server, std::string pid) : server(std::move(server)), pid(std::move(pid)) {
        Login();
    }

    /// The payload of an action that must succeed.
    Json Call(const std::string& action, Members prms = {}) { return Payload(Send(action, prms)); }
    /// The error code; empty when the action succeeds.
    std::string Refusal(const std::string& action, Members prms = {}) {
        return Send(action, prms)["error_code"].AsString();
    }
    /// The whole element of the answer, with what stands beside the payload.
    Json Send(const std::string& action, Members prms = {}) { return Post(Form({Request(action, prms)}))[0]; }

    /// A play sync that must succeed. It reports these events, and the wallet and experience as the server has them.
    Json Sync(const std::vector<Json>& events = {}) { return Payload(Post(Form({SyncRequest(events)}))[0]); }
    std::string SyncRefusal(const std::vector<Json>& events) {
        return Post(Form({SyncRequest(events)}))[0]["error_code"].AsString();
    }

    Json Login() {
        const Json answer = Send("login", {{"token", "token of " + pid}, {"version", "1.0.0"}, {"os", "aos"}});
        sessionId = answer["res_data"]["sessionid"].AsString();
        return answer;
    }

    /// Arranges the account directly: `player.Edit([](Context& context) { Grant(context, "dia", 100); })`.
    void Edit(const std::function<void(Context&)>& edit) { server->Edit(pid, edit); }

    /// Reads it directly: `player.Read(GoalValue, E::GoalType::GACHA, "GACHA")`, or with a lambda.
    template <class Reader, class... Args>
    auto Read(Reader read, const Args&... args) {
        std::decay_t<std::invoke_result_t<Reader, Context&, const Args&...>> result;
        Edit([&](Context& context) { result = std::invoke(read, context, args...); });
        return result;
    }

    PlayerInfoData Info() { return Read(&Context::Info); }

    /// Moves the account's furthest stage to the one with this number, which opens what the stages before it open.
    void Reach(int stageNumber) {
        Edit([stageNumber](Context& context) { context.Info().playable_stage = StageId(stageNumber); });
    }

    template <class T>
    std::vector<Row<T>> Rows() {
        return Read([](Context& context) { return context.rows.All<T>(); });
    }

    /// Adds or replaces a row of this server's tables.
    template <class T>
    void AddTableRow(T row) {
        server->Tables().Put(std::move(row));
    }

    Json Request(const std::string& action, Members prms = {}) {
        const std::string key = fmt::format("{}@{}", action, ++requestCount);
        return Json::Object({{"client_key", key}, {"api", action}, {"prms", Json::Object(prms)}});
    }

    Json SyncRequest(const std::vector<Json>& events) {
        const Json info = Read(&Context::AccountInfo);
        Json wallet = Json::Array();
        for (const char* name : {"gold", "dia", "potion_heal", "equip_coin", "ample_syringe"}) {
            wallet.Add(Json::Object({{"item_type", "currency"}, {"item_value", name}, {"item_amount", info[name]}}));
        }
        return Request("sync_play_status", {{"drone_check", true},
                                            {"event_list", Json::Array(events)},
                                            {"user_wallet", wallet},
                                            {"exp", info["exp"]}});
    }

    /// The form of the next batch.
    std::string Form(const std::vector<Json>& requests) { return FormOfText(Json::Array(requests).Dump()); }

    /// The form of the next batch, from the JSON text of its requests: for numbers that no `Json` holds.
    std::string FormOfText(const std::string& requests) {
        const std::string encrypted = TransportCipher::ForRequests().EncryptData(requests);
        return fmt::format("requests={}&pid={}&idx={}&sid={}", UrlEncode(encrypted), UrlEncode(pid), ++batchNumber,
                           sessionId);
    }

    /// The answer to `request`, in whose parameters the text "?" stands for `number`, which the form carries exactly
    /// as written.
    Json SendWithNumber(const Json& request, std::string_view number) {
        return Post(FormOfText(Replace(Json::Array({request}).Dump(), R"("?")", number)))[0];
    }

    /// The elements of the answer to a form.
    Json Post(const std::string& form) { return Decode(server->Handle("POST", LocalServer::kGamePath, form).body); }

    static Json Decode(const std::string& body) {
        return Json::Parse(TransportCipher::ForResponses().DecryptData(body).value())["responses"];
    }

    std::shared_ptr<LocalServer> server;
    std::string pid;
    std::string sessionId;
    int batchNumber = 0;

private:
    static std::shared_ptr<LocalServer> StartServer(const ServerOptions& options) {
        Clock::SetVirtual(kStart);
        return std::make_shared<LocalServer>(options);
    }

    static Json Payload(const Json& answer) {
        EXPECT_EQ(answer["result"].AsString(), "true") << answer;
        return answer[answer["api"].AsString()];
    }

    int requestCount = 0;
};

}  // namespace asteron::server
