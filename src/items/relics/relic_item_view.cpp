/*
 * Draws one relic card and passes its clicks on. Apply takes a relic and the current filter, and
 * Adjust redraws the whole card from the relic. The chosen stone lives in the relic's own
 * stoneType, read through CurSelStoneType, and steers the stone icon, the colour of the cost and
 * the marked stone button. Choosing another stone goes through OnStoneBtnClick back into Adjust,
 * while a level-up is left to the owner's callback.
 */
#include "items/relics/relic_item_view.h"

#include "base/strings.h"
#include "core/rules/growth.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "items/popup/equip_look.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr const char* kFirstStone = "water";
constexpr std::string_view kAnyAttribute = "all";
constexpr Color kUnchosenStoneColor = Color::Bytes(31, 44, 78);

// Water, fire and nature have a colour of their own; "all" and any other text fall back to white.
Color NameColor(std::string_view attribute) {
    if (attribute == "water") {
        return Color::Bytes(0, 200, 255);
    }
    if (attribute == "fire") {
        return Color::Bytes(250, 50, 0);
    }
    return attribute == "nature" ? Color::Bytes(5, 250, 0) : ContentsColor::WHITE;
}

std::string DescriptionWith(const RelicData& relic, float value) {
    // A status with "attack" in its name is shown without decimals, the others with two.
    return Format(ToText(relic.desc_text_id), ToString(value, Contains(relic.status, "attack") ? "N0" : "N2"));
}

}  // namespace

/// Chooses one kind of stone for a relic without an attribute.
class RelicStoneButtonInfo : public Component {
    COMPONENT(RelicStoneButtonInfo, Component);

public:
    void Apply(bool isSelect) {
        buttonBgImg->SetColor(isSelect ? ContentsColor::BLACK : kUnchosenStoneColor);
        checkObj->SetActive(isSelect);
    }

    std::string stoneType;
    std::function<void(const std::string&)> onStoneBtnInfoClick;

private:
    void OnStoneBtnClick() {
        // Works on a copy, because the callback redraws the card, and DrawStoneButtons then
        // assigns onStoneBtnInfoClick anew while the old function is still running.
        if (const auto callback = onStoneBtnInfoClick) {
            callback(stoneType);
        }
    }

    Ref<Node> checkObj;
    Ref<Image> buttonBgImg;
};

DESCRIBE(RelicStoneButtonInfo) {
    FIELDS(checkObj, buttonBgImg);
    PROPERTIES(stoneType);
    HANDLERS(OnStoneBtnClick);
}

/// One mark of a relic's grade, lit or grey.
class RelicGradeInfo : public Component {
    COMPONENT(RelicGradeInfo, Component);

public:
    void Apply(bool isEnable) { relicGradeUI->SetColor(isEnable ? ContentsColor::WHITE : ContentsColor::GRAY); }

private:
    Ref<Image> relicGradeUI;
};

DESCRIBE(RelicGradeInfo) {
    FIELDS(relicGradeUI);
    HANDLERS(Apply);
}

DESCRIBE(RelicItemView) {
    FIELDS(relicLevel, lockObj, itemNameText, itemIconImage);
    FIELDS(relicTypeImg, relicCharText, relicDescText, relicNextDescText, goCheck, goComplete);
    FIELDS(relicCountObj, relicEffectObj, relicCountText);
    FIELDS(levelUpObj, levelUpBtnObj, levelInActiveObj, levelCostText, stoneImg, stoneBtnInfoList);
    HANDLERS(OnLevelBtnClick, OnScaleDown, OnScaleUp);
}

void RelicItemView::Apply(const Row<RelicInfo>& relic, RelicTabView::FilterType filter) {
    relicInfo = relic;
    curFilterType = filter;
    // A null relic is stored but draws nothing, so the card keeps its earlier look.
    if (relic) {
        node->SetName("Relic" + relic->RelicTID());
        // Each Apply goes back to water, whereas Adjust keeps the player's choice.
        relic->stoneType = kFirstStone;
        Adjust();
    }
}

void RelicItemView::Adjust() {
    // Guards the draw steps below, which use the relic without a check.
    if (!relicInfo) {
        return;
    }
    DrawIcon();
    DrawStats();
    DrawAttribute();
    DrawCount();
    DrawLevelUpButton();
    DrawStoneButtons();
    lockObj->SetActive(!relicInfo->IsHaving());
    SetSpriteLevelBtn();
    SetTextLevel();
}

std::string RelicItemView::CurSelStoneType() const {
    // Gives water when there is no relic or no choice yet, so the result is never empty.
    return relicInfo && !relicInfo->stoneType.empty() ? relicInfo->stoneType : kFirstStone;
}

void RelicItemView::DrawIcon() {
    itemNameText->SetText(ToText(relicInfo->relicData->name_text_id));
    itemNameText->SetColor(NameColor(relicInfo->RelicType()));
    itemIconImage->SetSprite(CommonUtil::GetSprite(relicInfo->relicData->icon, E::AtlasType::RelicUI));
    itemIconImage->SetColor(Equip::IconColor(relicInfo->IsHaving()));
}

void RelicItemView::DrawStats() {
    const RelicData& relic = *relicInfo->relicData;
    const bool isOwned = relicInfo->IsHaving();
    goCheck->SetActive(isOwned);
    goComplete->SetActive(relicInfo->IsComplete());
    relicDescText->SetColor(Equip::LabelColor(isOwned));
    // A relic that is not owned shows its effect as 0, since it adds nothing yet.
    relicDescText->SetText(DescriptionWith(relic, isOwned ? relicInfo->GetTotalStat() : 0));

    const float nextValue = CommonUtil::GetGrowthValuePer(relic.status_val, relic.status_growth, relicInfo->Level());
    relicNextDescText->SetActive(IsCanLevelUp());
    relicNextDescText->SetText("다음 레벨>>" + DescriptionWith(relic, nextValue));
}

void RelicItemView::DrawAttribute() {
    const std::string attribute = relicInfo->RelicType();
    relicCharText->SetText(ToText("desc_relic_" + attribute + "_char"));
    relicCharText->SetColor(relicInfo->IsHaving() ? ContentsColor::WHITE : ContentsColor::PASS_BLUE);
    relicTypeImg->SetActive(attribute != kAnyAttribute);
    relicTypeImg->SetSprite(CommonUtil::GetSprite("attribute_icon_" + attribute, E::AtlasType::UI));
    relicTypeImg->SetColor(Equip::IconColor(relicInfo->IsHaving()));
}

void RelicItemView::DrawCount() {
    relicCountObj->SetActive(relicInfo->IsHaving() && !relicInfo->IsComplete());
    const int need = relicInfo->CopiesNeeded();
    relicCountText->SetText(Format("{0}/{1}", relicInfo->Count(), need));
    // With 3 copies of 5 needed the text is 3/5 in blue; from 5/5 on it is green.
    relicCountText->SetColor(relicInfo->Count() >= need ? ContentsColor::EQUIP_GREEN : ContentsColor::EQUIP_BLUE);
    relicEffectObj->SetActive(IsCanLevelUp());
    if (IsCanLevelUp()) {
        Equip::Bob(relicEffectObj, 0);
    }
}

void RelicItemView::DrawLevelUpButton() {
    levelUpObj->SetActive(relicInfo->IsHaving() && !relicInfo->IsComplete());
    levelCostText->SetText(ToString(relicInfo->StoneCost(), "N0"));
    // The colour depends on the chosen kind of stone, while the cover over the button follows
    // IsCanLevelUp().
    levelCostText->SetColor(relicInfo->HasStones(CurSelStoneType()) ? ContentsColor::SKY_BLUE
                                                                    : ContentsColor::EQUIP_RED);
    levelInActiveObj->SetActive(!IsCanLevelUp());
}

void RelicItemView::DrawStoneButtons() {
    for (const Ref<RelicStoneButtonInfo>& button : stoneBtnInfoList) {
        // An owned relic of "all" shows its stone buttons; for other relics they are hidden,
        // though still kept up to date.
        button->SetActive(relicInfo->IsHaving() && relicInfo->RelicType() == kAnyAttribute);
        button->onStoneBtnInfoClick = WhileAlive(&RelicItemView::OnStoneBtnClick);
        // Marks the button whose stoneType, a property set in the layout, equals the current
        // choice, so both must be spelled alike.
        button->Apply(button->stoneType == CurSelStoneType());
    }
}

void RelicItemView::SetSpriteLevelBtn() {
    stoneImg->SetActive(!relicInfo->IsComplete());
    stoneImg->SetSprite(ItemIcon(E::ItemType::stone, relicInfo->StoneTID(CurSelStoneType()), E::AtlasType::UI));
}

void RelicItemView::SetTextLevel() {
    relicLevel->SetActive(relicInfo->IsHaving());
    relicLevel->SetText(Format("Lv.{0}/{1}", relicInfo->Level(), relicInfo->MaxLevel()));
}

void RelicItemView::OnStoneBtnClick(const std::string& kind) {
    // A stone can be chosen under the filter "all" alone; under another filter the click is logged
    // and dropped, before any sound.
    if (curFilterType != RelicTabView::FilterType::all) {
        Log::Info("무속성 일때만 클릭 가능합니다.");
        return;
    }
    // Choosing the current stone again would change nothing, so sound and redraw are skipped.
    if (kind == CurSelStoneType()) {
        Log::Info("이미 같은 버튼이에여 멈춰 !!");
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The choice has to be stored before the redraw, which reads it back through
    // CurSelStoneType().
    relicInfo->stoneType = kind;
    Adjust();
}

void RelicItemView::OnLevelBtnClick() {
    // The card spends nothing itself; without a callback the press does nothing.
    if (onLevelBtnClick) {
        onLevelBtnClick(relicInfo, CurSelStoneType());
    }
}

void RelicItemView::OnScaleDown() {
    Equip::ScalePressed(levelUpBtnObj, true);
}

void RelicItemView::OnScaleUp() {
    Equip::ScalePressed(levelUpBtnObj, false);
}

}  // namespace asteron
