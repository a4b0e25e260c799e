#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace asteron::Zum {

/// Gets no text when the request failed; `GetError(id)` then tells why, unless the envelope was rejected.
using ResponseDelegate = std::function<void(int id, const std::optional<std::string>& resData)>;

struct HttpRequestError {
    int reqStatusCode = 0;  ///< 200 also for a failure that has no status of its own.
    std::string msg;

    bool operator==(const HttpRequestError&) const = default;
};

/// One request on its way. `makeBody` and `readAnswer` run on the worker thread, so they own all that they use.
struct RequestInfo {
    int id = -1;
    std::string url;
    std::function<std::string()> makeBody;
    std::function<std::optional<std::string>(std::string body)> readAnswer;
    ResponseDelegate resDelegate;
    std::optional<std::string> resData;
};

/// A thread that sends queued requests in order, one for each pause, and keeps the finished ones for the main thread.
class HttpsWorker {
public:
    HttpsWorker();

    /// False while a request with the same id is still waiting.
    bool Add(RequestInfo request);
    /// The oldest finished request.
    std::optional<RequestInfo> TakeFinished();
    std::optional<HttpRequestError> TakeError(int id);

    /// Ends the thread for good. A request in flight fails at once, so a peer that hangs holds up nobody.
    void Stop();

    float PauseSeconds() const { return pauseSeconds; }
    void SetPauseSeconds(float seconds) { pauseSeconds = seconds; }
    int TimeoutMilliseconds() const { return timeoutMilliseconds; }
    void SetTimeoutMilliseconds(int milliseconds) { timeoutMilliseconds = milliseconds; }

private:
    void Work(const std::stop_token& stop);
    std::optional<RequestInfo> TakeWaiting();
    void Perform(RequestInfo request, const std::stop_token& stop);

    std::atomic<float> pauseSeconds = 1;
    std::atomic<int> timeoutMilliseconds = -1;

    std::mutex requestLock;
    std::condition_variable_any pause;
    std::deque<RequestInfo> waiting;

    std::mutex responseLock;
    std::deque<RequestInfo> finished;
    std::map<int, HttpRequestError> errors;

    std::jthread thread;  // last, so that it is joined before the queues go
};

}  // namespace asteron::Zum
