#include <algorithm>

#include "base/crypto.h"
#include "base/files.h"
#include "base/game_server_address.h"
#include "base/json.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/runs.h"
#include "engine/web/web_request.h"
#include "platform/login/game_platform.h"
#include "platform/platform_dialog.h"
#include "platform/store/store.h"

namespace asteron {
namespace {

constexpr float kNoticeTimeoutSeconds = 10;
/// How long the store waits before it tells the game server again of a payment whose answer was lost.
constexpr float kNoticeRetrySeconds = 5;
constexpr std::size_t kOrderIdBytes = 16;

const PlatformQuestion kFailed{.title = "결제 실패",
                               .message = "결제를 완료하지 못했습니다.\n잠시 후 다시 시도해 주세요."};

/// Each payment is an order of its own, which the game server holds once however often it is told of it.
std::string NewOrderId() {
    return "order-" + Crypto::ToHex(Crypto::RandomBytes(kOrderIdBytes));
}

/// The notice names the member and carries the token that its account on the game server is bound to, so that nobody
/// else can have goods held for it.
WebRequest SendNotice(const std::string& productId, const PlatformUser& member, const std::string& orderId) {
    return WebRequest::Send(
        {.url = GameServerAddress::Of(GameServerAddress::kStoreNoticePath),
         .form = EncodeForm(
             {{"pid", member.memberId}, {"token", member.token}, {"product_id", productId}, {"order_id", orderId}}),
         .timeoutSeconds = kNoticeTimeoutSeconds,
         .certificate = CertPublicKey::Pinned()});
}

/// Once a notice may have reached the game server, it may hold the order: the store tells it again, of the same order,
/// until it answers, and never calls that payment failed for want of an answer. A payment of which nothing reached
/// the server has failed.
Routine CoTellGameServer(std::string productId, PlatformUser member, std::function<void(bool)> onDone) {
    const std::string orderId = NewOrderId();
    bool mayBeHeld = false;
    while (true) {
        const WebRequest notice = SendNotice(productId, member, orderId);
        co_await Until([notice] { return notice.IsDone(); });
        mayBeHeld = mayBeHeld || notice.IsSent();
        if (notice.IsNetworkError() && mayBeHeld) {
            Log::Info("[store] no answer to the purchase of {} yet: {}", productId, notice.Error());
            co_await RealSeconds(kNoticeRetrySeconds);
            continue;
        }
        if (!notice.IsSucceed()) {
            Log::Warning("[store] the game server did not take the purchase of {}: {} {}", productId, notice.Error(),
                         notice.Body());
            ShowPlatformDialog(kFailed);
        }
        onDone(notice.IsSucceed());
        co_return;
    }
}

class LocalStore : public Store {
public:
    std::vector<Item> GetPurchaseItems() const override {
        const Json listed = Files::ReadJson(Paths::Content() / "store.json");
        std::vector<Item> items;
        for (const Json& item : listed.Items()) {
            items.push_back({item["id"].AsString(), item["price"].AsString()});
        }
        return items;
    }

    void Purchase(const std::string& productId, std::function<void(bool)> onDone) override {
        const auto items = GetPurchaseItems();
        const bool isListed = std::ranges::any_of(items, [&](const Item& item) { return item.productId == productId; });
        if (!isListed || !UserData::userInfo) {
            Log::Warning("[store] {} cannot be bought here", productId);
            return AnswerLater([onDone = std::move(onDone)] {
                ShowPlatformDialog(kFailed);
                onDone(false);
            });
        }
        StartPlatformRoutine(CoTellGameServer(productId, *UserData::userInfo, std::move(onDone)));
    }
};

}  // namespace

Store& Store::Instance() {
    static LocalStore store;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(store);
    return store;
}

}  // namespace asteron
