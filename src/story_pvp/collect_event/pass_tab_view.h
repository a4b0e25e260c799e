#pragma once

#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "story_pvp/collect_event/collect_event_popup.h"

namespace asteron {

class OptimizePool;
class PassItemView;
class ScrollView;

/// The page with the event's two passes: the one that all players fill together, and the player's own.
class CollectEventPassTabView : public CollectEventPage {
    COMPONENT(CollectEventPassTabView, CollectEventPage);

public:
    /// Whether the pass of that type has a red dot.
    static bool OnNoti(int passType);
    /// The line "현재 … / … 진행" towards the next goal; empty for a pass without goals.
    static std::string ProgressText(const CPassInfo& pass, const BigInteger& points);

    void Refresh();
    void OnRecvRewardAllClick();
    void OnItemBuyByMoneyClick();

private:
    void Init() override;
    void OnEnable() override;

    void Apply(int passType);
    void RefreshPassInfo();
    void RefreshShopInfo();
    void SetItems();
    /// The number of leading rows that are reached.
    int GetCurIndex() const;
    void MoveStrip(int index);
    void RefreshUI();
    bool IsLock() const;

    Ref<TabGroupUI> tabGroupUI;
    Ref<Text> label_EventDesc;
    Ref<ScrollView> scroll;
    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<Node> goBuyPassBtn;
    Ref<Text> passProgressText;
    Ref<Text> overPassCostText;
    Ref<Image> overPassCostIcon;
    Ref<Text> overPassEfficiencyText;

    std::vector<Ref<PassItemView>> passItemViewList;
    Ref<OptimizePool> goPool;
    std::shared_ptr<CPassInfo> curPass;
    Tween tweener;
};

}  // namespace asteron
