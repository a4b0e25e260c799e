/*
 * Draws one lab slot and hands clicks on it to a callback. Apply stores the slot and chooses
 * between a stage-locked look, which names the stage to reach, and an open look, which ShowEffect
 * fills from the slot's effect row. The slot is shared rather than copied, so a change made
 * elsewhere shows up at the next Apply or Refresh.
 */
#include "companions/lab/ample_lab_item_ui.h"

#include "companions/lab/ample_lab_manager.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/ample_lab.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"

namespace asteron {

DESCRIBE(AmpleLabItemUI) {
    FIELDS(goContentsLock, goGroupOnLock, sprite_Focus, label_UnLockDesc, label_SlotNo, label_EffectDesc, label_Grade);
    HANDLERS(OnClickSlotLock);
}

void AmpleLabItemUI::Apply(const std::shared_ptr<AmpleSlot>& slot) {
    ampleSlot = slot;
    if (!slot) {
        return;
    }
    const bool isOpen = !slot->IsContentsLock();
    const bool hasEffect = isOpen && slot->ampleProbData;
    label_SlotNo->SetText(Format("슬롯{0}", slot->slotIdx + 1));
    goContentsLock->SetActive(!isOpen);
    // The player's lock mark stays hidden under a stage lock, even when the stored setting is on.
    goGroupOnLock->SetActive(isOpen && slot->clientLock.isValid);
    sprite_Focus->SetActive(hasEffect);
    label_Grade->SetActive(hasEffect);
    label_EffectDesc->SetActive(isOpen);
    if (isOpen) {
        ShowEffect();
    } else {
        label_UnLockDesc->SetText(
            Format("{0} 스테이지 해제", CommonUtil::StageNumber(slot->ampleInfoData->unlock_stage)));
    }
}

void AmpleLabItemUI::ShowEffect() {
    const Row<AmpleLabProbData>& effect = ampleSlot->ampleProbData;
    if (!effect) {
        label_EffectDesc->SetColor(ContentsColor::YELLOW);
        label_EffectDesc->SetText("변경 버튼을 눌러서 능력치를 바뀌보세요.");
        return;
    }
    const Color color = AmpleLabManager::GetColor(effect->grade);
    label_Grade->SetColor(color);
    label_Grade->SetText(effect->grade);
    label_EffectDesc->SetColor(color);
    // The looked-up text is a pattern that receives both stat values.
    label_EffectDesc->SetText(Format(ToText(effect->text_id), effect->ample_stat_value, effect->ample_stat_value_2));
}

void AmpleLabItemUI::OnClickSlotLock() {
    if (onClickSlotLock && ampleSlot) {
        onClickSlotLock(*ampleSlot);
    }
}

}  // namespace asteron
