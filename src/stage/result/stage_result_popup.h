#pragma once

#include "ui/popups/countdown_popup.h"

namespace asteron {

class PopupRewardInfo;

/// The result of a cleared stage under the wallet. Its opener adds the reward rows and the buttons.
class StageResultPopup : public CountdownPopup {
    COMPONENT(StageResultPopup, CountdownPopup);

public:
    using BasePopup::Init;
    void Init();

    Ref<PopupRewardInfo> AddPopupRewardInfo();
    StageResultPopup& SetAutoCloseTimer(int time);
    StageResultPopup& SetOnTimeOut(Action onTimeOut);

    /// Redraws gold and dia.
    void OnRefresh();

private:
    Ref<Text> goldText;
    Ref<Text> gemText;
    Prefab popupRewardInfoPrefab;
    Ref<Node> popupRewardInfoParentTr;
};

}  // namespace asteron
