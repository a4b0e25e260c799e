/*
 * Shows one of two passes at a time: its progress, price and a horizontal strip of reward rows. A
 * tab click runs Apply, which sets curPass and then rebuilds everything that depends on it. A
 * change of wealth takes the lighter path through RefreshUI, which updates the existing rows
 * without rebuilding or moving the strip. Claims and purchases are handed to the popup through
 * handler. The helpers that fill the page read curPass without a check, so their callers have to
 * make sure that it is set.
 */
#include "story_pvp/collect_event/pass_tab_view.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/shop.h"
#include "engine/canvas/arrangement.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/pass_shop/pass_item_view.h"
#include "shop/passes/pass_kinds.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

using CollectEvent::DataManager;

// MoveStrip shifts the strip by this much per row, so it has to match the width and spacing of the
// rows in the layout.
constexpr float kRowPitch = 330;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

DESCRIBE(CollectEventPassTabView) {
    FIELDS(tabGroupUI, label_EventDesc, scroll, goRoot, goPrefab, goBuyPassBtn, passProgressText, overPassCostText,
           overPassCostIcon, overPassEfficiencyText);
    HANDLERS(OnItemBuyByMoneyClick);
}

// Static, so the tab group can ask about either pass, not just the open one. A pass without data
// has no dot.
bool CollectEventPassTabView::OnNoti(int passType) {
    const auto pass = DataManager::GetPassInfo(passType);
    return pass && pass->WantsAttention();
}

// Goals are stored as running totals, while the player sees them shifted to the scale of viewList.
// With goals 1100, 1200 and 1300 in realList and 100 as the first goal in viewList, the shift is
// 1000: 1150 points show as 150 / 200, and 1500 points show as 300 / 300.
std::string CollectEventPassTabView::ProgressText(const CPassInfo& pass, const BigInteger& points) {
    if (pass.realList.empty() || pass.viewList.empty()) {
        return {};
    }
    // The first goal strictly above the points; a goal that is met exactly already counts as done,
    // and the next one becomes the target. Past the last goal the last one stays the target.
    const auto next = std::ranges::find_if(pass.realList, [&](const auto& step) { return step->goal_amount > points; });
    const BigInteger target = (next != pass.realList.end() ? *next : pass.realList.back())->goal_amount;
    if (target == 0) {
        return {};
    }
    const BigInteger shift = pass.realList.front()->goal_amount - pass.viewList.front()->goal_amount;
    // Points are capped at the target, so a finished pass does not show more than its goal.
    return Format("현재 {0} / {1} 진행", ExtensionContainer::ToShortString(std::min(points, target) - shift),
                  ExtensionContainer::ToShortString(target - shift));
}

void CollectEventPassTabView::OnEnable() {
    ListenWhileEnabled(Ui::Events().wealthChanged, &CollectEventPassTabView::RefreshUI);
}

void CollectEventPassTabView::Init() {
    SetStatic(CollectEventPopup::TabType::Pass, &CollectEventInfoData::event_name_long_text);
    tabGroupUI->onNoti = OnNoti;
    tabGroupUI->onTabClick = [this](int passType) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        Apply(passType);
    };
    tabGroupUI->SetTabUIInfo(0, CPassInfo::kShared, "협동 이벤트 패스");
    tabGroupUI->SetTabUIInfo(1, CPassInfo::kSolo, "이벤트 패스");
    tabGroupUI->ChangeState(CPassInfo::kShared);
    Apply(CPassInfo::kShared);
}

// Order matters here: the rows must exist before GetCurIndex counts them, and the layout must be
// rebuilt before MoveStrip reads the width of goRoot. A pass without data leaves curPass null,
// which the click handlers and RefreshUI check for.
void CollectEventPassTabView::Apply(int passType) {
    curPass = DataManager::GetPassInfo(passType);
    if (!curPass) {
        return;
    }
    RefreshPassInfo();
    RefreshShopInfo();
    SetItems();
    label_EventDesc->SetText(
        ToText(passType == CPassInfo::kSolo ? "text_event_single_pass_desc" : "text_event_multi_pass_desc"));
    Arrangement::Rebuild(node);
    scroll->ScrollToStart();
    // One row back from the first locked one, so that the last reached row stands at the left.
    // With four rows reached the index is 3; with none reached, -1 is raised to 0.
    MoveStrip(std::max(GetCurIndex() - 1, 0));
}

void CollectEventPassTabView::RefreshPassInfo() {
    const bool isShared = curPass->eventPassType == CPassInfo::kShared;
    passProgressText->SetText(ProgressText(*curPass, DataManager::GetPassPoint(isShared ? "TOGETHER" : "SOLO")));
    goBuyPassBtn->SetActive(!curPass->isPaid);
}

// The popup sells a pass only for a currency, for which the store has no price.
void CollectEventPassTabView::RefreshShopInfo() {
    const Row<ShopData> product = curPass->shopData();
    if (!product) {
        return;
    }
    const bool isForCurrency = product->cost_type == E::ItemType::currency;
    // A price in money comes as finished text, so the icon is hidden rather than left over from
    // the other pass.
    overPassCostIcon->SetActive(isForCurrency);
    if (isForCurrency) {
        overPassCostIcon->SetSprite(CurrencyIcon(product->cost_value));
        overPassCostText->SetText(CurrencyText(product->cost_value, product->cost_amount));
    } else {
        overPassCostText->SetText(GamePotPurchaseManager::GetInAppItemPriceText(product->key));
    }
    overPassEfficiencyText->SetText("보석 효율\n" + product->iap_efficiency);
}

void CollectEventPassTabView::SetItems() {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab);
    }
    goPool->Remove(goRoot);
    // The list must hold only the rows of the current pass, since GetCurIndex, IsLock and Refresh
    // all go by it.
    passItemViewList.clear();
    for (int index = 0; index < std::ssize(curPass->realList); ++index) {
        if (const auto row = goPool->AddChild<PassItemView>(goRoot)) {
            // Each row gets the same callback, so a click on any of them claims for the whole
            // pass.
            row->onRecvRewardAllClick = WhileAlive(&CollectEventPassTabView::OnRecvRewardAllClick);
            row->Apply(curPass, index);
            passItemViewList.push_back(row);
        }
    }
}

int CollectEventPassTabView::GetCurIndex() const {
    const auto firstLocked = std::ranges::find_if(passItemViewList, [](const auto& row) { return row->isLock(); });
    // When no row is locked, the search ends at the end of the list and the result is the number
    // of rows.
    return static_cast<int>(firstLocked - passItemViewList.begin());
}

bool CollectEventPassTabView::IsLock() const {
    // Also true for an empty list, so a pass without rows has nothing to claim.
    return std::ranges::all_of(passItemViewList, [](const auto& row) { return row->isLock(); });
}

void CollectEventPassTabView::MoveStrip(int index) {
    // A move still under way would go on pulling the strip to its old place.
    tweener.Kill();
    // The reached row goes to the left edge, as far as the scroll view, which keeps the strip within its ends, lets it.
    const float x = std::clamp(static_cast<float>(index) * kRowPitch, 0.0f, goRoot->Size().x);
    // The strip moves left to reveal later rows, hence the minus: index 3 gives 3 * 330 = 990 and
    // a target of -990, if the strip is at least that wide.
    tweener = Tween::AnchoredX(goRoot, -x, kMoveSeconds);
}

void CollectEventPassTabView::Refresh() {
    for (const Ref<PassItemView>& row : passItemViewList) {
        row->Refresh();
    }
}

void CollectEventPassTabView::RefreshUI() {
    // Both passes are brought up to date before anything is drawn, because the tab dots show the
    // state of the hidden pass as well.
    for (const int passType : {CPassInfo::kShared, CPassInfo::kSolo}) {
        if (const auto pass = DataManager::GetPassInfo(passType)) {
            pass->Refresh();
        }
    }
    if (curPass) {
        RefreshPassInfo();
    }
    Refresh();
    tabGroupUI->Refresh();
    if (handler) {
        handler->RefreshUI();
    }
}

void CollectEventPassTabView::OnRecvRewardAllClick() {
    if (!curPass) {
        return;
    }
    IsLock() ? SimpleNoti::Show("받을 보상이 없습니다..") : handler->OnPassReward(curPass);
}

void CollectEventPassTabView::OnItemBuyByMoneyClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // A paid pass, or one without a product, yields null, and the click then has no effect beyond
    // its sound.
    if (const Row<ShopData> product = curPass && !curPass->isPaid ? curPass->shopData() : nullptr) {
        handler->OnBuy(product->key);
    }
}

}  // namespace asteron
