/*
 * Runs the pet screen as two tabs of which one is shown at a time. Init prepares both tabs and the
 * currency bar, then enters the upgrade tab through its toggle handler, so the first opening also
 * asks for that tab's guide. Close passes the new state on to the hero's stats and the damage
 * buffs.
 */
#include "companions/pets/pet_popup.h"

#include "app/guides/guide_ui.h"
#include "battle/damage/damage_calculator.h"
#include "companions/pets/pet_preset_tab_view.h"
#include "companions/pets/pet_upgrade_tab_view.h"
#include "core/rules/rule_hooks.h"
#include "engine/layout/describe.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {

DESCRIBE(PetPopup) {
    FIELDS(currencyGroup, petUpgradeTabView, petPresetTabView, upgradeSelectObj, presetSelectObj);
    HANDLERS(OnUpgradeToggleClick, OnPresetToggleClick);
}

void PetPopup::Init() {
    petUpgradeTabView->Init();
    petPresetTabView->Init();
    currencyGroup->Init({"gold", "dia"});
    OnUpgradeToggleClick();
}

void PetPopup::Refresh(const std::string& curSelectPetId) {
    petUpgradeTabView->Refresh(curSelectPetId);
    petPresetTabView->Refresh();
}

void PetPopup::OnUpgradeToggleClick() {
    ShowTab(/*isUpgrade=*/true);
    GuideUI::Open(Guide::Type::PetEnchant);
}

void PetPopup::OnPresetToggleClick() {
    // The levels and stars shown here may have grown on the other tab.
    petPresetTabView->Refresh();
    ShowTab(/*isUpgrade=*/false);
    GuideUI::Open(Guide::Type::PetPreset);
}

void PetPopup::ShowTab(bool isUpgrade) {
    // Each tab shares its flag with its selection marker and the other pair gets the opposite, so
    // the two cannot both be on.
    petUpgradeTabView->SetActive(isUpgrade);
    upgradeSelectObj->SetActive(isUpgrade);
    petPresetTabView->SetActive(!isUpgrade);
    presetSelectObj->SetActive(!isUpgrade);
}

void PetPopup::Close() {
    currencyGroup->CloseCurrencyGroup();
    // The stats event and both pet buffs are handled before the base class closes the popup.
    Rules::Events().heroStatsChanged();
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::PetHold);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::PetParticipate);
    BasePopup::Close();
}

}  // namespace asteron
