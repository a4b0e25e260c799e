/*
 * Shows the weekly rewards twice over: as a table of all tiers and as the player's own result.
 * Both use DealRankWeeklyRewardItemUI, whose two Apply overloads turn a tier or a paid drop into a
 * place and a reward. An empty range text passed to ShowPlace means that the place stands alone.
 */
#include "modes/deal_rank/deal_rank_weekly.h"

#include "base/format.h"
#include "base/log.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "ui/contents_color.h"
#include "ui/item_icons.h"
#include "ui/pools/optimize_pool.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// The answer names no tier, so it is recognised by the amount that it pays. Without one the place stands alone, a
/// place beyond the ranks as its percentile with two decimals, as everywhere else: its rank with a percent sign would
/// read as a share.
std::string RangeThatPays(const BigInteger& amount, int rank, float rankPer) {
    const bool isPercent = DealRank::IsShownAsPercent(rank);
    const auto tier = FindRowIf<DealRankWeeklyRewardData>(
        [&](const DealRankWeeklyRewardData& row) { return row.reward_amount == amount; });
    if (!tier) {
        Log::Error("리워드 데이터 없음. 확인필요");
        return isPercent ? Format("{0:N2}%", rankPer) : Format("{0}위", rank);
    }
    // If the tier that pays the amount runs from 4 to 10, rank 7 reads "4위-10위". For a rank shown
    // as a percentile the same two bounds are read as percents.
    return Format(isPercent ? "{0}%-{1}%" : "{0}위-{1}위", tier->rank_lower, tier->rank_upper);
}

}  // namespace

DESCRIBE(DealRankWeeklyRewardItemUI) {
    FIELDS(rewardAmountText, rewardIconImage);
}

void DealRankWeeklyRewardItemUI::Apply(const DealRankWeeklyRewardData& tier) {
    if (tier.rank_type == "rank") {
        // The lower bound decides, so a tier that starts at a medal place shows that place alone.
        const bool hasMedal = tier.rank_lower >= 1 && tier.rank_lower <= kLastMedal;
        ShowPlace(tier.rank_lower, hasMedal ? "" : Format("{0}위-{1}위", tier.rank_lower, tier.rank_upper));
    } else if (tier.rank_type == "per") {
        // Only the upper bound is named: a tier from 10 to 20 reads "상위 20%".
        rankText->SetText(Format("상위 {0}%", tier.rank_upper));
        rankText->SetColor(ContentsColor::DEALRANK_TOP_3);
    }
    ShowReward(tier.reward_value, tier.reward_amount);
}

void DealRankWeeklyRewardItemUI::Apply(int rank, float rankPer, const S::DropStruct& dropItem) {
    const bool hasMedal = rank >= 1 && rank <= kLastMedal;
    // The tier is looked up only for a place without a medal, so a medal place never logs a
    // missing one.
    ShowPlace(rank, hasMedal ? "" : RangeThatPays(dropItem.reward_amount, rank, rankPer));
    ShowReward(dropItem.reward_value, dropItem.reward_amount);
}

// A place with a medal stands alone, and so has no range.
void DealRankWeeklyRewardItemUI::ShowPlace(int place, const std::string& rangeText) {
    ShowMedal(place);
    // Text and colour hang on the same test: place 2 with no range reads "2위" in the top colour,
    // while a range is shown as given in the other.
    rankText->SetText(rangeText.empty() ? Format("{0}위", place) : rangeText);
    rankText->SetColor(rangeText.empty() ? ContentsColor::DEALRANK_TOP_1 : ContentsColor::DEALRANK_TOP_50);
}

void DealRankWeeklyRewardItemUI::ShowReward(const std::string& currency, const BigInteger& amount) {
    rewardIconImage->SetSprite(CurrencyIcon(currency));
    rewardAmountText->SetText(ToString(amount, "N0"));
}

DESCRIBE(DealRankWeeklyPopup) {
    FIELDS(scroll, goRoot, rowPrefab);
}

Ref<DealRankWeeklyPopup> DealRankWeeklyPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<DealRankWeeklyPopup>();
    popup->Refresh();
    return popup;
}

void DealRankWeeklyPopup::Refresh() {
    // The pool is made on the first call and kept, so later calls can reuse it.
    if (!pool) {
        pool = OptimizePool::MakeOptimizePool(node, rowPrefab);
    }
    // The old rows are removed before new ones are added, or a second call would list each tier
    // twice.
    pool->Remove(goRoot);
    for (const Row<DealRankWeeklyRewardData>& tier : AllRows<DealRankWeeklyRewardData>()) {
        pool->AddChild<DealRankWeeklyRewardItemUI>(goRoot)->Apply(*tier);
    }
    scroll->ScrollToStart();
}

DESCRIBE(DealRankWeeklyMyRankPopup) {
    FIELDS(myRankText);
    OPTIONAL_FIELDS(rewardItemUI);
}

Ref<DealRankWeeklyMyRankPopup> DealRankWeeklyMyRankPopup::Open(int rank, float rankPer, const S::DropStruct& dropItem) {
    const auto popup = PopupContainer::CreatePopup<DealRankWeeklyMyRankPopup>();
    popup->Refresh(rank, rankPer, dropItem);
    return popup;
}

void DealRankWeeklyMyRankPopup::Refresh(int rank, float rankPer, const S::DropStruct& dropItem) {
    // The percentile is printed as it comes, without scaling: rank 1234 with 12.5 reads "내 순위:
    // 1234위 (12.50%)". For a rank not shown as a percentile the format has no place for it, and it
    // is ignored.
    myRankText->SetText(
        Format(DealRank::IsShownAsPercent(rank) ? "내 순위: {0}위 ({1:N2}%)" : "내 순위: {0}위", rank, rankPer));
    // The reward row is an optional field, so a layout may leave it out and show the rank alone.
    if (rewardItemUI) {
        rewardItemUI->Apply(rank, rankPer, dropItem);
    }
}

}  // namespace asteron
