/*
 * Lists the potion products by priority, gives each a button and buys the one that is clicked.
 * Init builds the rows once, and OnRefresh redraws the buttons now and at each change of the
 * wallet. A click goes to CoBuy, directly or by way of an ad, and the server's reply is applied by
 * ApplyPurchase, which hands out the potions, settles the price and revives the team.
 */
#include "battle/potions/ingame_potion_shop_popup.h"

#include <algorithm>

#include "app/ads/ads_manager.h"
#include "app/game/game_manager.h"
#include "battle/team/character_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/shop.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/ui_util.h"
#include "ui/widgets/currency_button_ui_info.h"

namespace asteron {
namespace {

constexpr Vector3 kButtonPosition{250, -13, 0};
/// With more potions than this the first product is not offered.
constexpr int kLowStock = 10;
constexpr float kUnavailableAlpha = 0.4f;

void ApplyPurchase(const Response& response, const ShopData& product) {
    // A reply without the flag counts as a success; only an explicit false stops here, before
    // anything is granted or paid.
    if (!response.Payload()["success_purchase"].AsBool(true)) {
        return SimpleNoti::Show("구매 실패");
    }
    CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(response.Payload()["item_list"]));
    Shop::Utility::SettlePrice(product);
    // Written after the local settling, so the server's balance has the last word. A reply without
    // one keeps the present amount.
    PlayerInfo()->dia = response.json["player_account_info"]["dia"].AsInt(PlayerInfo()->dia);
    if (CharacterManager::instance) {
        CharacterManager::instance->Revive();
    }
    GameManager::RefreshWealth();
    Shop::Utility::CountPurchase(product.key);
    MainQuestManager::Check("BUY_PRODUCT");
    SimpleNoti::Show(ToText(product.sub_desc_text_id));
}

}  // namespace

DESCRIBE(IngamePotionShopPopup) {
    FIELDS(popupTitleText, popupRewardParentTr, popupRewardInfoPrefab, goADButtonPrefab, goButtonPrefab);
}

IngamePotionShopPopup& IngamePotionShopPopup::SetPopupTitleText(const std::string& title) {
    popupTitleText->SetText(title);
    return *this;
}

void IngamePotionShopPopup::Init() {
    OnEnter();
    potionGoodsList =
        RowsWhere<ShopData>([](const ShopData& row) { return row.popup_type == "POTION_POPUP" && row.display; });
    // Lower priority numbers come first, and equal ones keep the order of the table. The order
    // matters beyond looks: the stock limit falls on whichever product ends up first.
    std::ranges::stable_sort(potionGoodsList, {}, [](const auto& row) { return row->priority; });
    for (const auto& product : potionGoodsList) {
        AddRow(*product);
    }
    // Needs the rows built above, since it reaches each button by its product's index.
    OnRefresh();
    if (GameManager::instance) {
        Listen(GameManager::instance->wealthChanged, &IngamePotionShopPopup::OnRefresh);
    }
}

void IngamePotionShopPopup::AddRow(const ShopData& product) {
    const auto row = popupRewardInfoPrefab.Instantiate<PopupRewardInfo>(popupRewardParentTr);
    row->node->SetName(product.key);
    row->SetTitleText(ToText(product.name_text_id))
        .SetActiveNormalRewardParent(true)
        .SetActiveChipRewardParent(false)
        .SetRewardIconImageByOriginSize(CommonUtil::GetSprite("heal_potion", E::AtlasType::RenewUI))
        .SetRewardCountText(Format("x{0}", product.reward_amount));
    popupRewardInfoList.push_back(row);

    const bool isForAd = product.cost_type == E::ItemType::free;
    const auto button = (isForAd ? goADButtonPrefab : goButtonPrefab).Instantiate<CurrencyButtonUIInfo>(row->node);
    button->node->SetLocalPosition(kButtonPosition);
    // DrawStockLimit fades the button through this group and skips the fade where there is none,
    // so one is added if the prefab lacks it.
    if (isForAd && !button->GetComponent<CanvasGroup>()) {
        button->node->AddComponent<CanvasGroup>();
    }
    currencyButtonUIInfoList.push_back(button);
}

void IngamePotionShopPopup::OnRefresh() {
    for (size_t i = 0; i < potionGoodsList.size(); ++i) {
        DrawButton(*currencyButtonUIInfoList[i], *potionGoodsList[i]);
    }
    // The stock limit takes the front of the lists, which must not be done on empty ones.
    if (!potionGoodsList.empty()) {
        DrawStockLimit();
    }
}

void IngamePotionShopPopup::DrawButton(CurrencyButtonUIInfo& button, const ShopData& product) {
    // Captures the key by value, as the action outlives this call; WhileAlive ties it to the
    // popup, whose routine it starts.
    const Action buy = WhileAlive([this, key = product.key] { StartRoutine(CoBuy(key)); });
    if (product.cost_type == E::ItemType::free) {
        // The purchase is handed to the ad call instead of being started by the click. No price or
        // colour is set for a free product.
        button.SetOnClick([buy] { AdsManager::instance->WatchAd(buy); });
        return;
    }
    // Checked anew at each refresh. Too little currency swaps the click action for a notice, so
    // the button still responds.
    const bool isAffordable = NetDataUtil::HaveCheck(product.cost_type, product.cost_value, product.cost_amount);
    const Action refuse = [] { SimpleNoti::ShowText("noti_need_more_goods"); };
    button.SetColorBg(isAffordable ? BgColorType::Green : BgColorType::BlueGray)
        .SetPrice(CurrencyIcon(product.cost_value), CurrencyText(product.cost_value, product.cost_amount), isAffordable)
        .SetOnClick(isAffordable ? buy : refuse);
}

void IngamePotionShopPopup::DrawStockLimit() {
    // The limit is inclusive: with 10 potions the first product is on offer, with 11 it is dimmed
    // to 0.4, cannot be pressed and shows the text that states the limit.
    const bool isAvailable = PlayerInfo()->potion_heal <= kLowStock;
    popupRewardInfoList.front()->SetTextDesc("10개 이하 활성화").SetActiveDesc(!isAvailable);
    const Ref<Node> button = currencyButtonUIInfoList.front()->node;
    if (const auto group = button->GetComponent<CanvasGroup>()) {
        group->alpha = isAvailable ? 1 : kUnavailableAlpha;
    }
    UIUtil::SetButtonInteractable(button->GetComponent<Button>(), isAvailable);
}

Routine IngamePotionShopPopup::CoBuy(std::string potionGoodsId) {
    // Play events are flushed before the purchase request is made. The product's row is then
    // looked up by id and held by the reply's handler, which needs nothing from the popup.
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("buy_shop_product")
        .SetParams({{"item_id", potionGoodsId}})
        .SetOnObject([product = GetRow<ShopData>(potionGoodsId)](const Response& response) {
            ApplyPurchase(response, *product);
        })
        .SetOnSucceed(WhileAlive(&IngamePotionShopPopup::Close))
        .CoCall();
}

}  // namespace asteron
