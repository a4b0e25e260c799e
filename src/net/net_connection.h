#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/singleton.h"
#include "engine/web/web_transport.h"
#include "net/request.h"

namespace asteron {

class WebRequest;

/// The one line to the game server. Requests wait in a queue and leave in batches of at most ten, one batch at a time;
/// a batch that fails is sent again with the same number and keys. Main thread only, and on real time.
class NetConnection : public MonoSingleton<NetConnection> {
public:
    /// What `OnError` reports when the retries are used up.
    static constexpr std::string_view kRequestTimeout = "REQUEST_TIMEOUT";
    /// What a request that cannot do without its answer's object meets when the answer lacks it
    /// (`Request::RequireObject`).
    static constexpr std::string_view kAnswerWithoutObject = "ANSWER_WITHOUT_OBJECT";

    /// Once, before the first scene: from then on each scene gets a loading indicator and the store takes every
    /// answer's rows.
    static void Init();

    /// `onResponse` becomes the first handler, for success and failure alike.
    static Request NewRequest(std::string_view actionName, ResponseDelegate onResponse = {});

    /// Whether a request waits, flies or waits for its retry.
    static bool IsSending();
    /// How much of the answer in flight has arrived, from 0 to 1.
    static float Progress();

    /// The game server's address with the path of its one endpoint.
    static std::string Endpoint();

    /// The loading indicator stays until every handle has been given back. See also `LoadingHold`.
    static int Increase(std::string tag = {});
    static bool Decrease(int handle);
    /// Forgets every handle and hides the indicator.
    static void Exit();
    /// Shows it without a handle, until the next `Exit` or the last `Decrease`.
    static void ShowLoading();
    static bool IsLoadingShown();

    /// Every answer, before its request's handlers.
    static inline Event<const Response&> OnResponse;
    /// A batch whose requests were all answered.
    static inline Event<> OnReceived;
    /// A stopping error code or `kRequestTimeout`: the batch is dropped, its handlers never run, and its hold on the
    /// indicator stays until `Exit`. Or `kAnswerWithoutObject`, after the handlers of the one request that met it.
    static inline Event<const std::string&> OnError;
    /// A text for the player while a batch is being retried.
    static inline Event<const std::string&> OnWarning;

    /// From the login answer; empty before it.
    static inline std::string sessionKey;
    /// The member id of the platform login; the store finds the account row by it.
    static std::string& playerId;
    /// The game server's base address when it is not the settings' own.
    static std::string& serverUrl;
    /// Set when the game must return to the title, which clears it. Meanwhile new requests are dropped.
    static inline bool isNeedRestart = false;
    /// Seconds that one attempt may take, and seconds to wait when the server reports a locked request.
    static inline int networkTimeOut = 20;
    static inline int requestLockWaitingTime = 10;

private:
    friend class Request;

    /// The batch that flies or waits for its retry.
    struct SendContext {
        int64_t sendID = 0;
        std::vector<Request> requests;
        int tryCount = 0;
        int internetReachabilityCount = 0;

        bool EnableRetry() const;
        std::string ToString() const;
    };

    enum class Outcome { Received, Dropped, Failed, Locked };

    /// False when the request is refused.
    static bool Enqueue(const Request& request);
    static void OnSceneLoadComplete();
    static void HideLoading();

    void Update() override;
    void SendQueuedRequests();
    Routine CoSendBatch();
    Routine CoSendAndReceive();
    WebRequest SendAttempt();
    Outcome JudgeNetworkFailure(const std::string& reason);
    Outcome JudgeAnswers(const std::vector<Response>& responses);
    bool RetryRequest(bool increaseTryCount);
    bool DispatchResponse(const Response& response);

    static inline Ref<Node> loadingObj;
    static inline std::map<int, std::string> handleDic;
    static inline int loadingHandle = 0;
    /// A new run starts logged out, with the first settings and no indicator.
    static const bool kForgottenAtRunEnd;

    std::deque<Request> queuedRequest;
    std::optional<SendContext> sendContext;
    CertPublicKey certPubKey;
    int64_t sendId = 0;
    float elapsedTimeForSend = 0;
    float progress = 0;
    /// The indicator is up only because the network failed.
    bool isActiveLoadingForRetry = false;
};

/// Keeps the loading indicator up for as long as it lives, so that a routine which is stopped cannot leave it behind.
class LoadingHold {
public:
    LoadingHold() = default;
    LoadingHold(const LoadingHold&) = delete;
    LoadingHold& operator=(const LoadingHold&) = delete;
    ~LoadingHold() { NetConnection::Decrease(handle); }

private:
    int handle = NetConnection::Increase();
};

}  // namespace asteron
