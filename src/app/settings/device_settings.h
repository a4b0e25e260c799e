// The volumes and the switches of the battle's presentation, as this device has stored them.
#pragma once

#include <string_view>

namespace asteron::DeviceSettings {

constexpr std::string_view kMusicVolume = "BGMVolume";
constexpr std::string_view kEffectVolume = "SFXVolume";

/// A stored "on" or "off", and the process-wide flag that follows it.
struct Switch {
    bool IsOn() const;
    /// Stores the other value and drives the flag.
    void Toggle() const;

    std::string_view key;
    void (*drive)(bool isOn);
};

extern const Switch kDamageFont;
extern const Switch kChatPreview;
extern const Switch kCameraShake;
extern const Switch kDroneSpawnNoti;
extern const Switch kFeverModeEffect;

/// From 0 to 1.
float Volume(std::string_view key);

}  // namespace asteron::DeviceSettings
