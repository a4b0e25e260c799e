#pragma once

#include "base/color.h"
#include "engine/component.h"

namespace asteron {

class HeroGrowth;
class Image;
class Slider;
class Text;

/// One stat of the upgrade page: its value, its progress and its price, and the blinking while it is raised.
class StatRowView : public Component {
    COMPONENT(StatRowView, Component);

public:
    void Apply(const HeroGrowth& growth);

    /// Blinks until it is stopped.
    void PlayUpgradeDirection();
    void StopUpgradeDirection();

    /// The red flash with which a hold ends at the cap or for want of gold.
    void FlashRefusal();

    /// Which stat of `HeroGrowth` it shows.
    int index = 0;

    /// Not full, and the wallet covers the next level.
    bool isAffordable = false;

    Ref<Node> upgradeButtonObj;

private:
    void OnDisable() override { StopUpgradeDirection(); }
    Routine CoUpgradeDirection();
    void SetLit(bool isLit);
    void FlashBackLight(Color color);

    Ref<Text> statValueText;
    Ref<Text> statValueBackText;
    Ref<Text> stepText;
    Ref<Slider> stepSlider;
    Ref<Node> goldIconObj;
    Ref<Text> costText;
    Ref<Node> upgradeArrowObj;
    Ref<Image> stepBarImage;
    Ref<Node> stepBarBackLightObj;
    Ref<Image> upgradeBackLightImage;
    RoutineHandle upgradeDirectionCoroutine;
};

}  // namespace asteron
