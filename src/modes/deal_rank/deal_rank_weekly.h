#pragma once

#include "core/schema/records/items.h"
#include "modes/deal_rank/deal_rank_board.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Image;
struct DealRankWeeklyRewardData;

/// A range of places with its weekly reward.
class DealRankWeeklyRewardItemUI : public DealRankPlaceView {
    COMPONENT(DealRankWeeklyRewardItemUI, DealRankPlaceView);

public:
    void Apply(const DealRankWeeklyRewardData& tier);
    /// The player's own result.
    void Apply(int rank, float rankPer, const S::DropStruct& dropItem);

private:
    void ShowPlace(int place, const std::string& rangeText);
    void ShowReward(const std::string& currency, const BigInteger& amount);

    Ref<Text> rewardAmountText;
    Ref<Image> rewardIconImage;
};

/// The table of the weekly rewards.
class DealRankWeeklyPopup : public BasePopup {
    COMPONENT(DealRankWeeklyPopup, BasePopup);

public:
    static Ref<DealRankWeeklyPopup> Open();
    void Refresh();

private:
    Ref<ScrollView> scroll;
    Ref<Node> goRoot;
    Prefab rowPrefab;
    Ref<OptimizePool> pool;
};

/// Where the player finished a past week, and what that paid.
class DealRankWeeklyMyRankPopup : public BasePopup {
    COMPONENT(DealRankWeeklyMyRankPopup, BasePopup);

public:
    static Ref<DealRankWeeklyMyRankPopup> Open(int rank, float rankPer, const S::DropStruct& dropItem);
    void Refresh(int rank, float rankPer, const S::DropStruct& dropItem);

private:
    Ref<Text> myRankText;
    Ref<DealRankWeeklyRewardItemUI> rewardItemUI;
};

}  // namespace asteron
