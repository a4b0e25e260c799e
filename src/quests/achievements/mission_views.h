#pragma once

#include <string>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class GlobalButtonView;
class MissionPage;
class Slider;
class Text;
struct AchievementData;

/// One row of the mission popup. Claimable rows move to the top of their list, completed ones to its end.
class MissionView : public Component {
    COMPONENT(MissionView, Component);

public:
    void Init(const Row<AchievementData>& data, const Ref<MissionPage>& owner);
    void Refresh();
    void OnRewardClick();

    Row<AchievementData> achievementData;

protected:
    virtual std::string Description() const;

private:
    /// `isActive` is whether the goal is reached.
    void SetRewardButton(bool isActive);

    Ref<MissionPage> page;
    /// The reward has been taken for good.
    bool isComplete = false;

    Ref<Text> nameText;
    Ref<Text> rewardText;
    Ref<Text> remainValueText;
    Ref<Slider> gaugeSlider;
    Ref<GlobalButtonView> rewardButton;
    /// Repeat missions have none.
    Ref<Node> shadowBgObj;
};

/// Shows the current step of a chain; its description names the step's target.
class AchievementView : public MissionView {
    COMPONENT(AchievementView, MissionView);

    std::string Description() const override;
};

class DailyMissionView : public MissionView {
    COMPONENT(DailyMissionView, MissionView);
};

class RepeatMissionView : public MissionView {
    COMPONENT(RepeatMissionView, MissionView);
};

}  // namespace asteron
