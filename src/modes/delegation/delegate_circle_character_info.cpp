/*
 * Fills and empties one hero slot of the delegation panel. InitData binds the slot to a hero and
 * SetActiveObject shows or hides its pictures; a tap goes through OnReleaseSlotClick, which calls
 * the callback given to SetOnClick so that the panel can drop the hero from its team. InitData
 * needs a panel whose popup and area are already set.
 */
#include "modes/delegation/delegate_circle_character_info.h"

#include "core/rules/delegation.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/delegation/delegate_rules.h"
#include "ui/display_sprites.h"

namespace asteron {

DESCRIBE(DelegateCircleCharacterInfo) {
    FIELDS(characterIconImage, attributeBgImage, attributeText);
    HANDLERS(OnReleaseSlotClick);
}

void DelegateCircleCharacterInfo::InitData(const Row<CharacterData>& hero, const Ref<DelegateInfo>& panel) {
    characterData = hero;
    delegateInfo = panel;
    playerCharacterData = Delegate::OwnedRowOf(*hero);
    const S::PlayerDelegateStruct* record = panel->delegatePopup->playerDelegateDic->Find(panel->delegateData->id);
    // A hero that is not owned, or an area without a record, gives false and leaves the slot free
    // to be emptied.
    isDelegating = playerCharacterData && record != nullptr && playerCharacterData->join_delegate_id == record->id;
    characterIconImage->SetSprite(CommonUtil::GetCircleIcon(hero));
    attributeBgImage->SetSprite(CommonUtil::GetCircleAttributeBg(hero));
    attributeText->node->SetActive(panel->bossData &&
                                   Delegation::HasAdvantage(hero->attribute, panel->bossData->attribute));
    isAcitveSlot = true;
    SetActiveObject(true, true);
}

void DelegateCircleCharacterInfo::SetActiveObject(bool isFilled, bool isShown) {
    isAcitveSlot = isFilled;
    node->SetActive(isShown);
    characterIconImage->node->SetActive(isFilled);
    attributeBgImage->node->SetActive(isFilled);
}

Action& DelegateCircleCharacterInfo::SetOnClick(Action callback) {
    onClick = std::move(callback);
    return onClick;
}

void DelegateCircleCharacterInfo::OnReleaseSlotClick() {
    if (!isAcitveSlot || isDelegating) {
        return;
    }
    // Cleared before the callback, so a callback that reads the slot or releases it again finds it
    // empty already.
    isAcitveSlot = false;
    if (onClick) {
        onClick();
    }
    SetActiveObject(false, true);
    // SetActiveObject leaves the advantage mark alone, so it is hidden separately.
    HideAdvantage();
}

void DelegateCircleCharacterInfo::HideAdvantage() {
    attributeText->node->SetActive(false);
}

}  // namespace asteron
