#pragma once

#include "engine/component.h"

namespace asteron {

class CommonCurrencyGroup;
class Slider;
class Text;

/// The dark panel behind which the fight goes on while little is drawn and nothing sounds. It belongs to the game scene
/// and is not on the popup stack.
class SleepModePopup : public Component {
    COMPONENT(SleepModePopup, Component);

public:
    /// Falls asleep, or stays so after a reload of the scene. The panel must be shown first.
    void Init();
    /// Wakes up; it does nothing while awake.
    void Close();

    /// Counts that many kills and redraws.
    void Refresh(int diedEnemyCount);

private:
    static void SetSaveModeState(bool isActive);

    Routine CoCheckSleepTime();
    void ShowBossAuto();
    void ShowKillsAndTime();
    void OnPointerUpClose();
    void CheckToolTipState();
    void OnToolTipClick() { CheckToolTipState(); }
    void OnToolTipClose();

    /// Of the current sleep, which may outlast the scene.
    static inline int totalDiedEnemyCount = 0;
    static inline int sleepTimeSecond = 0;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;

    Ref<CommonCurrencyGroup> commonCurrencyGroup;
    Ref<Text> deviceTimeText;
    Ref<Text> currentStageText;
    Ref<Text> healPotionCountText;
    Ref<Text> enemyToSleepTimeText;
    Ref<Text> isAutoBossSpawnText;
    Ref<Text> isDelegateCompleteText;
    Ref<Slider> unLockSlider;
    Ref<Node> netErrorAlertObj;
    Ref<Node> toolTipObj;
    Subscription kills;
};

}  // namespace asteron
