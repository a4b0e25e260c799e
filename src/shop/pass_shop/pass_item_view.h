// The two repeated widgets of every pass screen; their layouts are in Prefabs/Shop.
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"
#include "shop/passes/base_pass.h"
#include "ui/widgets/toggle_info.h"

namespace asteron {

/// The reward of one step on one track.
class PassRewardCell : public Component {
    COMPONENT(PassRewardCell, Component);

public:
    void Apply(std::shared_ptr<BasePass> pass, std::shared_ptr<PassUnit> step);
    void Refresh();

    bool IsCanRecv() const { return unit && unit->isCanRecv; }
    bool IsLocked() const { return lockObj->IsActiveSelf(); }

    /// Empty for the kinds whose amount says nothing.
    static std::string GetItemAmountString(const S::ItemStruct& item);

private:
    std::string NameLine(const S::ItemStruct& item) const;

    bool isPaidTrack = false;
    std::shared_ptr<BasePass> info;
    std::shared_ptr<PassUnit> unit;
    Ref<Image> itemIconImg;
    Ref<Text> itemCountText;
    Ref<Text> subCountText;
    Ref<Node> notiObj;
    Ref<Node> recvObj;
    Ref<Node> lockObj;
    Ref<Node> countObj;
};

/// The goal of one step.
class PassConditionGroup : public Component {
    COMPONENT(PassConditionGroup, Component);

public:
    void Apply(std::shared_ptr<BasePass> pass, Row<PassEventRewardData> data);
    void Refresh();

private:
    void ShowPointsIcon();

    std::shared_ptr<BasePass> info;
    Row<PassEventRewardData> realData;
    Ref<Text> conditionText;
    Ref<Image> iconImg;
};

/// One column of a pass: the paid reward, the goal and the free reward.
class PassItemView : public Component {
    COMPONENT(PassItemView, Component);

public:
    using OverPassItem = PassRewardCell;
    using FreePassItem = PassRewardCell;
    using ConditionGroup = PassConditionGroup;

    void Apply(const std::shared_ptr<BasePass>& info, int index);
    void Refresh();

    bool isCanRecv() const { return overPassItem->IsCanRecv() || freePassItem->IsCanRecv(); }
    /// A column that is not locked counts as reached.
    bool isLock() const { return overPassItem->IsLocked() && freePassItem->IsLocked(); }
    bool IsGoal() const;
    bool IsRecv(bool isPaid) const { return passInfo->HasReceived(passRewardData->key, isPaid); }

    /// A tap on a claimable reward claims all of the pass.
    Action onRecvRewardAllClick;

private:
    void OnOverPassItemClick();
    void OnFreePassItemClick();

    std::shared_ptr<BasePass> passInfo;
    Row<PassEventRewardData> passRewardData;
    Ref<OverPassItem> overPassItem;
    Ref<ConditionGroup> conditionGroup;
    Ref<FreePassItem> freePassItem;
};

/// One pass in a screen's list; its key is the pass's id.
class PassToggleInfo : public ToggleInfo<std::string> {
    COMPONENT(PassToggleInfo, ToggleView);

public:
    void Enter() override;
    void Exit() override;
    void OnToggleInfoClick() override;

    void Refresh() { goNoti->SetActive(IsNotice()); }
    bool IsNotice() const { return passInfo && passInfo->WantsAttention(); }
    void SetActiveLine(bool isActive) { goLine->SetActive(isActive); }

    std::shared_ptr<BasePass> passInfo;

private:
    Ref<Node> goNoti;
    Ref<Node> goLine;
};

}  // namespace asteron
