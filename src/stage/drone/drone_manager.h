#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;

/// The supply drone on the HUD: it hovers for half a minute, and a tap opens its box.
class DroneUIInfo : public Component {
    COMPONENT(DroneUIInfo, Component);

public:
    /// Starts a flight, in place of any that is still going.
    void Init();

private:
    void OnGetRewardClick();
    Routine CoAnimation();

    Ref<Image> droneImage;
    std::vector<Sprite> spriteList;
};

/// Receives the drones that the play sync announces.
class DroneManager : public Component {
    COMPONENT(DroneManager, Component);

public:
    /// Whether a toast tells of a drone that a popup hides.
    static inline bool isDroneSpawnNoti = true;

    /// Once, before the first scene: reads that setting.
    static void Init();

    /// Does nothing outside the game scene.
    static void SpawnDrone();

private:
    void Awake() override { instance = this; }

    static inline Ref<DroneManager> instance;

    Ref<DroneUIInfo> droneUIInfo;
};

}  // namespace asteron
