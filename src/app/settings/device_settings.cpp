/*
 * Ties each stored switch to the static flag that the running features read, and reads the stored
 * volumes.
 */
#include "app/settings/device_settings.h"

#include "base/prefs.h"
#include "battle/fever/fever_manager.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/damage_frame_info.h"
#include "social/chat/chat_view_manager.h"
#include "stage/drone/drone_manager.h"

namespace asteron::DeviceSettings {

const Switch kDamageFont{"DamageFont", [](bool isOn) { DamageFrameInfo::isShowDamageFont = isOn; }};
const Switch kChatPreview{"chatPreview", [](bool isOn) { ChatViewManager::isChatPreview = isOn; }};
const Switch kCameraShake{"cameraShakeOnOff", [](bool isOn) { CameraManager::isCameraShake = isOn; }};
const Switch kDroneSpawnNoti{"droneSpawnNotiOnOff", [](bool isOn) { DroneManager::isDroneSpawnNoti = isOn; }};
const Switch kFeverModeEffect{"feverModeEffectOnOff", [](bool isOn) { FeverManager::isFeverModeEffect = isOn; }};

bool Switch::IsOn() const {
    // A switch that was never stored counts as on; stored text other than "on" counts as off.
    return Prefs::GetString(key, "on") == "on";
}

void Switch::Toggle() const {
    // It starts from the stored value, not the flag, which sleep mode may have forced off.
    const bool isOn = !IsOn();
    drive(isOn);
    Prefs::SetString(key, isOn ? "on" : "off");
}

float Volume(std::string_view key) {
    return Prefs::GetFloat(key, 1);
}

}  // namespace asteron::DeviceSettings
