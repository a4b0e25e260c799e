#pragma once

#include <vector>

#include "companions/lab/ample_lab_manager.h"
#include "engine/layout/prefab.h"
#include "ui/states/state_manager.h"

namespace asteron {

class AmpleLabItemUI;
class Image;
class OptimizePool;
class ScrollView;
class Text;

/// The lab's page of the upgrade popup. Holding its button rolls every open, unlocked slot again and again, until a
/// rare result comes up or the syringes run short.
class UpgradeAmpleLabTabView : public Component, public IState {
    COMPONENT(UpgradeAmpleLabTabView, Component);

public:
    /// The page shows only once the lab has been read.
    void Enter() override;
    void Execute() override {}
    /// Sends the waiting changes.
    void Exit() override;

    void OnClickTooltip();
    void OnDownChange();
    void OnUpChange();

private:
    using Slots = AmpleLabManager::Slots;

    void OnLoaded();
    void Init();
    void Apply(bool isRePosition);
    void SetItems(bool isRePosition);
    void Refresh();
    void RefreshItems();
    void OnClickSlotLock(AmpleSlot& slot);

    void StartChange(const Slots& changeable, bool repeats);
    Routine CoChange(Slots changeable);
    Routine CoButtonDelay();
    /// Shows what the slots changed so far have done to the cells, the heroes and the wallet.
    void ShowChanges();
    void Reload(bool isRare);

    bool isEntered = false;
    /// Whether a roll goes on while the button is held.
    bool isRepeat = true;
    bool hasUnshownChanges = false;
    int canChangeSlotCount = 0;
    Ref<OptimizePool> goPool;
    std::vector<Ref<AmpleLabItemUI>> lstItemUI;
    Subscription wealthSubscription;

    Ref<ScrollView> scroll;
    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<Image> sprite_Button;
    Ref<Text> label_AmpleSyringe;
    Ref<Text> label_NeedAmpleSyringe;
    Ref<Text> label_AmpleSyringeDesc;
    Ref<Node> goToolTip;
    Prefab goToolTipPrefab;
    /// The hint to hold the button, shown until its first press on this device.
    Ref<Node> goToolTip_Button;
};

}  // namespace asteron
