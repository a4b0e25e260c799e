/*
 * Builds a request, queues it and hands its answer to the handlers. Copies share one `State`, so
 * what is set through one copy holds for all of them. The setters fill the body and the handler
 * list, `Call` passes the request to `NetConnection`, and `InvokeOnResponse` judges the answer,
 * runs the handlers and clears the `State`. Handlers must therefore be added before the answer
 * arrives.
 */
#include "net/request.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/clock.h"
#include "base/log.h"
#include "base/runs.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

/// Keeps the keys of requests that are made in the same tick apart.
int64_t gIndex = 0;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(gIndex);

ResponseDelegate OnlyWhen(bool isSucceed, ResponseDelegate handler) {
    if (!handler) {
        // An empty handler stays empty, so that `SetOnResponse` can skip it; a wrapper around it
        // would throw when called.
        return {};
    }
    return [isSucceed, handler = std::move(handler)](const Response& response) {
        if (response.IsSucceed() == isSucceed) {
            handler(response);
        }
    };
}

/// The same answer, refused for want of its object.
Response RefusalInPlaceOf(const Response& response) {
    // Works on a copy, since the answer's own JSON is const. The new `Response` reads its status
    // and code from the changed text.
    Json refusal = response.json;
    refusal.Set("result", "false").Set("error_code", std::string(NetConnection::kAnswerWithoutObject));
    return Response(std::move(refusal));
}

/// A handler, and whether it is one of `SetOnObject`.
struct Handler {
    ResponseDelegate call;
    bool isForObject = false;
};

}  // namespace

struct Request::State {
    std::string action;
    std::string uniqueKey;
    Json param;
    std::vector<Handler> handlers;
    /// Of `RequireKeys`.
    std::vector<std::string> requiredKeys;
    std::optional<int> loadingHandle;
    bool isObjectRequired = false;
    bool hasFaultHandler = false;
    bool isAnswered = false;
};

Request::Request(std::string_view action) : state(std::make_shared<State>()) {
    state->action = action;
    state->uniqueKey = fmt::format("{}@{}@{}", action, ++gIndex, Clock::Now().UtcTicks());
    // `Response` reads the same key back as its `id`.
    state->param = Json::Object({{"client_key", state->uniqueKey}, {"api", action}});
}

Request& Request::AddParam(std::string_view key, Json value) {
    // `client_key` and `api` are there from the start, so they cannot be replaced, and a second
    // `SetParams` throws over `prms`.
    if (state->param.Contains(key)) {
        throw std::invalid_argument(fmt::format("the request {} already has \"{}\"", state->action, key));
    }
    state->param.Set(key, std::move(value));
    return *this;
}

Request& Request::AddParamWhen(bool condition, std::string_view key, Json value) {
    return condition ? AddParam(key, std::move(value)) : *this;
}

Request& Request::SetParams(std::initializer_list<Json::Member> members) {
    return AddParam("prms", Json::Object(members));
}

Request& Request::SetOnResponse(ResponseDelegate handler) {
    if (handler) {
        state->handlers.push_back({std::move(handler)});
    }
    return *this;
}

Request& Request::SetOnSucceed(ResponseDelegate handler) {
    return SetOnResponse(OnlyWhen(true, std::move(handler)));
}

Request& Request::SetOnObject(ResponseDelegate handler) {
    if (handler) {
        state->handlers.push_back({OnlyWhen(true, std::move(handler)), /*isForObject=*/true});
    }
    return *this;
}

Request& Request::SetOnSucceedEvenBare(ResponseDelegate handler) {
    return SetOnSucceed(std::move(handler));
}

Request& Request::SetOnFault(ResponseDelegate handler) {
    // Noted apart, as the list does not tell fault handlers from others, and before the next line
    // moves the handler away.
    state->hasFaultHandler = state->hasFaultHandler || handler;
    return SetOnResponse(OnlyWhen(false, std::move(handler)));
}

Request& Request::RequireObject() {
    state->isObjectRequired = true;
    return *this;
}

Request& Request::RequireKeys(std::initializer_list<std::string_view> keys) {
    state->requiredKeys.insert(state->requiredKeys.end(), keys.begin(), keys.end());
    return *this;
}

void Request::Call(bool useShotLoading) {
    // The indicator goes up only for a request that was queued, because only its answer takes it
    // down again.
    if (NetConnection::Enqueue(*this) && useShotLoading) {
        state->loadingHandle = NetConnection::Increase();
    }
}

Wait Request::CoCall(bool useShotLoading) {
    Log::Info("{}", state->action);
    Call(useShotLoading);
    // Holds the state itself, so the wait outlives this `Request`. The flag turns true only after
    // the handlers have run.
    return Until([state = state] { return state->isAnswered; });
}

const std::string& Request::Action() const {
    return state->action;
}

const std::string& Request::UniqueKey() const {
    return state->uniqueKey;
}

const Json& Request::Param() const {
    return state->param;
}

bool Request::IsAnswered() const {
    return state->isAnswered;
}

void Request::InvokeOnResponse(const Response& response) const {
    if (state->loadingHandle) {
        NetConnection::Decrease(*state->loadingHandle);
    }
    const auto lacked = std::ranges::find_if(
        state->requiredKeys, [&](const std::string& key) { return !response.Payload()[key].IsObject(); });
    // Without required keys the search ends at once, and the object alone decides.
    const bool hasObject = response.HasObject() && lacked == state->requiredKeys.end();
    const bool isRefusedForLackOfObject = state->isObjectRequired && response.IsSucceed() && !hasObject;
    std::optional<Response> refusal;
    if (isRefusedForLackOfObject) {
        Log::Warning("the answer to {} came without {}", state->action,
                     response.HasObject() ? fmt::format("\"{}\"", *lacked) : "its object");
        refusal.emplace(RefusalInPlaceOf(response));
    }
    const Response& answer = refusal ? *refusal : response;
    // Empties the list before the first handler runs, so a handler that adds another to this
    // request cannot disturb the loop.
    for (const Handler& handler : std::exchange(state->handlers, {})) {
        // Goes by the original answer: a success without its object would pass the handler's own
        // check.
        if (handler.isForObject && !hasObject) {
            continue;
        }
        try {
            handler.call(answer);
        } catch (const std::exception& error) {
            Log::Write(Log::Level::Exception, fmt::format("[Response]Dispatch Exception\naction : {}\nexception : {}",
                                                          state->action, error.what()));
        }
    }
    // Has to be worked out before the reset below, which clears `hasFaultHandler` along with the
    // body and the action.
    const bool isLeftToTheErrorHandler = isRefusedForLackOfObject && !state->hasFaultHandler;
    *state = {.uniqueKey = state->uniqueKey, .isAnswered = true};
    if (isLeftToTheErrorHandler) {
        NetConnection::OnError(std::string(NetConnection::kAnswerWithoutObject));
    }
}

}  // namespace asteron
