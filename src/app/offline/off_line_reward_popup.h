#pragma once

#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class IAction;
class ScrollView;
class Text;

/// Shows what the server has already granted for the time away; it changes no wallet.
class OffLineRewardPopup : public BasePopup {
    COMPONENT(OffLineRewardPopup, BasePopup);

public:
    /// `step` is finished when the popup closes. It may be null, and the start-up queue keeps it alive.
    static Ref<OffLineRewardPopup> Open(IAction* step);

    using BasePopup::Init;
    void Init(int id) override;
    void Apply(IAction* step);
    void Close() override;

private:
    void OnClose() { Close(); }

    Ref<Text> label_Title;
    Ref<Text> label_Time;
    Ref<Text> label_Notice;
    Prefab rewardPrefab;
    Ref<Node> rewardParentTr;
    Ref<ScrollView> scrollRect;
    IAction* action = nullptr;
};

}  // namespace asteron
