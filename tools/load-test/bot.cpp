/*
 * Drives one simulated player as a routine. Init stores the settings and starts CoStart, which
 * waits a random moment and then hands over to the derived bot's CoPlay. That one builds its
 * requests with Body and sends them through CoExchange, which leaves its result in `answer` for
 * the caller to check before using it. When CoPlay returns, the routine is over and the bot no
 * longer counts as playing.
 */
#include "tools/load-test/bot.h"

#include <stdexcept>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "core/protocol/transport_cipher.h"
#include "engine/web/web_request.h"
#include "net/batch_codec.h"
#include "net/net_connection.h"
#include "tools/load-test/bot_test_manager.h"

namespace asteron {
namespace {

/// The bots start at random moments, so that they do not all call at once.
constexpr float kMaxStartDelaySeconds = 3;
constexpr float kTimeoutSeconds = 20;
constexpr std::string_view kRepeatedProduct = "GACHA_EQUIP_3";

}  // namespace

void BaseBot::Init(int newIndex, std::string newAction, float newTerm) {
    index = newIndex;
    action = std::move(newAction);
    term = newTerm;
    routine = StartRoutine(CoStart());
}

Routine BaseBot::CoStart() {
    co_await Seconds(Random::Range(0.0f, kMaxStartDelaySeconds));
    co_await CoPlay();
}

std::string BaseBot::Stamp() const {
    // The index keeps two bots apart even when they ask at the same tick.
    return Format("{0}@{1}", index, Clock::Now().UtcTicks());
}

Json BaseBot::Body(std::string_view api, Json prms) const {
    Json body = Json::Object({{"client_key", Stamp()}, {"api", api}});
    if (!prms.IsNull()) {
        body.Set("prms", std::move(prms));
    }
    return body;
}

Routine BaseBot::CoExchange(Json bodies) {
    const WebRequest request = WebRequest::Send({
        .url = NetConnection::Endpoint(),
        .form =
            EncodeBatch({.bodies = std::move(bodies), .playerId = Format("bot_{0}", index), .batchNumber = Stamp()}),
        .timeoutSeconds = kTimeoutSeconds,
        .certificate = BotTestManager::instance->certPubKey,
    });
    co_await Until([request] { return request.IsDone(); });

    // Cleared before the error check, so that a network error leaves none here and not the text of
    // an earlier exchange.
    answer.reset();
    if (request.IsNetworkError()) {
        Log::Error("{}", Format("SERVER_ERROR:{0}, RESPONSE_CODE:{1}, IS_HTTP_ERR:{2}, IS_NETWORK_ERR:{3}",
                                request.Error(), request.Status(), request.IsHttpError(), request.IsNetworkError()));
        co_return;
    }
    // An empty body becomes an empty string and skips decryption, so none after this line can only
    // mean that decryption failed.
    answer = request.Body().empty() ? std::string() : TransportCipher::ForResponses().DecryptData(request.Body());
    if (!answer) {
        throw std::runtime_error(Format("bot_{0} cannot decrypt an answer of status {1}", index, request.Status()));
    }
}

Routine Bot::CoPlay() {
    for (;;) {
        co_await Seconds(term);
        co_await CoExchange(Json::Array({Body(action, Json::Object({{"item_id", kRepeatedProduct}}))}));
        if (!answer || answer->empty()) {
            co_return;
        }
        Log::Info("response : {}", *answer);
    }
}

}  // namespace asteron
