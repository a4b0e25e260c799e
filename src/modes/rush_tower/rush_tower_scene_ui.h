#pragma once

#include "modes/solo/solo_scene_ui.h"

namespace asteron {

/// The view of the scene "RushTower", whose opening climbs the tower's wall to the floor.
class RushTowerSceneUI : public SoloSceneUI {
    COMPONENT(RushTowerSceneUI, SoloSceneUI);

public:
    static inline Ref<RushTowerSceneUI> instance;

    void MoveTweenStage(Action callback) override;
    void ShowTime(float seconds) override;

private:
    void Awake() override;

    Ref<Node> stageBackgroundTr;
};

}  // namespace asteron
