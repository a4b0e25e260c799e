#pragma once

#include <memory>

#include "engine/component.h"

namespace asteron {

class Button;
class CurrencyButtonUIInfo;
class Image;
class QuestPopup;
class Slider;
class Text;
struct QuestInfo;

/// One job in the popup: its level, its pay, its running cycle and the button that unlocks or levels it.
class QuestView : public Component {
    COMPONENT(QuestView, Component);

public:
    void Init(std::shared_ptr<QuestInfo> quest, const Ref<QuestPopup>& popup);

    void Refresh();
    /// The level and the pay.
    void RefreshToUpgrade();
    /// The button, with what the albacoin at hand would buy.
    void RefreshGetGold();
    /// In seconds.
    QuestView& SetRemainTime(float elapsed, float cycle);

    /// Unlocks the job, or buys as many levels as the albacoin pays for.
    void OnUpgradeClick();

    std::shared_ptr<QuestInfo> questInfo;

private:
    void CheckUpgradeButtonState(int affordableLevels);
    Routine CoUnLock();
    Routine CoLevelUp(int curLevel, int addLevel);

    Ref<QuestPopup> questPopup;

    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Text> remainTimeText;
    Ref<Text> getGoldText;
    Ref<Image> iconImage;
    Ref<Slider> gaugeSlider;
    Ref<CurrencyButtonUIInfo> upgradeButtonInfo;
    Ref<Button> upgradeButton;
    Ref<Node> shadowBgObj;
};

}  // namespace asteron
