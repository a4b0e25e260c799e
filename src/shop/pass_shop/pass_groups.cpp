/*
 * Fills both halves of a pass page with pooled widgets. PassToggleGroup builds one toggle per
 * distinct pass id and selects the first; PassGroup draws one pass as header, offer, progress and
 * a strip of columns, then scrolls to where the player stands. Apply rebuilds the strip and fixes
 * the order of the hooks ShowHeader, ShowProgress and ShowExtras, which NormalPassGroup and
 * EventPassGroup fill in, while Refresh and RefreshUI redraw what is already there. Callbacks are
 * copied into toggles and columns as these are built, so the owner has to set them before Init or
 * Apply.
 */
#include "shop/pass_shop/pass_groups.h"

#include <algorithm>

#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/pages/product_look.h"
#include "shop/passes/pass_kinds.h"
#include "ui/item_icons.h"
#include "ui/node_extensions.h"
#include "ui/pools/optimize_pool.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

// Distance between the starts of neighbouring columns; it has to match the column prefab and its
// spacing, or the scroll stops between two columns.
constexpr float kColumnPitch = 330;
constexpr float kScrollSeconds = 0.3f;

/// The store has no text for a track that is priced in a currency of the game.
std::string PriceText(const ShopData& product) {
    if (product.cost_type != E::ItemType::currency) {
        return GamePotPurchaseManager::GetInAppItemPriceText(product.key);
    }
    return ItemName(product.cost_type, product.cost_value) + " " +
           CurrencyText(product.cost_value, product.cost_amount);
}

}  // namespace

DESCRIBE(PassToggleGroup) {
    FIELDS(goRoot, goPrefab);
}

void PassToggleGroup::Init(const Ref<Node>& goParent, const Passes& passes, Color labelColor) {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(goParent, goPrefab);
    }
    // The former toggles go back to the pool, and the list and the state manager are emptied with
    // them, so that neither refers to a toggle that is about to be reused.
    goPool->Remove(goRoot);
    passToggleInfo.clear();
    toggleMgr = {};
    for (const auto& pass : passes) {
        // The state manager is keyed by pass id, so a repeated id gets no second toggle: ids A, B,
        // A give two toggles.
        if (toggleMgr.Find(pass->passTID)) {
            continue;
        }
        const auto toggle = goPool->AddChild<PassToggleInfo>(goRoot);
        toggle->node->SetName(pass->passTID);
        // Has to be set before the Refresh below, which reads it to decide on the red dot.
        toggle->passInfo = pass;
        toggle->eToggleType = pass->passTID;
        toggle->onToggleInfoClick = onToggleInfoClick;
        toggle->SetActiveSelect(false);
        toggle->SetColorText(labelColor);
        toggle->SetTextToggle(pass->nameTextId.empty() ? "없음" : ToText(pass->nameTextId));
        toggle->SetActiveLine(pass != passes.back());
        toggle->Refresh();
        toggleMgr.Add(pass->passTID, toggle);
        passToggleInfo.push_back(toggle);
    }
    if (!passes.empty()) {
        toggleMgr.ChangeState(passes.front()->passTID, /*forced=*/true);
    }
}

void PassToggleGroup::Refresh() {
    for (const auto& toggle : passToggleInfo) {
        toggle->Refresh();
    }
}

DESCRIBE(PassGroup) {
    FIELDS(passTitleText, passProgressText, passDescText, overPassCostText, overPassEfficiencyText,
           overPassEfficiencySprite, goRoot, goPrefab, goBuyPassBtn, scroll);
}

// Runs again for each newly selected pass. A null pass leaves an empty strip, and a pass without
// steps stops at the warning, before anything is drawn for it.
void PassGroup::Apply(const Ref<Node>& goParent, std::shared_ptr<BasePass> pass) {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(goParent, goPrefab);
    }
    goPool->Remove(goRoot);
    passItemViewList.clear();
    curPass = std::move(pass);
    if (!curPass) {
        return;
    }
    if (curPass->realList.empty()) {
        const Row<ShopData> product = curPass->shopData();
        return Shop::Log::Warning("패스({0}) 아이템들이 존재하지 않습니다.. 데이터를 확인해주세요.",
                                  Shop::Log::Highlight(product ? product->key : ""));
    }
    ShowHeader();
    ShowOffer();
    RefreshUI();
    SetItems();
    ShowExtras();
    // Comes before the scroll because ScrollToColumn clamps against the strip's width, which
    // depends on the columns just added.
    ExtensionContainer::RefreshLayout(goRoot);
    scroll->SetNormalizedPosition(0);
    // GetCurIndex gives the first locked column, so one less is the last reached one. With columns
    // 0 to 4 reached it returns 5, and the strip scrolls to column 4 at 4 * 330 = 1320; with none
    // reached, max keeps the index at 0.
    ScrollToColumn(std::max(GetCurIndex() - 1, 0));
}

void PassGroup::ShowOffer() {
    const Row<ShopData> product = curPass->shopData();
    goBuyPassBtn->SetActive(product && !curPass->isPaid);
    overPassEfficiencySprite->SetActive(static_cast<bool>(product));
    if (product) {
        overPassCostText->SetText(PriceText(*product));
        overPassEfficiencyText->SetText("보석 효율\n" + product->iap_efficiency);
    }
}

void PassGroup::SetItems() {
    for (int index = 0; index < std::ssize(curPass->realList); ++index) {
        const auto column = goPool->AddChild<PassItemView>(goRoot);
        column->onRecvRewardAllClick = onRecvRewardAllClick;
        column->Apply(curPass, index);
        passItemViewList.push_back(column);
    }
}

// Redraws the existing columns in place, so the scroll position stays. The progress line is left
// to RefreshUI.
void PassGroup::Refresh() {
    if (!curPass) {
        return;
    }
    for (const auto& column : passItemViewList) {
        column->Refresh();
    }
    goBuyPassBtn->SetActive(!curPass->isPaid && curPass->shopData());
    ShowExtras();
}

void PassGroup::RefreshUI() {
    if (!curPass || curPass->realList.empty()) {
        return;
    }
    const PassEventRewardData& first = *curPass->realList.front();
    const BigInteger points = curPass->GetCurPassPoint(first);
    // Stored goals can be shifted against the shown ones, and the first step of each list gives
    // the shift. With stored goals from 1100 to 1300, shown goals from 100 to 300 and 1150 points,
    // offset is 1000, cur 150 and last 300.
    const BigInteger offset = first.goal_amount - curPass->viewList.front()->goal_amount;
    Progress progress{.cur = points - offset,
                      .last = curPass->lastItemData->goal_amount - offset,
                      .isByStage = first.goal_type == "STAGE_CLEAR"};
    // Compares in stored units, so the shift is taken off only afterwards. A goal equal to the
    // points counts as reached, and taking the first match relies on goals in ascending order.
    const auto next =
        std::ranges::find_if(curPass->realList, [&](const auto& step) { return step->goal_amount > points; });
    if (next != curPass->realList.end()) {
        progress.next = (*next)->goal_amount - offset;
    }
    ShowProgress(progress);
}

bool PassGroup::HasReachedColumn() const {
    return std::ranges::any_of(passItemViewList, [](const auto& column) { return !column->isLock(); });
}

// When no column is locked, the result is the number of columns, one past the last index.
int PassGroup::GetCurIndex() const {
    const auto locked = std::ranges::find_if(passItemViewList, [](const auto& column) { return column->isLock(); });
    return static_cast<int>(locked - passItemViewList.begin());
}

void PassGroup::ScrollToColumn(int index) {
    // Stops a scroll that is still running, so that two tweens do not move the strip at once.
    tweener.Kill();
    const float x = std::clamp(static_cast<float>(index) * kColumnPitch, 0.0f, goRoot->Size().x);
    tweener = Tween::AnchoredX(goRoot, -x, kScrollSeconds);
}

/// A daily, stage, level or new-user pass.
class NormalPassGroup : public PassGroup {
    COMPONENT(NormalPassGroup, PassGroup);

    // The reference cast throws std::bad_cast for another kind of pass, so this group must be
    // given NPassInfo passes only.
    const NPassInfo& Shown() const { return dynamic_cast<const NPassInfo&>(*curPass); }

    void ShowHeader() override {
        passTitleText->SetText(ToText(Shown().passInfoData->sub_desc_text_id));
        // Hidden first because the group is reused from pass to pass, and only the individual case
        // fills this text.
        passSubDescText->SetActive(false);
        if (curPass->periodType == "DAILY") {
            passDescText->SetText(ToText("desc_pass_daily"));
        } else if (Shown().isIndividual()) {
            const Row<ShopData> product = curPass->shopData();
            const std::string format = product ? ToText(product->sub_desc_text_id) : "";
            Shop::ShowText(passSubDescText, Format(format, Pass::Utility::GetRemainDays(Shown())));
            passDescText->SetText(ToText("desc_pass_individual"));
        } else {
            passDescText->SetText(ToText("desc_pass_normal"));
        }
    }

    void ShowProgress(const Progress& progress) override {
        // Past the last goal there is no next one, so the last goal is used and min caps the
        // points: with a last goal of 300, 350 points read as 300 / 300. A goal of 0 leaves the
        // line blank.
        const BigInteger next = progress.next.value_or(progress.last);
        if (next == 0) {
            passProgressText->SetText("");
        } else if (progress.isByStage) {
            passProgressText->SetText(
                Format("현재 최고 스테이지 {0}", CommonUtil::StageNumber(PlayerInfo()->playable_stage)));
        } else {
            passProgressText->SetText(Format("현재 {0} / {1} 진행", std::min(progress.cur, next), next));
        }
    }

    void ShowExtras() override { StartTimer(); }
    void StartTimer() { goResetBtn->SetActive(curPass->periodType != "PERIOD" && curPass->isRefresh); }

    Ref<Text> passSubDescText;
    Ref<Node> goResetBtn;
};

DESCRIBE(NormalPassGroup) {
    FIELDS(passSubDescText, goResetBtn);
}

/// The pass of a special event, with its points and its period.
class EventPassGroup : public PassGroup {
    COMPONENT(EventPassGroup, PassGroup);

    const SPassInfo& Shown() const { return dynamic_cast<const SPassInfo&>(*curPass); }

    void ShowHeader() override {
        passTitleText->SetText(ToText(Shown().passInfoData->sub_desc_text_id));
        passDescText->SetText(ToText(curPass->periodType == "DAILY" ? "desc_pass_daily" : "desc_pass_preiod"));
    }

    void ShowProgress(const Progress& progress) override {
        const bool isUnderWay = progress.next && !progress.isByStage;
        passProgressText->SetText(isUnderWay ? Format("현재 ( {0} / {1} ) 진행", progress.cur, *progress.next) : "");
        eventItemText->SetText(ToString(progress.cur, "N0"));
        // Points equal to the last goal still show this; with a last goal of 300 it disappears
        // from 301.
        goEventItemUI->SetActive(progress.cur <= progress.last);
    }

    void ShowExtras() override { RewardUI(); }

    void RewardUI() {
        for (const Ref<Image>& image : {smallEventItemImg, largeEventItemImg}) {
            image->SetSprite(Shown().iconSprite_Large);
            // Follows SetSprite because the native size is that of the sprite now set.
            image->SetNativeSize();
        }
        rewardText->SetText(ToText(Shown().passInfoData->reward_desc_text_id));
        preiodText->SetText(Shown().startTime().ToString("yyyy. M. d") + " ~ " +
                            Shown().endTime().ToString("yyyy. M. d HH") + "시까지");
    }

    Ref<Node> goEventItemUI;
    Ref<Text> eventItemText;
    Ref<Text> rewardText;
    Ref<Text> preiodText;
    Ref<Image> smallEventItemImg;
    Ref<Image> largeEventItemImg;
};

DESCRIBE(EventPassGroup) {
    FIELDS(goEventItemUI, eventItemText, rewardText, preiodText, smallEventItemImg, largeEventItemImg);
}

}  // namespace asteron
