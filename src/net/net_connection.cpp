/*
 * Gathers requests in a queue and carries them to the game server in numbered batches. Update
 * starts a batch when none is in flight; a routine then sends it, waits frame by frame, judges the
 * result and loops until the batch is received or dropped. The state they share is sendContext,
 * which holds the batch and its retry counts; while it is set, no other batch starts. Answers find
 * their requests by key, and the store's subscription gets each one before the request's own
 * handlers do. Init must run before the first answer, or no rows are stored.
 */
#include "net/net_connection.h"

#include <algorithm>

#include "base/format.h"
#include "base/game_server_address.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/protocol/batch_limits.h"
#include "core/protocol/error_codes.h"
#include "core/store/net_data_service.h"
#include "core/store/net_data_util.h"
#include "engine/scenes.h"
#include "engine/web/web_request.h"
#include "net/batch_codec.h"

namespace asteron {
namespace {

/// Requests that are made within this many seconds travel together.
constexpr float kSendDelaySeconds = 0.1f;
// Counted from the judgement of a failed attempt. A locked request first waits
// requestLockWaitingTime, so with the default settings 10 + 7 = 17 seconds pass before it is sent
// again.
constexpr float kRetryDelaySeconds = 7;
// Four counted retries make five attempts: the fifth failure finds tryCount at 4 and ends the
// batch. Waits for a locked request do not count.
constexpr int kAutoRetryMax = 4;
/// How many network failures of one batch are warned about; the next one ends it.
constexpr int kInternetReachabilityMax = 3;

// An exception from the store ends here, because DispatchResponse calls the request's handlers
// after this step and they must run even when the rows could not be stored.
void StoreRows(const Response& response) {
    try {
        NetDataService::Instance().OnResponse(response.json);
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Exception,
                   Format("[NetConnection]OnResponse.Dispatch Exception\nexception : {0}", error.what()));
    }
}

}  // namespace

// Both names are references, so assigning to them changes the value where its owner keeps it.
std::string& NetConnection::playerId = NetDataUtil::PlayerId;
std::string& NetConnection::serverUrl = GameServerAddress::Chosen();

const bool NetConnection::kForgottenAtRunEnd = Runs::Restores(
    sessionKey, isNeedRestart, networkTimeOut, requestLockWaitingTime, loadingObj, handleDic, loadingHandle);

bool NetConnection::SendContext::EnableRetry() const {
    return tryCount < kAutoRetryMax;
}

std::string NetConnection::SendContext::ToString() const {
    std::vector<std::string> actions;
    std::ranges::transform(requests, std::back_inserter(actions), &Request::Action);
    return Format("<color=yellow>[SendContext] [{0}]</color> \nid:{1} {2} requests", Join(actions, ", "), sendID,
                  requests.size());
}

// The function-local statics hold both subscriptions until the program ends, and they make a
// second call do nothing.
void NetConnection::Init() {
    static const Subscription scenes = Scenes::loaded.Subscribe([](const std::string&) { OnSceneLoadComplete(); });
    static const Subscription store = OnResponse.Subscribe(StoreRows);
}

Request NetConnection::NewRequest(std::string_view actionName, ResponseDelegate onResponse) {
    return Request(actionName).SetOnResponse(std::move(onResponse));
}

bool NetConnection::IsSending() {
    return !IsShuttingDown() && (Instance()->sendContext || !Instance()->queuedRequest.empty());
}

float NetConnection::Progress() {
    return IsShuttingDown() ? 0 : std::clamp(Instance()->progress, 0.0f, 1.0f);
}

std::string NetConnection::Endpoint() {
    return GameServerAddress::Of(GameServerAddress::kBatchPath);
}

bool NetConnection::Enqueue(const Request& request) {
    if (IsShuttingDown() || isNeedRestart) {
        return false;
    }
    std::deque<Request>& queue = Instance()->queuedRequest;
    // Only the waiting requests are compared. One that equals a request in the batch in flight is
    // accepted and leaves in a later batch.
    if (std::ranges::find(queue, request) != queue.end()) {
        Log::Error("DuplicateRequest: {}\n", request.Action());
        return false;
    }
    Log::Info("[NET] Call Requests : [{}]", request.Action());
    queue.push_back(request);
    return true;
}

void NetConnection::Update() {
    if (queuedRequest.empty()) {
        return;
    }
    // The clock runs only while something waits, but it also runs while a batch is in flight.
    // Requests that waited behind a batch for 0.1 seconds or more therefore leave at the first
    // update after it ends.
    elapsedTimeForSend += Time::UnscaledDelta();
    if (elapsedTimeForSend >= kSendDelaySeconds && !sendContext) {
        elapsedTimeForSend = 0;
        SendQueuedRequests();
    }
}

void NetConnection::SendQueuedRequests() {
    // With a limit of ten, 25 waiting requests leave as batches of 10, 10 and 5, in the order they
    // were queued.
    const auto end = queuedRequest.begin() + std::min(queuedRequest.size(), kMaxRequestsPerCall);
    // The number is raised here, once for each batch and not for each attempt, which is what keeps
    // it the same on a retry.
    sendContext = SendContext{.sendID = ++sendId, .requests = {queuedRequest.begin(), end}};
    queuedRequest.erase(queuedRequest.begin(), end);
    StartRoutine(CoSendBatch());
}

Routine NetConnection::CoSendBatch() {
    try {
        co_await CoSendAndReceive();
    } catch (const std::exception& error) {
        // A cipher setting of the wrong length, say: the player is told, and the line is free again.
        Log::Exception(error, sendContext->ToString());
        OnError(std::string(kRequestTimeout));
    }
    // Reached after success, drop and exception alike. If it were skipped, Update would never
    // start another batch.
    sendContext.reset();
}

Routine NetConnection::CoSendAndReceive() {
    while (true) {
        progress = 0;
        const WebRequest attempt = SendAttempt();
        while (!attempt.IsDone()) {
            progress = attempt.Progress();
            co_await NextFrame();
        }
        progress = 1;
        // Hides only an indicator that a network failure put up, and only while no handle holds
        // it. If this attempt failed as well, JudgeNetworkFailure shows it again.
        if (std::exchange(isActiveLoadingForRetry, false) && handleDic.empty()) {
            HideLoading();
        }

        const Outcome outcome = attempt.IsNetworkError() ? JudgeNetworkFailure(attempt.Error())
                                                         : JudgeAnswers(ResponseDecode(attempt.Body()));
        if (outcome == Outcome::Received) {
            OnReceived();
            co_return;
        }
        if (outcome == Outcome::Locked) {
            co_await RealSeconds(static_cast<float>(requestLockWaitingTime));
        }
        // Dropped is tested first: its error has already been reported, and RetryRequest could
        // report a second one.
        if (outcome == Outcome::Dropped || !RetryRequest(outcome != Outcome::Locked)) {
            co_return;
        }
        progress = 0;
        co_await RealSeconds(kRetryDelaySeconds);
    }
}

WebRequest NetConnection::SendAttempt() {
    // The local server makes its certificate at its first start, which may come after `Init`.
    if (certPubKey.publicKey.empty()) {
        certPubKey = CertPublicKey::Pinned();
    }
    // Built anew for each attempt. The number and the requests stay the same, while the player id
    // and the session key are those of the moment.
    BatchEnvelope batch{Json::Array(), playerId, std::to_string(sendContext->sendID), sessionKey};
    for (const Request& request : sendContext->requests) {
        batch.bodies.Add(request.Param());
    }
    return WebRequest::Send({.url = Endpoint(),
                             .form = EncodeBatch(batch),
                             .timeoutSeconds = static_cast<float>(networkTimeOut),
                             .certificate = certPubKey});
}

NetConnection::Outcome NetConnection::JudgeNetworkFailure(const std::string& reason) {
    Log::Warning("[NET] {}", reason);
    // An indicator that is already up has another owner. The flag then stays false, so the end of
    // the next attempt does not hide it.
    if (!IsLoadingShown()) {
        ShowLoading();
        isActiveLoadingForRetry = true;
    }
    // Failures 1 to 3 warn the player with "(1/3)" to "(3/3)"; the fourth reports the error and
    // drops the batch. This count is separate from tryCount, which rises with each of these
    // retries too.
    const int failures = ++sendContext->internetReachabilityCount;
    if (failures > kInternetReachabilityMax) {
        isActiveLoadingForRetry = false;
        OnError(std::string(kRequestTimeout));
        return Outcome::Dropped;
    }
    OnWarning(Format("인터넷 연결 시도중...({0}/{1})", failures, kInternetReachabilityMax));
    return Outcome::Failed;
}

NetConnection::Outcome NetConnection::JudgeAnswers(const std::vector<Response>& responses) {
    // The search comes before any dispatch, so a stopping code anywhere in the list keeps every
    // answer of this attempt from the store and the handlers.
    const auto stopping = std::ranges::find_if(responses, IsInvalidStatus, &Response::errorCode);
    if (stopping != responses.end()) {
        if (stopping->errorCode == kErrorLockedRequest) {
            OnWarning("응답 대기중...");
            return Outcome::Locked;
        }
        Log::Info("Invalid Session :{}", stopping->errorCode);
        OnError(stopping->errorCode);
        return Outcome::Dropped;
    }

    bool areAllMatched = true;
    for (const Response& response : responses) {
        if (!DispatchResponse(response)) {
            Log::Warning("SERVER_ERROR:json is null or action group is empty");
            areAllMatched = false;
        }
    }
    // An unreadable body arrives as an empty list, which passes the loop without a mismatch; this
    // check turns it into Failed. When only some requests were answered, the whole batch is sent
    // again, and DispatchResponse skips the answers it has already handled.
    const bool areAllAnswered = std::ranges::all_of(sendContext->requests, &Request::IsAnswered);
    return areAllMatched && areAllAnswered ? Outcome::Received : Outcome::Failed;
}

// Only decides and counts; the sending is left to the loop in CoSendAndReceive. A locked request
// is held to the limit as well, but does not bring it closer.
bool NetConnection::RetryRequest(bool increaseTryCount) {
    Log::Info("retry!!");
    if (!sendContext->EnableRetry()) {
        HideLoading();
        Log::Info("autoretrycount");
        isActiveLoadingForRetry = false;
        OnError(std::string(kRequestTimeout));
        return false;
    }
    if (increaseTryCount) {
        ++sendContext->tryCount;
    }
    return true;
}

bool NetConnection::DispatchResponse(const Response& response) {
    // Matched by key and not by position, so the order of the answers does not matter. An unknown
    // key gives false, and the batch counts as failed.
    const auto request = std::ranges::find(sendContext->requests, response.id, &Request::UniqueKey);
    if (request == sendContext->requests.end()) {
        return false;
    }
    // A retried batch may repeat an answer. Storing its rows again would undo what has happened since.
    if (request->IsAnswered()) {
        return true;
    }
    // A failure status is only logged here. The answer still goes to the store and to the
    // request's handlers, and it counts as matched.
    if (response.IsFail()) {
        Log::Warning("[NetCommunicator::DispatchResponse] status is invalid. state: {}, action: {}, error_code : {}",
                     response.status, response.action, response.errorCode);
    }
    OnResponse(response);
    request->InvokeOnResponse(response);
    return true;
}

}  // namespace asteron
