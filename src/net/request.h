#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/routine.h"
#include "net/response.h"

namespace asteron {

/// One action for the game server, made by `NetConnection::NewRequest`. Copies are the same request. The potion shop's
/// purchase (`IngamePotionShopPopup::CoBuy`) is one:
///
///     co_await NetConnection::NewRequest("buy_shop_product")
///         .SetParams({{"item_id", potionGoodsId}})
///         .SetOnObject([product = GetRow<ShopData>(potionGoodsId)](const Response& response) {
///             ApplyPurchase(response, *product);  // holds even when the popup has closed
///         })
///         .SetOnSucceed(WhileAlive(&IngamePotionShopPopup::Close))  // takes a `const Response&`, or nothing
///         .CoCall();
///
/// Handlers run in the order they were added, after the store has taken the answer's rows; one that throws is logged
/// and the rest still run. None runs when the batch is dropped: see `NetConnection::OnError`.
class Request {
public:
    /// Adds one property to the body; throws for a key that is already there.
    Request& AddParam(std::string_view key, Json value);
    Request& AddParamWhen(bool condition, std::string_view key, Json value);
    /// Short for `AddParam("prms", Json::Object({...}))`.
    Request& SetParams(std::initializer_list<Json::Member> members);

    /// An empty handler adds nothing.
    Request& SetOnResponse(ResponseDelegate handler);
    Request& SetOnSucceed(ResponseDelegate handler);
    /// For a handler that applies the answer: it runs only for a success that carries its object
    /// (`Response::HasObject`, with the keys of `RequireKeys`), so that an answer without it counts, records and opens
    /// nothing. Handlers that only redraw what is shown go to `SetOnSucceed`.
    Request& SetOnObject(ResponseDelegate handler);
    /// For a handler that acts on every success, with its object or without, because its screen's rule says so (a
    /// guild's form closes and toasts, the arena's ranking shows empty lists). It runs as `SetOnSucceed` does; the
    /// name is there so that one search finds every such handler, and docs/network.md lists them.
    Request& SetOnSucceedEvenBare(ResponseDelegate handler);
    Request& SetOnFault(ResponseDelegate handler);
    /// For an answer that the game cannot go on without, such as the stage clear's: one that succeeds without its
    /// object is met as a refusal with the code `NetConnection::kAnswerWithoutObject`. The fault handlers run in place
    /// of the others; a request that has none hands the code to `NetConnection::OnError`, which tells the player and
    /// restarts the game.
    Request& RequireObject();
    /// Names what the answer's object cannot be without, such as the account that a stage clear moves on: an answer
    /// whose object lacks one of these keys, or holds something other than an object under it, counts as one without
    /// its object, for `SetOnObject` and `RequireObject` alike.
    Request& RequireKeys(std::initializer_list<std::string_view> keys);

    /// Queues it, with the loading indicator until it is answered. While a restart is pending it is silently dropped.
    void Call(bool useShotLoading = true);
    /// Queues it at once; `co_await` the result to go on after its handlers. The wait never ends for a dropped request.
    Wait CoCall(bool useShotLoading = true);

    /// Empty once it has been answered.
    const std::string& Action() const;
    const std::string& UniqueKey() const;
    /// The body as it is sent; null once it has been answered.
    const Json& Param() const;
    bool IsAnswered() const;

    bool operator==(const Request&) const = default;

private:
    friend class NetConnection;
    struct State;

    explicit Request(std::string_view action);

    /// Gives back the loading indicator, runs the handlers and spends the request.
    void InvokeOnResponse(const Response& response) const;

    std::shared_ptr<State> state;
};

}  // namespace asteron
