// What the scene of the collect event's dungeon shows beside the fight.
#pragma once

#include <string>

#include "modes/solo/solo_scene_ui.h"

namespace asteron {

class Slider;

class CollectEventSceneUI : public SoloSceneUI {
    COMPONENT(CollectEventSceneUI, SoloSceneUI);

public:
    void SetCurtainOnOff(bool isOnOff, Action callback) override;
    /// The fight starts at once, without a warning.
    void MoveTweenStage(Action callback) override;

    void SetTextSkillChargeDesc(const std::string& text);
    /// `number` counts from 1.
    void ShowWave(int number, int count);

    /// The warning, and a second later `bossAction`.
    Routine CoBossSpawnAction(Action bossAction);

private:
    Ref<Text> skillChargeDescText;
    Ref<Text> waveText;
    Ref<Slider> waveSlider;
};

/// One of the eggs that keep falling behind the fight.
class CollectEventEggInfo : public Component {
    COMPONENT(CollectEventEggInfo, Component);

public:
    /// Launches it on the course of egg 0 to 3.
    void Init(int eggId);

    /// It is in flight.
    bool isEndTween = false;

private:
    void OnDisable() override { isEndTween = false; }
};

}  // namespace asteron
