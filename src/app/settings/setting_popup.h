/*
 * Declares the settings panel, whose click handlers differ only in the switch they hand to the
 * shared Toggle.
 */
#pragma once

#include "app/settings/device_settings.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class Slider;
class Text;

/// The volumes, the presentation's switches and the entries about the account.
class SettingPopup : public SideBasePopup {
    COMPONENT(SettingPopup, SideBasePopup);

public:
    static Ref<SettingPopup> Open();

    /// Shows the stored values.
    void Apply();
    // Leaves through OnExit, the counterpart of the OnEnter call in Open.
    void Close() override { OnExit(); }

private:
    void OnValueChangedBGM(float volume);
    void OnValueChangedSFX(float volume);
    void OnDamageFontClick() { Toggle(DeviceSettings::kDamageFont); }
    void OnChatPreviewClick() { Toggle(DeviceSettings::kChatPreview); }
    void OnCameraShakeClick() { Toggle(DeviceSettings::kCameraShake); }
    void OnDroneSpawnNotiClick() { Toggle(DeviceSettings::kDroneSpawnNoti); }
    void OnFeverModeEffectClick() { Toggle(DeviceSettings::kFeverModeEffect); }
    // Takes the shared constant by reference, so a new switch needs a handler, an image and a line
    // in ShowSwitches.
    void Toggle(const DeviceSettings::Switch& setting);
    void ShowSwitches();
    void OnRestoreClick();
    void OnAccountLinkClick();
    void OnAccountDeleteClick();

    // These names are listed again in FIELDS in the source file, so a renamed member must be
    // changed there too.
    Ref<Slider> bgmSlider;
    Ref<Slider> sfxSlider;
    Ref<Image> damageOnOffImg;
    Ref<Image> chatOnOffImg;
    Ref<Image> cameraShakeOnOffImg;
    Ref<Image> droneSpawnNotiOnOffImg;
    Ref<Image> feverModeEffectOnOffImg;
    Ref<Text> accountIdText;
};

}  // namespace asteron
