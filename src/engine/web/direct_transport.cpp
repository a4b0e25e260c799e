/*
 * Answers web calls from a function in the same process and can imitate a bad network on the way.
 * `Start` only queues a call with the condition of that moment; `Poll` does the work, advancing
 * each exchange by the frame's time and writing its state to the caller's result. An exchange
 * stays queued until it is done or its caller has dropped the result.
 */
#include "engine/web/direct_transport.h"

#include <map>
#include <utility>

#include "base/files.h"

namespace asteron {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kGarbage = "<html><body>Welcome to the hotel network</body></html>";
/// How long a call without a time-out waits for an answer that was lost.
constexpr float kStallTimeoutSeconds = 30;

std::string PathOf(const std::string& url) {
    const size_t start = url.find('/', url.find("//") + 2);
    return start == std::string::npos ? "/" : url.substr(start);
}

WebResult Failure(std::string error) {
    return {.isDone = true, .networkError = std::move(error)};
}

WebResult Success(WebAnswer answer) {
    return {.isDone = true, .status = answer.status, .body = std::move(answer.body), .progress = 1};
}

}  // namespace

// The name must match exactly, including case; anything else gives no value.
std::optional<NetCondition> ParseNetCondition(std::string_view name) {
    static const std::map<std::string_view, NetCondition> conditions = {{"ok", NetCondition::Ok},
                                                                        {"down", NetCondition::Down},
                                                                        {"lose-answers", NetCondition::LoseAnswers},
                                                                        {"garbage", NetCondition::Garbage},
                                                                        {"slow", NetCondition::Slow}};
    const auto found = conditions.find(name);
    return found == conditions.end() ? std::nullopt : std::optional(found->second);
}

void DirectTransport::Start(const WebCall& call, std::weak_ptr<WebResult> result) {
    exchanges.push_back({call, std::move(result), condition});
}

void DirectTransport::Poll(float realSeconds) {
    // Takes the whole queue out first, so a call started while the server function runs goes into
    // a fresh queue instead of disturbing this loop. It then waits for the next `Poll`.
    for (Exchange& exchange : std::exchange(exchanges, {})) {
        WebResult state = Advance(exchange, realSeconds);
        // An answer exists only if the server function ran, so calls that are down or read a file
        // count as not sent.
        state.isSent = exchange.answer.has_value();
        if (const auto result = exchange.result.lock()) {
            *result = std::move(state);
            if (!result->isDone) {
                exchanges.push_back(std::move(exchange));
            }
        }
    }
}

WebResult DirectTransport::Advance(Exchange& exchange, float realSeconds) {
    const WebCall& call = exchange.call;
    if (call.url.starts_with(kFileScheme)) {
        const auto bytes = Files::TryRead(call.url.substr(kFileScheme.size()));
        return bytes ? Success({.body = *bytes}) : Failure("Cannot read " + call.url);
    }
    if (exchange.condition == NetCondition::Down) {
        return Failure("No connection");
    }
    if (!exchange.answer) {
        // Runs once for each exchange, at its first `Poll`. The kept answer stops a slow or lost
        // call from making the server act again.
        exchange.answer = server(PathOf(call.url), call.form);
    }
    exchange.elapsed += realSeconds;
    const bool isLost = exchange.condition == NetCondition::LoseAnswers;
    // A slow call with a time-out of 2 seconds fails at 2; without one it shows progress 0.5 after
    // 1.5 seconds and succeeds at 3. A lost answer always ends in the time-out.
    if (isLost || (exchange.condition == NetCondition::Slow && exchange.elapsed < kSlowSeconds)) {
        if (exchange.elapsed >= (call.timeoutSeconds > 0 ? call.timeoutSeconds : kStallTimeoutSeconds)) {
            return Failure("Timed out");
        }
        return {.progress = isLost ? 0 : exchange.elapsed / kSlowSeconds};
    }
    // Garbage keeps the default status of 200, so a caller can notice it only by the body. Moving
    // the answer's contents out leaves the optional filled, and `Poll` still sees the call as
    // sent.
    return Success(exchange.condition == NetCondition::Garbage ? WebAnswer{.body = std::string(kGarbage)}
                                                               : std::move(*exchange.answer));
}

}  // namespace asteron
