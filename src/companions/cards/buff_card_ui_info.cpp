/*
 * Draws the large card of the card tab and turns its buttons into requests. The base class's
 * refresh calls ShowOwnedCard for an owned card, which draws the face first, then the buttons, the
 * preview of the next step and the combine line. A click passes through Send, which either shows a
 * refusal or starts the request. A click redraws nothing here: the answer's handler in
 * CardRequests refreshes the tab, and that brings control back to ShowOwnedCard.
 */
#include "companions/cards/buff_card_ui_info.h"

#include "companions/cards/buff_card_manager.h"
#include "companions/cards/card_requests.h"
#include "core/schema/rows/cards.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr auto kLacksChips = "재화가 부족합니다.";

// Changes the look alone. A gray button is not switched off here, so a click on it still reaches
// Send, whose own check decides.
Sprite ButtonFace(bool isAffordable, std::string_view litName) {
    return CommonUtil::GetSprite(isAffordable ? litName : "btn_gray_upgrade", E::AtlasType::RenewUI);
}

}  // namespace

DESCRIBE(BuffCardUIInfo) {
    FIELDS(nextStatValueTextList, levelUpObj, levelUpButtonImage, combineButtonImage);
    FIELDS(levelUpButtonObj, tenLevelUpButtonObj, enchantButtonObj, combineButtonObj);
    FIELDS(cardLevelText, levelUpNeedChipText, tenLevelUpNeedChipText, enchantInfoText, combineInfoText,
           combineDescText);
    HANDLERS(OnLevelUpButtonClick, OnTenLevelUpButtonClick, OnEnchantButtonClick, OnCombineButtonClick);
}

void BuffCardUIInfo::ShowOwnedCard() {
    const BuffCardInfo& card = *charBuffCardInfo;
    BuffCardCollectionUIInfo::ShowOwnedCard();
    cardLevelText->SetText(Format("Lv.{0} <size=24>/ MAX {1}</size>", card.Level(), card.charCardData->max_level));
    ShowButtons(card);
    SetTextNextStatValueGroup(card);
    ShowCombine(card);
}

// Spare copies are spent before chips: while an enchant is possible, no level can be bought.
void BuffCardUIInfo::ShowButtons(const BuffCardInfo& card) {
    enchantButtonObj->SetActive(card.IsEnableEnchant());
    levelUpButtonObj->SetActive(card.IsActiveLevelUp() && !card.IsEnableEnchant());
    tenLevelUpButtonObj->SetActive(card.IsEnableTenLevelUp() && !card.IsEnableEnchant());
    combineButtonObj->SetActive(card.IsActiveCombine());

    levelUpButtonImage->SetSprite(ButtonFace(card.ChipCount() >= card.GetNeedChipCount(), "btn_purple_buffcard"));
    levelUpNeedChipText->SetText(std::to_string(card.GetNeedChipCount()));
    tenLevelUpNeedChipText->SetText(std::to_string(card.GetNeedChipCountByTenLevel()));
    // One copy is left out of the number, so a count of 4 reads (3).
    enchantInfoText->SetText(Format("같은 카드로 <color=yellow>합성 강화 +1 ({0})</color>", card.Count() - 1));
}

void BuffCardUIInfo::SetTextNextStatValueGroup(const BuffCardInfo& card) {
    const bool hasNextStep = card.IsEnableEnchant() || card.IsActiveLevelUp();
    for (size_t line = 0; line < nextStatValueTextList.size(); ++line) {
        const Ref<Text>& preview = nextStatValueTextList[line];
        // Text lines beyond the card's stats are switched off: with three lines and two stats, the
        // third stays dark. The check below then keeps the stat index within range.
        preview->SetEnabled(hasNextStep && line < card.buffCardStatStruct.size());
        if (preview->IsEnabled()) {
            const E::StatType type = card.buffCardStatStruct[line].stat_type;
            // Same priority as the buttons: while an enchant is possible, its preview replaces
            // that of a level.
            preview->SetText(card.IsEnableEnchant()
                                 ? Format("+1 강화 시 >> +{0}%", card.GetTotalStatPerByNextEnchantLevel(type))
                                 : Format("+1 레벨업 시 >> +{0}%", card.GetTotalStatPerByNextLevel(type)));
        }
    }
}

void BuffCardUIInfo::ShowCombine(const BuffCardInfo& card) {
    const auto target = BuffCardManager::Instance().GetBuffCardInfo(card.HeroKey(), card.charCardData->target_upgrade);
    // Without a target card, the texts and the button's picture keep their earlier content;
    // ShowButtons has already decided whether the button is seen.
    if (!target) {
        return;
    }
    combineInfoText->SetText(Format("남은 카드 합성 ({0}/5)", card.Count() - 1));
    combineDescText->SetText("합성 ▶▶ " + target->charCardData->grade + "카드");
    // Strictly more, because Count() includes the copy that the text above subtracts: the button
    // lights once Count() - 1 reaches kCombineCopies.
    combineButtonImage->SetSprite(ButtonFace(card.Count() > BuffCardInfo::kCombineCopies, "btn_purple_buffcard2"));
}

void BuffCardUIInfo::OnLevelUpButtonClick() {
    // The routine is built as an argument even for a refused click, so this relies on it not
    // running before StartRoutine receives it.
    Send(charBuffCardInfo->IsEnableLevelUp(), kLacksChips, CardRequests::CoLevelUpgrade(charBuffCardInfo, 1));
}

void BuffCardUIInfo::OnTenLevelUpButtonClick() {
    Send(charBuffCardInfo->IsEnableTenLevelUp(), kLacksChips, CardRequests::CoLevelUpgrade(charBuffCardInfo, 10));
}

void BuffCardUIInfo::OnEnchantButtonClick() {
    Send(charBuffCardInfo->IsEnableEnchant(), "카드가 부족합니다.", CardRequests::CoEnchant(charBuffCardInfo));
}

void BuffCardUIInfo::OnCombineButtonClick() {
    Send(charBuffCardInfo->IsEnableCombine(), "카드가 부족합니다", CardRequests::CoCombine(charBuffCardInfo));
}

void BuffCardUIInfo::Send(bool isAllowed, const std::string& refusal, Routine request) {
    if (!isAllowed) {
        return SimpleNoti::Show(refusal);
    }
    // The sound marks the start of the request, not its success.
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    StartRoutine(std::move(request));
}

}  // namespace asteron
