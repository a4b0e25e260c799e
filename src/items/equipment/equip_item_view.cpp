/*
 * Draws one piece of equipment as a card and passes its button presses to callbacks, so that
 * buying, composing and equipping happen in the owner. Apply binds a piece and resets the effects,
 * then Adjust redraws from the bound row, and Adjust alone is enough after that row has changed.
 * Ownership decides most of the look: lock, colours, and whether the compose and level-up areas
 * show at all. Holding the level-up button starts a timer that asks the owner to show the button
 * of a hundred levels, and releasing it cancels the timer.
 */
#include "items/equipment/equip_item_view.h"

#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "engine/animation/particle_system.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "items/notices/equip_notices.h"
#include "items/popup/equip_look.h"
#include "items/popup/equip_popup.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

/// How long the level-up button is held before the button of a hundred levels appears.
constexpr float kHoldSeconds = 0.5f;
constexpr float kClickFadeSeconds = 0.2f;
constexpr int kFlashCount = 3;
constexpr float kFlashSeconds = 0.025f;

// Joins the lead text, the stat's name and the stat type's pattern into one format string, then
// fills in the number. Glove values are written without decimals, those of the other parts with
// two, so 12.5 reads 12.50 on a part that is no glove.
std::string StatLine(const EquipInfo& item, std::string_view leadTextId, float value) {
    const std::string format = ToText(leadTextId) + CommonUtil::GetTextStatus(item.equipData->status) +
                               NetDataUtil::GetTextStatysType(item.equipData->status_type);
    return Format(format, ToString(value, item.EquipType() == EnumName(Equip::PartsType::glove) ? "N0" : "N2"));
}

}  // namespace

DESCRIBE(EquipItemView) {
    FIELDS(gradeText, levelText, lockObj, effectObj, clickImage, particleSystem);
    FIELDS(itemNameText, itemIconImage, itemIconBgImg, notiObj);
    FIELDS(ownCheckObj, ownStatText, equipCheckObj, equipStatText);
    FIELDS(enchantObj, enchantDescText, enchantGradeText, enchantBgImg);
    FIELDS(levelUpObj, levelUpBtnObj, levelDescText, levelCostText, levelUpBgImg, lvUp100BtnObj, lvUp100CostText);
    FIELDS(equipDescText, equipBgImg, goSpecialBtn);
    HANDLERS(OnLevelBtnClick, OnLevelBtnUnClick, On100LevelBtnClick, OnEnchantBtnClick, OnCharEquipGachaClick,
             OnEquipBtnClick);
}

// A null row is stored too, but what was drawn before stays on the card. Adjust and several button
// handlers test for that null themselves.
void EquipItemView::Apply(const Row<EquipInfo>& item) {
    equipInfo = item;
    if (!item) {
        return;
    }
    node->SetName("Card" + item->Grade());
    // Stopping the routine can catch it between on and off, so the effect node is switched off by
    // hand.
    coEffectEnchant.Stop();
    effectObj->SetActive(false);
    // Hidden before Adjust, which would otherwise also price the next hundred levels for the new
    // piece.
    OnClose();
    Adjust();
}

void EquipItemView::Adjust() {
    if (!equipInfo) {
        return;
    }
    lockObj->SetActive(!equipInfo->IsHaving());
    levelText->SetActive(equipInfo->IsHaving());
    levelText->SetText(Format("Lv.{0}/{1}", equipInfo->Level(), equipInfo->MaxLevel()));
    DrawIcon();
    DrawStats();
    DrawEnchantButton();
    DrawLevelUpButton();
    DrawEquipButton();
    // The held button goes on buying levels, which moves the price of the next hundred.
    if (lvUp100BtnObj->IsActiveSelf()) {
        DrawLvUp100Cost();
    }
}

void EquipItemView::DrawIcon() {
    // A stack that is full enough to compose overrides the grade's own colour, on both the grade
    // and the name.
    const Color gradeColor = equipInfo->IsFullStack() ? ContentsColor::EQUIP_ENCAHNT : equipInfo->GradeColor();
    gradeText->SetText(equipInfo->Grade());
    gradeText->SetColor(gradeColor);
    itemNameText->SetText(equipInfo->Name());
    itemNameText->SetColor(gradeColor);
    itemIconImage->SetSprite(equipInfo->Icon());
    itemIconImage->SetColor(Equip::IconColor(equipInfo->IsHaving()));
    itemIconBgImg->SetColor(Equip::IconColor(equipInfo->IsHaving()));
    notiObj->SetActive(EquipNotice::IsNew(*equipInfo));
}

void EquipItemView::DrawStats() {
    const float total = Equip::Utility::GetTotalStat(*equipInfo);
    // none_equip_rate is a percentage: a total of 50 at a rate of 20 gives 50 * 20 * 0.01 = 10 for
    // merely owning the piece. The equipped line below shows the whole 50.
    const float ownedShare = total * static_cast<float>(equipInfo->equipData->none_equip_rate) * 0.01f;
    ownCheckObj->SetActive(equipInfo->IsHaving());
    ownStatText->SetColor(Equip::LabelColor(equipInfo->IsHaving()));
    ownStatText->SetText(StatLine(*equipInfo, "desc_equip_own", ownedShare));
    equipCheckObj->SetActive(equipInfo->IsEquip());
    equipStatText->SetColor(Equip::LabelColor(equipInfo->IsEquip()));
    equipStatText->SetText(StatLine(*equipInfo, "desc_equip_equipped", total));
}

void EquipItemView::DrawEnchantButton() {
    enchantObj->SetActive(equipInfo->IsHaving());
    if (!equipInfo->IsHaving()) {
        return;
    }
    // Relies on the part's list ending with its highest grade.
    const bool isTopOfPart =
        equipInfo->Grade() == EquipManager::GetEquipInfoList(equipInfo->EquipType()).back()->Grade();
    enchantDescText->SetText(ToText("desc_equip_upgrade"));
    enchantGradeText->SetText(Format("{0}/{1}", equipInfo->Count(), EquipPopup::UPGRADE_NEED_CNT));
    enchantGradeText->SetColor(equipInfo->IsFullStack() ? ContentsColor::WHITE : ContentsColor::PASS_BLUE);
    // The highest grade has nothing to be composed into, so its button stays unlit even with a
    // full stack. This is display only: a press is reported either way.
    enchantBgImg->SetActive(equipInfo->IsFullStack() && !isTopOfPart);
}

void EquipItemView::DrawLevelUpButton() {
    levelUpObj->SetActive(equipInfo->IsHaving());
    if (!equipInfo->IsHaving()) {
        return;
    }
    // Leaves before the price is computed, since there is no next level to pay for.
    if (equipInfo->IsMaxLevel()) {
        levelCostText->SetText("MAX");
        levelUpBgImg->SetActive(false);
        return;
    }
    const BigInteger cost = Equip::Utility::GetNeedCoinToLvUp(equipInfo, equipInfo->Level());
    levelDescText->SetText(ToText("desc_equip_lvup"));
    levelCostText->SetText(ExtensionContainer::ToShortString(cost));
    // A wallet that holds exactly the price counts as enough.
    levelUpBgImg->SetActive(cost <= PlayerInfo()->equip_coin);
}

void EquipItemView::DrawEquipButton() {
    const auto label = [this](std::string_view textId, Color color) {
        equipDescText->SetText(ToText(textId));
        equipDescText->SetColor(color);
    };
    if (!equipInfo->IsHaving()) {
        label("desc_equip_unheld", ContentsColor::GRAY);
    } else if (equipInfo->IsEquip()) {
        label("desc_equip_equipping", ContentsColor::GREEN);
    } else {
        label("desc_equip_mount", ContentsColor::WHITE);
    }
    // Lit just for a piece that is owned and not yet worn, the one state in which equipping
    // changes something.
    equipBgImg->SetActive(equipInfo->IsHaving() && !equipInfo->IsEquip());
    goSpecialBtn->SetActive(equipInfo->CanDraw());
}

// The label names what a tap buys, all or nothing, so a wallet that falls short shows a price above it.
void EquipItemView::DrawLvUp100Cost() {
    const Equip::LevelBatch batch = Equip::Utility::NextBatch(equipInfo);
    lvUp100CostText->SetText(ExtensionContainer::ToShortString(batch.needCoin) + Format("({0})", batch.levels));
}

// The press is reported at once, and the hold timer starts afterwards. Stopping the old timer
// first keeps two presses from running two timers side by side.
void EquipItemView::OnLevelBtnClick() {
    Equip::ScalePressed(levelUpBtnObj, true);
    if (onLevelBtnClick) {
        onLevelBtnClick(this, equipInfo);
    }
    coHold.Stop();
    coHold = StartRoutine(CoCheckShowLvUp100Btn());
}

// A release within the hold time cancels the timer, so a short tap never brings up the button of a
// hundred levels. Once that button is up, releasing does not hide it here.
void EquipItemView::OnLevelBtnUnClick() {
    Equip::ScalePressed(levelUpBtnObj, false);
    coHold.Stop();
    if (onLevelBtnUnClick) {
        onLevelBtnUnClick();
    }
}

// The button stays up for the next hundred, until there are no levels left to buy.
void EquipItemView::On100LevelBtnClick() {
    Report(on100LevelBtnClick);
    if (equipInfo && equipInfo->IsMaxLevel() && onClose100LvBtn) {
        onClose100LvBtn();
    }
}

// Presses on a piece that is not owned are dropped here and never reach the owner.
void EquipItemView::OnEquipBtnClick() {
    if (equipInfo && equipInfo->IsHaving()) {
        Report(onEquipBtnClick);
    }
}

// Both the callback and the row handle are copies. A handler may therefore rebind this card or
// replace its callbacks while it runs, without changing the argument it was given.
void EquipItemView::Report(ItemCallback callback) const {
    if (callback) {
        callback(Row(equipInfo));
    }
}

void EquipItemView::OnClose() {
    lvUp100BtnObj->SetActive(false);
}

// Nothing is timed when the big button is already up or no level is left. After the wait the owner
// is asked to show the button, and asked to close it again in the same step if the wallet cannot
// pay for the hundred. No wait lies between the two calls.
Routine EquipItemView::CoCheckShowLvUp100Btn() {
    if (lvUp100BtnObj->IsActiveSelf() || equipInfo->IsMaxLevel()) {
        co_return;
    }
    co_await Fixed::WaitForSeconds(kHoldSeconds);
    if (onShow100LvBtn) {
        onShow100LvBtn(this);
    }
    if (Equip::Utility::LevelUp100(equipInfo).needCoin > PlayerInfo()->equip_coin && onClose100LvBtn) {
        onClose100LvBtn();
    }
    DrawLvUp100Cost();
}

// The particles switch themselves off, so a level-up in between does not restart them.
void EquipItemView::DOActLevelUpEffect() {
    particleSystem->SetActive(true);
}

void EquipItemView::DOActClickEffect() {
    // Without this, the completion of an earlier fade could hide the image in the middle of the
    // new one. A full run fades in for 0.2 s and out for 0.2 s, then deactivates the image.
    Tween::KillAll(clickImage);
    clickImage->SetActive(true);
    clickImage->SetAlpha(0);
    Tween::Fade(clickImage, 1, kClickFadeSeconds).OnComplete([this] {
        Tween::Fade(clickImage, 0, kClickFadeSeconds).OnComplete([this] { clickImage->SetActive(false); });
    });
}

void EquipItemView::DOActEffectEnchant() {
    coEffectEnchant.Stop();
    coEffectEnchant = StartRoutine(CoEffectEnchant());
}

// Three flashes of 0.025 s on and 0.025 s off, about 0.15 s in all. It ends with the effect off
// unless it is stopped midway.
Routine EquipItemView::CoEffectEnchant() {
    for (int flash = 0; flash < kFlashCount; ++flash) {
        effectObj->SetActive(true);
        co_await Seconds(kFlashSeconds);
        effectObj->SetActive(false);
        co_await Seconds(kFlashSeconds);
    }
}

}  // namespace asteron
