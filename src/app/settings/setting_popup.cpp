/*
 * Shows the stored volumes, switches and account id, and passes each change on at once. A moved
 * slider sets the running sound and then the stored volume; a pressed switch goes through Toggle,
 * which stores it, drives its flag and has the pictures drawn again. There is no separate step for
 * saving or cancelling.
 */
#include "app/settings/setting_popup.h"

#include "app/account/account_delete_popup.h"
#include "app/account/create_linking_popup.h"
#include "base/prefs.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

// The picture follows the stored value, not the running flag.
void ShowSwitch(Image& image, const DeviceSettings::Switch& setting) {
    image.SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, setting.IsOn() ? "switch_on" : "switch_off"));
}

}  // namespace

DESCRIBE(SettingPopup) {
    FIELDS(bgmSlider, sfxSlider, damageOnOffImg, chatOnOffImg, cameraShakeOnOffImg, droneSpawnNotiOnOffImg,
           feverModeEffectOnOffImg, accountIdText);
    HANDLERS(OnValueChangedBGM, OnValueChangedSFX, OnDamageFontClick, OnChatPreviewClick, OnCameraShakeClick,
             OnDroneSpawnNotiClick, OnFeverModeEffectClick, OnRestoreClick, OnAccountLinkClick, OnAccountDeleteClick);
}

Ref<SettingPopup> SettingPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<SettingPopup>();
    // The popup enters before its values are filled in; Close is the matching exit.
    popup->OnEnter();
    popup->Apply();
    return popup;
}

void SettingPopup::Apply() {
    // Setting the sliders silently keeps the handlers below from running, which would store again
    // the values just read.
    bgmSlider->SetValueWithoutNotify(DeviceSettings::Volume(DeviceSettings::kMusicVolume));
    sfxSlider->SetValueWithoutNotify(DeviceSettings::Volume(DeviceSettings::kEffectVolume));
    ShowSwitches();
    accountIdText->SetText("계정ID : " + NetConnection::playerId);
}

// The volume is stored on each change, so closing the popup has nothing left to save.
void SettingPopup::OnValueChangedBGM(float volume) {
    SoundManager::SetBGMVolume(volume);
    Prefs::SetFloat(DeviceSettings::kMusicVolume, volume);
}

void SettingPopup::OnValueChangedSFX(float volume) {
    SoundManager::SetSFXVolume(volume);
    Prefs::SetFloat(DeviceSettings::kEffectVolume, volume);
}

void SettingPopup::Toggle(const DeviceSettings::Switch& setting) {
    setting.Toggle();
    // All the pictures are redrawn, so this needs no link from a switch to its image.
    ShowSwitches();
}

void SettingPopup::ShowSwitches() {
    ShowSwitch(*damageOnOffImg, DeviceSettings::kDamageFont);
    ShowSwitch(*chatOnOffImg, DeviceSettings::kChatPreview);
    ShowSwitch(*cameraShakeOnOffImg, DeviceSettings::kCameraShake);
    ShowSwitch(*droneSpawnNotiOnOffImg, DeviceSettings::kDroneSpawnNoti);
    ShowSwitch(*feverModeEffectOnOffImg, DeviceSettings::kFeverModeEffect);
}

void SettingPopup::OnRestoreClick() {
    GamePotPurchaseManager::ReceiveIAP();
}

void SettingPopup::OnAccountLinkClick() {
    PopupContainer::CreatePopup<CreateLinkingPopup>();
}

void SettingPopup::OnAccountDeleteClick() {
    // An account that still has a guild id gets a notice instead of the deletion popup.
    if (!PlayerInfo()->guild_id.empty()) {
        return SimpleNoti::ShowText("text_account_delete_desc_3");
    }
    PopupContainer::CreatePopup<AccountDeletePopup>()->Init();
}

}  // namespace asteron
