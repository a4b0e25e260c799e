#pragma once

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace asteron {

class Image;
class Text;

/// The button that calls the boss, with the count of waves before it.
class BossButtonView : public Component {
    COMPONENT(BossButtonView, Component);

public:
    void ShowWaves(int curWaveCount, int bossWaveCount);

    /// Lights the button. On the first stages a tooltip points at it when it is left alone for a while.
    void ShowCallable();
    void HideCallable();

private:
    void ResetBossBtnToolTip();
    Routine CoBossBtnActiveAfterCheckTime();
    void ScaleToolTip(float scale);

    /// The shade over the button, which draws back as the waves pass.
    Ref<Image> bossButtonFillImage;
    Ref<Node> bossButtonEffectObj;
    Ref<Text> waveCountText;
    Ref<Node> bossBtnToolTip;
    Tween tweener;
};

/// The banner that announces a boss.
class BossWarningView : public Component {
    COMPONENT(BossWarningView, Component);

public:
    void Show();

private:
    Ref<Image> bossWarningImage;
};

/// The seconds left of a fight with a time limit.
class BattleTimerView : public Component {
    COMPONENT(BattleTimerView, Component);

public:
    void ShowTime(float seconds, bool isUrgent = false);

private:
    Ref<Text> timeText;
};

}  // namespace asteron
