/*
 * Runs a page of the pass shop, from loading its passes to claiming and buying. Enter gets the
 * list from the virtual LoadPasses and, unless it is empty, Init wires the callbacks and draws the
 * first pass. The toggle group's current id is the only record of the selection, and SelectedPass
 * looks the pass up by it. Claims are written to the shared pass objects, from which the widgets
 * redraw. The two subclasses differ in their source of passes, their label colour and their checks
 * before a purchase.
 */
#include "shop/pass_shop/pass_tabs.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "core/schema/rows/shop.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/pass_shop/shop_pass_popup.h"
#include "shop/passes/pass_manager.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

void ApplyClaim(const Response& response, BasePass& pass, const Ref<ShopPassPopup>& host) {
    const Json& record = response.Payload()["player_event_info"];
    // A null record leaves the pass as it was and shows no notice.
    if (record.IsNull()) {
        return;
    }
    const bool wasReset = pass.ApplyClaim(record);
    SimpleNoti::Show(pass.ClaimText(wasReset));
    if (host && !wasReset) {
        host->isRefreshNoti = true;
    }
}

}  // namespace

DESCRIBE(PassTabView) {
    FIELDS(toggleGroup, passGroup);
    HANDLERS(OnRecvRewardAllClick, OnItemBuyByMoneyClick);
}

void PassTabView::SetHandler(Ref<Component> host) {
    shopPassPopup = host.As<ShopPassPopup>();
}

void PassTabView::Enter() {
    passInfoList = LoadPasses();
    SetActive(!passInfoList.empty());
    if (!passInfoList.empty()) {
        Init();
    }
}

void PassTabView::Exit() {
    SetActive(false);
    // Dropped so that a change of wealth no longer redraws the hidden page.
    wealthSubscription = {};
}

void PassTabView::Init() {
    toggleGroup->onToggleInfoClick = WhileAlive(&PassTabView::OnToggleInfoClick);
    toggleGroup->Init(node, passInfoList, ToggleColor());
    // Both callbacks are set before the call that copies them into the widgets. The toggles come
    // first because their Init makes the selection that SelectedPass reads.
    passGroup->onRecvRewardAllClick = WhileAlive(&PassTabView::OnRecvRewardAllClick);
    passGroup->Apply(node, SelectedPass());
    if (GameManager::instance) {
        wealthSubscription = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&PassTabView::RefreshUI));
    }
}

std::shared_ptr<BasePass> PassTabView::SelectedPass() const {
    const auto pass = std::ranges::find(passInfoList, toggleGroup->currentState(), &BasePass::passTID);
    return pass != passInfoList.end() ? *pass : nullptr;
}

void PassTabView::RefreshUI() {
    for (const auto& pass : passInfoList) {
        // The passes update themselves first, since both redraws below read from them.
        pass->Refresh();
    }
    passGroup->RefreshUI();
    passGroup->Refresh();
}

void PassTabView::OnToggleInfoClick(std::string toggleType) {
    // A tap on the selected pass is ignored, as Apply would rebuild the strip and scroll it again.
    if (toggleType != toggleGroup->currentState()) {
        toggleGroup->ChangeState(toggleType);
        passGroup->Apply(node, SelectedPass());
    }
}

void PassTabView::OnRecvRewardAllClick() {
    if (!passGroup->HasReachedColumn()) {
        return SimpleNoti::Show("받을 보상이 없습니다..");
    }
    StartRoutine(CoRecvRewardAllClick(SelectedPass()));
}

// The pass is taken by value, so the coroutine keeps it alive across its awaits even if the
// selection changes meanwhile.
Routine PassTabView::CoRecvRewardAllClick(std::shared_ptr<BasePass> pass) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("recieve_pass_reward_all")
        .SetParams({{"event_id", pass->passTID}, {"pass_type", pass->passType}})
        .SetOnObject([pass, host = shopPassPopup](const Response& response) { ApplyClaim(response, *pass, host); })
        .SetOnSucceed(WhileAlive(&PassTabView::ShowClaim))
        .CoCall();
}

void PassTabView::ShowClaim() {
    Refresh();
    toggleGroup->Refresh();
    GameManager::RefreshWealth();
}

void PassTabView::OnItemBuyByMoneyClick() {
    if (const auto pass = SelectedPass()) {
        BuyPaidTrack(pass);
    }
}

void PassTabView::BuyPaidTrack(const std::shared_ptr<BasePass>& pass) {
    if (const Row<ShopData> product = pass->shopData(); product && onBuy) {
        onBuy(product->key);
    }
}

DESCRIBE(ShopPassTabView) {}

Passes ShopPassTabView::LoadPasses() const {
    // The popup's current page decides which passes are loaded, so without a popup the list is
    // empty and the page stays hidden.
    if (!shopPassPopup) {
        return {};
    }
    const auto passes = PassManager::Instance().GetNormalPassInfos(shopPassPopup->currentPage());
    return {passes.begin(), passes.end()};
}

Color ShopPassTabView::ToggleColor() const {
    return ContentsColor::PASS_BLUE;
}

void ShopPassTabView::BuyPaidTrack(const std::shared_ptr<BasePass>& pass) {
    if (pass->isPaid) {
        return Log::Error("이미 구매한 상품 입니다.");
    }
    PassTabView::BuyPaidTrack(pass);
}

DESCRIBE(ShopEventTabView) {}

Passes ShopEventTabView::LoadPasses() const {
    const auto& passes = PassManager::Instance().sPassInfoList;
    return {passes.begin(), passes.end()};
}

Color ShopEventTabView::ToggleColor() const {
    return ContentsColor::GRAY;
}

void ShopEventTabView::BuyPaidTrack(const std::shared_ptr<BasePass>& pass) {
    if (!pass->isPaid) {
        StartRoutine(CoItemBuyByMoneyClick(pass));
    }
}

Routine ShopEventTabView::CoItemBuyByMoneyClick(std::shared_ptr<BasePass> pass) {
    const auto buyIfRunning = [this, pass](const Response& response) {
        auto& special = dynamic_cast<SPassInfo&>(*pass);
        special.CheckExpiry(response.Payload()["server_time"].AsDateTime());
        if (special.isEndExpire || special.isOverExpire) {
            return SimpleNoti::Show("이벤트 기간이 지난 상품입니다.");
        }
        // The qualified call skips this class's override, which would ask for the server's time
        // again and never reach the purchase.
        PassTabView::BuyPaidTrack(pass);
    };
    co_await NetConnection::NewRequest("get_server_time").SetOnObject(WhileAlive(buyIfRunning)).CoCall();
}

}  // namespace asteron
