/*
 * Draws one row of exclusive equipment as a card and hands clicks to its owner. Apply stores the
 * row and Refresh redraws the parts from it, so the drawing methods rely on Refresh having found a
 * row. The card changes no player data itself: a click passes the held row to onUpgrade or
 * onLevelUp. After a medal level the owner plays CharEquipLevelUpDirection, whose tween ends in
 * LandMedal.
 */
#include "items/exclusive/char_equip_item_view.h"

#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/exclusive/char_equip_icon.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "items/popup/equip_look.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr Color kAbilityColor = Color::Bytes(202, 202, 202);
constexpr Color kTooFewCopiesColor = Color::Bytes(187, 171, 255);
constexpr float kDisabledAlpha = 0.5f;
constexpr float kArrowRestY = 5.9f;

constexpr Vector2 kMedalPlace{84, 145.8f};
constexpr float kMedalStartScale = 3;
constexpr float kMedalFallSeconds = 0.5f;
constexpr float kMedalShakeSeconds = 0.2f;
constexpr float kMedalShakeStrength = 5;

}  // namespace

DESCRIBE(CharEquipItemView) {
    FIELDS(nameText, itemIconUI, lockObj, lightObj, medalObj, medalLevelText, medalLevelUpEffectPrefab);
    FIELDS(curStatUIs, goArrow, goNext, nextStatUIs);
    FIELDS(upgradeBtn, upgradeBtnImg, upgradeBtnText);
    FIELDS(levelUpCanvasGroup, levelUpBtn, levelUpBtnText, levelUpBtnCostText, charEquipCountText, levelUpArrowImg);
    HANDLERS(OnUpgradeClick, OnLevelUpClick);
}

void CharEquipItemView::Apply(const Row<CharEquipInfo>& equip) {
    info = equip;
    SetActive(static_cast<bool>(info));
    Refresh();
}

void CharEquipItemView::Refresh() {
    if (!info) {
        return;
    }
    nameText->SetText(info->Name());
    DrawIcon();
    SetCurStatUIs(info->CanUpgrade());
    SetNextStatUIs(info->CanUpgrade());
    DrawUpgradeButton();
    DrawLevelUpButton();
}

void CharEquipItemView::DrawIcon() {
    itemIconUI->Apply(*info->data, info->IsHaving());
    lockObj->SetActive(!info->IsHaving());
    lightObj->SetActive(info->IsHaving());
    // Level is 0 without a player's row as well as before the first medal level, so both cases
    // hide the medal.
    medalObj->SetActive(info->Level() > 0);
    medalLevelText->SetText(ToString(info->Level()));
}

// The medal's bonus follows the abilities.
void CharEquipItemView::SetCurStatUIs(bool forUpgrade) {
    std::vector<std::string> lines = Equip::Utility::GetAbilityLines(*info->data, "N0");
    const size_t abilityCount = lines.size();
    if (const auto medal = info->Level() > 0 ? Equip::Utility::FindMedal(*info, info->Level()) : nullptr) {
        lines.push_back(Format(ToText(medal->stat_text_1), ToString(medal->stat_value_1, "N0")));
    }
    ShowLines(curStatUIs, lines);
    for (size_t i = 0; i < curStatUIs.size(); ++i) {
        const bool isAbility = i < abilityCount;
        UIUtil::SetTextAlignment(curStatUIs[i],
                                 isAbility && forUpgrade ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        curStatUIs[i]->SetColor(isAbility ? kAbilityColor : ContentsColor::YELLOW);
    }
}

void CharEquipItemView::SetNextStatUIs(bool forUpgrade) {
    goArrow->SetActive(forUpgrade);
    goNext->SetActive(forUpgrade);
    if (forUpgrade) {
        const auto next = EquipManager::GetCharEquipInfo(info->TID(), info->NextGrade());
        ShowLines(nextStatUIs, Equip::Utility::GetAbilityLines(*next->data, "N0"));
    }
}

void CharEquipItemView::DrawUpgradeButton() {
    upgradeBtn->SetActive(!info->IsLastGrade());
    // With 4 spare copies of 10 the text ends in (4/10), and CanUpgrade leaves the button
    // disabled.
    upgradeBtnText->SetText(
        Format("{0}성으로 승급 ({1}/{2})", info->NextGrade(), info->Count(), info->UpgradeAmount()));
    UIUtil::SetButtonEnable(upgradeBtn, info->CanUpgrade());
    upgradeBtnImg->SetColor(Equip::IconColor(info->CanUpgrade()));
}

void CharEquipItemView::DrawLevelUpButton() {
    // Looks up the row of the next medal level, not the present one. Below the last grade or past
    // the last medal row there is none and the group hides, so it and the upgrade button are not
    // shown together.
    const auto medal = info->IsLastGrade() ? Equip::Utility::FindMedal(*info, info->Level() + 1) : nullptr;
    levelUpCanvasGroup->SetActive(static_cast<bool>(medal));
    if (!medal) {
        return;
    }
    // Copies and coins are judged apart because the count's colour speaks for the copies alone.
    // With 5 copies of 3 needed but 100 coins of 200, the count is green while the group is dimmed
    // to 0.5 and the arrow hidden.
    const bool hasCopies = info->Count() >= medal->character_equip_need_count;
    const bool canLevelUp = hasCopies && PlayerInfo()->equip_coin >= medal->upgrade_cost_amount;
    charEquipCountText->SetText(Format("{0}/{1}", info->Count(), medal->character_equip_need_count));
    charEquipCountText->SetColor(hasCopies ? ContentsColor::GREEN : kTooFewCopiesColor);
    levelUpCanvasGroup->alpha = canLevelUp ? 1 : kDisabledAlpha;
    levelUpArrowImg->SetActive(canLevelUp);
    if (canLevelUp) {
        Equip::Bob(levelUpArrowImg->node, kArrowRestY);
    } else {
        Tween::KillAll(levelUpArrowImg->node);
    }
    UIUtil::SetButtonEnable(levelUpBtn, canLevelUp);
    levelUpBtnText->SetText(ToText("text_medal_level_up"));
    levelUpBtnCostText->SetText(ExtensionContainer::ToShortString(medal->upgrade_cost_amount));
}

void CharEquipItemView::CharEquipLevelUpDirection() {
    // An earlier fall or shake may still be running and would go on changing the scale or position
    // set next.
    Tween::KillAll(medalObj);
    medalObj->SetScale(kMedalStartScale);
    medalObj->SetAnchoredPosition(kMedalPlace);
    Tween::Scale(medalObj, 1, kMedalFallSeconds).OnComplete([this] { LandMedal(); });
}

void CharEquipItemView::LandMedal() {
    SoundManager::PlaySFX(SFXType::equip_gatcha_A_special);
    // Starts as a child of the medal so that resetting its local placement puts it on the medal's
    // spot; the move to the icon has to come before the shake.
    const Ref<Node> effect = medalLevelUpEffectPrefab.Instantiate(medalObj);
    effect->ResetLocalPlacement();
    effect->SetParentInPlace(itemIconUI->charIcon->node);  // so that it does not shake with the medal
    Tween::Shake(medalObj, kMedalShakeSeconds, kMedalShakeStrength);
}

void CharEquipItemView::OnUpgradeClick() {
    if (onUpgrade) {
        onUpgrade(info);
    }
}

void CharEquipItemView::OnLevelUpClick() {
    if (onLevelUp) {
        onLevelUp(info);
    }
}

}  // namespace asteron
