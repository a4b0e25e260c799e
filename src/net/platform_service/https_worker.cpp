/*
 * Runs a thread that sends queued requests one at a time with a pause after each look at the
 * queue. Add fills the waiting queue; Work takes the oldest request, and Perform posts it, reads
 * the answer and moves the request to the finished queue, from which TakeFinished hands it out.
 * One lock guards the waiting queue and the pause, another the finished requests and their errors.
 * Neither is held during a post, so callers do not wait for the network.
 */
#include "net/platform_service/https_worker.h"

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "net/platform_service/blocking_post.h"

namespace asteron::Zum {
namespace {

constexpr int kOk = 200;
constexpr int kNoStatus = -1;
/// Errors that nobody collects are dropped once there are more.
constexpr std::size_t kMaxKeptErrors = 100;

// The caller must hold the lock that guards this queue.
std::optional<RequestInfo> TakeFirst(std::deque<RequestInfo>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    RequestInfo first = std::move(queue.front());
    queue.pop_front();
    return first;
}

std::string StatusText(int status) {
    if (status == kNoStatus) {
        return "request fail";
    }
    const std::string name = StatusName(status);
    return name.empty() ? fmt::format("request error code : {}", status) : name;
}

// Only status 200 with a body that is not empty counts as success; 204 is an error here. Failures
// without an HTTP error status carry 200, so a caller must go by the presence of an error and not
// by its status.
std::optional<HttpRequestError> ErrorOf(const PostResult& result) {
    if (result.outcome == PostResult::Outcome::NotSent) {
        return HttpRequestError{kOk, fmt::format("request fail code : {}, msg : {}", result.code, result.text)};
    }
    if (result.outcome == PostResult::Outcome::NoAnswer) {
        return HttpRequestError{kOk, "request error : response == null"};
    }
    if (result.code != kOk) {
        return HttpRequestError{result.code, StatusText(result.code)};
    }
    if (result.text.empty()) {
        return HttpRequestError{kOk, "request error : response length <= 0"};
    }
    return std::nullopt;
}

}  // namespace

// The thread may use the locks and queues at once, so those members must be initialised before it.
HttpsWorker::HttpsWorker() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

bool HttpsWorker::Add(RequestInfo request) {
    const std::lock_guard lock(requestLock);
    if (std::ranges::find(waiting, request.id, &RequestInfo::id) != waiting.end()) {
        return false;
    }
    waiting.push_back(std::move(request));
    return true;
}

std::optional<RequestInfo> HttpsWorker::TakeFinished() {
    const std::lock_guard lock(responseLock);
    return TakeFirst(finished);
}

std::optional<HttpRequestError> HttpsWorker::TakeError(int id) {
    const std::lock_guard lock(responseLock);
    // Extracting removes the entry, so a second call with the same id gives nothing.
    const auto entry = errors.extract(id);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void HttpsWorker::Stop() {
    // Assigning an empty thread requests the stop and joins, so this blocks until Work has
    // returned. The stop also wakes a post in progress. Requests still waiting stay unsent.
    thread = {};
}

void HttpsWorker::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (std::optional<RequestInfo> request = TakeWaiting()) {
            // An exception from building the body or reading the answer must not leave the
            // thread's function, as that would end the program.
            Guarded([&] { Perform(std::move(*request), stop); });
        }
        std::unique_lock lock(requestLock);
        // The predicate is always false, so only the timeout or a stop ends the pause; 0.5 seconds
        // gives 500 milliseconds. The lock is released during the wait, so Add can go on.
        pause.wait_for(lock, stop, std::chrono::milliseconds(static_cast<int>(pauseSeconds * 1000)),
                       [] { return false; });
    }
}

std::optional<RequestInfo> HttpsWorker::TakeWaiting() {
    const std::lock_guard lock(requestLock);
    return TakeFirst(waiting);
}

void HttpsWorker::Perform(RequestInfo request, const std::stop_token& stop) {
    PostResult result = BlockingPost(request.url, request.makeBody(), timeoutMilliseconds, stop);
    if (result.outcome != PostResult::Outcome::Answered) {
        Log::Info("Exception : {}", result.text);
    }
    const std::optional<HttpRequestError> error = ErrorOf(result);
    if (!error) {
        request.resData = request.readAnswer(std::move(result.text));
    }

    // Taken only after the slow work is done. The error and the finished request are stored under
    // the same lock, so whoever takes the request finds its error already in place.
    const std::lock_guard lock(responseLock);
    if (error) {
        // With 101 errors kept, the next one clears them all before it is stored.
        if (errors.size() > kMaxKeptErrors) {
            errors.clear();
        }
        errors[request.id] = *error;
    }
    finished.push_back(std::move(request));
}

}  // namespace asteron::Zum
