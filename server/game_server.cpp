/*
 * Turns a posted form into an encrypted answer. The form is decoded to a batch, compared with the
 * player's latest answered batch, and then its requests run in order, each in a world of its own
 * but all inside one database transaction. A refused request yields a failure entry and the rest
 * go on, unless its code is one that stops the batch. Store notices and edits skip the batch steps
 * but keep the same order: open a transaction, change a world, save it, commit.
 */
#include "server/game_server.h"

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "core/protocol/error_codes.h"
#include "server/batch.h"
#include "server/feature.h"
#include "server/session.h"
#include "server/shared/accounts.h"
#include "server/shared/calendar.h"
#include "server/shared/escape.h"
#include "server/shared/shop.h"

namespace asteron::server {
namespace {

constexpr const char* kSaveFile = "accounts.sqlite";
constexpr std::string_view kServerFault = "ERROR_SERVER_ERROR";
constexpr std::string_view kLatestBatchKey = "latest_batch";

constexpr std::string_view kSessionData = "res_data";
constexpr std::string_view kSessionId = "sessionid";

/// A player's latest batch that took effect. Its answer is kept without the session that a login starts.
struct AnsweredBatch {
    std::string session;
    std::int64_t number = 0;
    std::vector<std::string> requests;
    std::string answer;
};
ASTERON_FIELDS(AnsweredBatch, session, number, requests, answer)

/// The session and the requests are kept as fingerprints, because a login carries the platform token.
AnsweredBatch Summary(const Batch& batch) {
    // Only the session and the number are set here; the answer stays empty until the batch has
    // been carried out.
    AnsweredBatch summary{Fingerprint(batch.sessionId), batch.number};
    for (const Json& request : batch.requests) {
        summary.requests.push_back(Fingerprint(request.Dump()));
    }
    return summary;
}

/// Numbers restart with each process of the client, so its logins differ only in their requests.
bool IsRepeat(const AnsweredBatch& batch, const AnsweredBatch& latest) {
    // Order and count of the requests are not compared. If A and B were answered, a batch of B
    // alone is a repeat, but one of B and C is not.
    const auto wasAnswered = [&](const std::string& request) {
        return std::ranges::count(latest.requests, request) > 0;
    };
    return batch.session == latest.session && batch.number == latest.number &&
           std::ranges::all_of(batch.requests, wasAnswered);
}

/// The line of a refusal, which is also its cause: the same refusal of the same request is one cause.
std::string RefusalCause(std::string_view request, const Refusal& refusal) {
    return refusal.reason.empty() ? fmt::format("[server] refused {}: {}", request, refusal.what())
                                  : fmt::format("[server] refused {}: {}, {}", request, refusal.what(), refusal.reason);
}

/// An action of ours by its name. Another's name is the client's to choose, of any length, and the log keeps none.
std::string NamedAction(const std::string& action) {
    // Login is handled outside the registry, so it has to be named here.
    const bool isKnown = action == "login" || Registry::Get().actions.contains(action);
    return isKnown ? fmt::format("\"{}\"", action) : "an unknown action";
}

/// The answers that start a session: the logins.
std::vector<Json*> SessionAnswers(Json& responses) {
    std::vector<Json*> answers;
    for (Json& response : responses.EditItems()) {
        // The const view selects the read-only subscript, so this test cannot edit an answer that
        // is no login.
        if (std::as_const(response)[kSessionData].IsObject()) {
            answers.push_back(&response);
        }
    }
    return answers;
}

/// Whoever reads the save file could otherwise take over a living session.
Json WithoutSessions(Json responses) {
    for (Json* response : SessionAnswers(responses)) {
        (*response)[kSessionData].Set(kSessionId, "");
    }
    return responses;
}

Json Envelope(const Json& request, bool isSuccess) {
    // The result travels as the text "true" or "false", not as a JSON boolean.
    return Json::Object(
        {{"client_key", request["client_key"]}, {"api", request["api"]}, {"result", isSuccess ? "true" : "false"}});
}

Json Failure(const Json& request, std::string_view code) {
    return Envelope(request, false).Set("error_code", code);
}

}  // namespace

GameServer::GameServer(const ServerOptions& options, const DataStore& tables)
    : options(options), tables(tables), database(options.folder.empty() ? options.folder : options.folder / kSaveFile) {
    // Seeding precedes the making of the rivals, so whatever is drawn for them follows the seed
    // too.
    if (options.seed) {
        random.Seed(*options.seed);
    }
    Database::Transaction transaction(database);
    World world(database, tables, random);
    CreateRivals(world);
    world.Save();
    transaction.Commit();
}

void GameServer::CheckSave(const std::filesystem::path& folder) {
    Files::CheckWritable(folder);
    const Database opened(folder / kSaveFile);
}

std::string GameServer::Answer(std::string_view form) {
    const std::optional<Batch> batch = Batch::Decode(form, requestCipher);
    if (!batch) {
        // Without a batch there are no requests to answer one by one, so a single failure stands
        // for the whole form.
        return Encode(Json::Array({Failure({}, kBadRequest)}));
    }
    if (batch->pid.empty()) {
        return FailAll(*batch, "ERROR_SESSION_NO_PID");
    }
    try {
        return Answer(*batch);
    } catch (const std::exception& error) {
        // Errors inside an action are caught in `Respond`. What arrives here comes from the steps
        // around it, such as the commit.
        Log::Exception(error, "the server's save file");
        return FailAll(*batch, kServerFault);
    }
}

std::string GameServer::TakeStoreNotice(std::string_view form) {
    std::map<std::string, std::string> notice = FormFields(form);
    try {
        // The subscript gives an empty text for an absent field, so a missing pid and an empty one
        // are refused alike.
        Require(!notice["pid"].empty(), "ERROR_SESSION_NO_PID");
        Database::Transaction transaction(database);
        World world(database, tables, random);
        Context& context = world.Open(notice["pid"]);
        // A refusal thrown from here up to the verdict skips both the save and the commit, so such
        // a notice stores no verdict.
        CheckPlatformToken(context, notice["token"]);
        RequireNotDeleted(context);
        TurnCalendar(context);
        const std::string verdict = HoldStorePurchase(context, notice["product_id"], notice["order_id"]);
        world.Save();
        transaction.Commit();
        // A refused order is kept as refused, so its refusal is logged as any other once the verdict is stored.
        Require(verdict.empty(), verdict);
        return "";
    } catch (const Refusal& refusal) {
        refusals.Count(RefusalCause("the store's notice", refusal));
        return refusal.what();
    } catch (const std::exception& error) {
        Log::Exception(error, "the server's save file");
        return std::string(kServerFault);
    }
}

void GameServer::Edit(const std::string& pid, const std::function<void(Context&)>& edit) {
    Database::Transaction transaction(database);
    World world(database, tables, random);
    // An exception from `edit` goes on to the caller, with nothing saved or committed.
    edit(world.Open(pid));
    world.Save();
    transaction.Commit();
}

std::string GameServer::Answer(const Batch& batch) {
    Database::Transaction transaction(database);
    Documents documents(database, batch.pid);
    // This reference is used again at the end, where the new summary replaces the old one in the
    // same transaction as the changes of the requests.
    auto& latest = documents.Get<AnsweredBatch>(kLatestBatchKey);
    AnsweredBatch summary = Summary(batch);
    // This must come before the repeat test, because a condition on all requests holds when there
    // are none.
    if (batch.sessionId.empty() && batch.requests.empty()) {
        return Encode(Json::Array());
    }
    if (IsRepeat(summary, latest)) {
        return Repeat(batch.pid, latest.answer, transaction);
    }
    // An attempt that the client gave up on may still arrive, after its retry and the batch behind it.
    if (!batch.sessionId.empty() && summary.session == latest.session && summary.number <= latest.number) {
        // With batch 7 kept for this session, a different batch numbered 7 or 5 ends here, while 8
        // goes on.
        return FailAll(batch, "ERROR_INVALID_PLAYING_SESSION");
    }

    Json responses = Json::Array();
    for (const Json& request : batch.requests) {
        // Each world is saved before the next request opens its own, so a later request can build
        // on what an earlier one changed.
        const Json response = Respond(batch, request);
        if (const std::string code = response["error_code"].AsString(); IsInvalidStatus(code)) {
            // Returning before the commit also drops the changes of the requests that succeeded
            // earlier in the batch.
            return FailAll(batch, code);
        }
        responses.Add(response);
    }
    if (responses.IsEmpty()) {
        // Nothing was carried out, so the latest answered batch stays the one to compare with.
        return Encode(responses);
    }
    // The answer is encoded twice: the kept copy has its session ids blanked, and the one returned
    // below still has them.
    summary.answer = Encode(WithoutSessions(responses));
    latest = std::move(summary);
    documents.Save();
    transaction.Commit();
    return Encode(responses);
}

std::string GameServer::Repeat(const std::string& pid, const std::string& kept, Database::Transaction& transaction) {
    // The kept text is in the encrypted form that `Encode` makes. If it does not decrypt, the list
    // stays empty, no login is found, and the text is returned as it is.
    const std::optional<std::string> text = responseCipher.DecryptData(kept);
    Json responses = text ? Json::Parse(*text)["responses"] : Json::Array();
    const std::vector<Json*> logins = SessionAnswers(responses);
    if (logins.empty()) {
        return kept;
    }
    // The session of the first answer never reached the client, which would have sent no repeat otherwise.
    World world(database, tables, random);
    Context& context = world.Open(pid);
    for (Json* login : logins) {
        (*login)[kSessionData].Set(kSessionId, NewSession(context));
    }
    world.Save();
    // The transaction belongs to the caller, which returns this result directly, so the new
    // sessions have to be committed here.
    transaction.Commit();
    return Encode(responses);
}

Json GameServer::Respond(const Batch& batch, const Json& request) {
    const std::string action = request["api"].AsString();
    try {
        World world(database, tables, random);
        Context& context = world.Open(batch.pid);
        Json response = Envelope(request, true).Set(action, Act(context, batch, request));
        // This is read after the handler has run, since handlers fill `beside` as they work.
        for (const auto& [key, member] : context.beside.Members()) {
            response.Set(key, member);
        }
        // Saving is the last step that changes anything, so a refusal or error above discards this
        // request's world and leaves those of other requests alone.
        world.Save();
        return response;
    } catch (const Refusal& refusal) {
        if (!refusal.isExpected) {
            refusals.Count(RefusalCause(NamedAction(action), refusal));
        }
        return Failure(request, refusal.what());
    } catch (const std::exception& error) {
        Log::Exception(error, "the server's action " + action);
        return Failure(request, kServerFault);
    }
}

Json GameServer::Act(Context& context, const Batch& batch, const Json& request) {
    const std::string action = request["api"].AsString();
    const Params prms(request["prms"]);
    if (action == "login") {
        // A login has no session to check yet, so it returns before that test.
        return Login(context, prms, options.newAccounts);
    }
    // `AdmitBot` is asked only if the options admit bots, and an admitted account needs no
    // session.
    if (!options.admitsBots || !AdmitBot(context)) {
        CheckSession(context, batch.sessionId, options.sessionLifetime);
    }
    const auto handler = Registry::Get().actions.find(action);
    Require(handler != Registry::Get().actions.end());
    // The calendar turns after the session check and before the handler, which therefore sees the
    // account as the turn left it.
    TurnCalendar(context);
    return handler->second(context, prms);
}

std::string GameServer::Encode(const Json& responses) const {
    return responseCipher.EncryptData(Json::Object({{"responses", responses}}).Dump());
}

std::string GameServer::FailAll(const Batch& batch, std::string_view code) const {
    Json responses = Json::Array();
    for (const Json& request : batch.requests) {
        // One failure for each request, in the order of the batch, so that each keeps its own
        // "client_key".
        responses.Add(Failure(request, code));
    }
    return Encode(responses);
}

}  // namespace asteron::server
