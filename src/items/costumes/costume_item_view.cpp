/*
 * Draws one costume's card and turns its taps into callbacks for the tab. Apply looks up a new
 * CostumeState, hands it to the reel and runs RefreshUI, whose setters all read that one state.
 * The state holds rows, so a level or option written into them shows at the next RefreshUI, while
 * ownership is settled anew only by Apply. The tap handlers check the state and the wallet first
 * and then call the std::function members, so the tab must set these before the card is used.
 */
#include "items/costumes/costume_item_view.h"

#include "battle/assets/character_prefab_container.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/costumes/costume_growth_reel.h"
#include "items/popup/equip_look.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"

namespace asteron {
namespace {

constexpr int kFirstBonusLevel = 50;
constexpr int kSecondBonusLevel = 100;
constexpr float kArrowRestY = 5.9f;
constexpr int kOddsFontSize = 30;

constexpr Vector3 kFigurePlace = {-30, -509, 0};
constexpr float kSlideFromX = -250;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLockedBrightness = 0.2f;
constexpr std::pair<const char*, float> kFigureScales[] = {
    {"RiZuru_", 0.7f},  {"DuderUzadu_", 0.7f}, {"VoRaziVod_", 0.7f}, {"DoVo_", 0.7f},  {"Nanki_", 0.65f},
    {"B_", 0.65f},      {"JaneSonata_", 0.6f}, {"MattDion_", 0.6f},  {"Maxim_", 0.6f}, {"Kirilo_", 0.6f},
    {"Withrow_", 0.6f}, {"Danyang_", 0.6f},    {"Raru_", 0.6f}};

int NeedSkeinForChangeSlot() {
    return NetDataUtil::GetGlobalSettingInt("costume_slot_change_skein");
}

// Level 1 gives the bare base values, and each level above it adds the growth once: base 10 with
// growth 2 at level 5 gives 10 + 2 * 4 = 18. The labels must be bound in the order attack,
// critical damage, health; `at` throws if fewer than three are there.
void WriteStats(const std::vector<Ref<Text>>& labels, const Costume& costume, int level) {
    const auto gained = static_cast<float>(level - 1);
    labels.at(0)->SetText("공격력 +" + ToString(costume.attack_base + costume.attack_growth * gained, "N0") + "%");
    labels.at(1)->SetText("치명타 대미지 +" +
                          ToString(costume.critdamage_base + costume.critdamage_growth * gained, "F2") + "%");
    labels.at(2)->SetText("체력 +" + ToString(costume.hp_base + costume.hp_growth * gained, "N0") + "%");
}

// The bonus text and its value are written whether or not the level is reached; only the colour
// and the mark tell the two cases apart.
void DrawBonus(Text& label, Node& mark, const std::string& textId, float value, bool isReached) {
    label.SetText(Format(ToText(textId), value));
    label.SetColor(isReached ? ContentsColor::YELLOW : ContentsColor::AMPLE_GRAY);
    mark.SetActive(isReached);
}

}  // namespace

DESCRIBE(CostumeItemView) {
    FIELDS(label_Level, label_Name, label_UnLockDesc, spineParentTr, go_Equip, go_Change, go_Lock,
           go_CostumeShopButton);
    FIELDS(curStatLabels, nextStatLabels, curStatBgs, go_NextGroup, sprite_LevelUp);
    FIELDS(go_BonusLv50, go_BonusLv100, sprite_BonusLv50, sprite_BonusLv100, label_BonusLv50, label_BonusLv100);
    FIELDS(go_ButtonGroup, button_1_LvUp, button_10_LvUp, go_RadioButton_1Up, go_RadioButton_10Up, sprite_Select1Up,
           sprite_Select10Up, label_Skein, label_Cost_For1LvUp, label_Cost_For10LvUp);
    FIELDS(go_Growth, go_ToolTipRoot, label_ChangeSlotCost, reel);
    HANDLERS(OnEquipClick, On1LevelUpClick, On10LevelUpClick, On1UpRadioButtonClick, On10UpRadioButtonClick,
             OnMoveCostumeShopClick, OnChangeSlot, OnStopGrowthDirection, OnNoti);
}

void CostumeItemView::Apply(Upgrade::CharacterType type, int index, bool isRefresh) {
    toggleType = type;
    selectIndex = index;
    state = CostumeState::Of(ToggleKey(), index);
    // Stands before the early return, so a card left without a costume also ends its spin.
    reel->Apply(state);
    // An owned costume is shown even if its row says hide; the flag keeps back only those that the
    // player lacks.
    SetActive(state.selCostumeData && (state.isHaving || state.selCostumeData->hide != 1));
    if (!state.selCostumeData) {
        return;
    }
    node->SetName(state.selCostumeData->id);
    // A refresh skips this block, otherwise the figure would slide in again and the chosen step
    // would jump back after each level bought.
    if (!isRefresh) {
        selectRadioButtonType = RadioButtonType::LvUp_1;
        SetSpine();
    }
    RefreshUI();
}

// Works on the state already held and never touches the reel, so it can run on every wallet change
// without ending a spin.
void CostumeItemView::RefreshUI() {
    if (!state.selCostumeData) {
        return;
    }
    SetTopButton();
    SetStatValue();
    SetNextStatValue();
    SetLevelBonuses();
    SetBottomButton();
    SetGrowthCost();
}

// Builds the key form that CostumesOf and kFigureScales use: the enum name DoVo becomes "DoVo_".
std::string CostumeItemView::ToggleKey() const {
    return EnumName(toggleType) + "_";
}

void CostumeItemView::SetSpine() {
    if (const Ref<Figure> figure = ShowHeroFigure(spineParentTr, state.selCostumeData->id)) {
        figure->node->SetAnchoredPosition({kSlideFromX, 0});
        Tween::AnchoredX(figure->node, 0, kSlideSeconds).SetEase(Ease::OutQuint);
        const float brightness = state.isHaving ? 1 : kLockedBrightness;
        // Alpha starts at 0 so that the fade has something to raise. The brightness stays as set
        // here: 1 for an owned costume, 0.2 for a locked one, which leaves it a dark shape.
        figure->SetColor({brightness, brightness, brightness, 0});
        Tween::Fade(Ref<Graphic>(figure), 1, kSlideSeconds);
    }
    // Runs even when no figure came back. A family that matches no key leaves the place and scale
    // of the node untouched.
    for (const auto& [key, scale] : kFigureScales) {
        if (IsSameFamilyKey(key, ToggleKey())) {
            spineParentTr->SetLocalPosition(kFigurePlace);
            spineParentTr->SetScale(scale);
        }
    }
}

// Exactly one of the three marks is on, because IsEquip is false for a costume that the player
// does not have.
void CostumeItemView::SetTopButton() {
    const bool isEquip = state.IsEquip();
    go_Lock->SetActive(!state.isHaving);
    go_Equip->SetActive(isEquip);
    go_Change->SetActive(state.isHaving && !isEquip);
}

void CostumeItemView::SetStatValue() {
    const Costume& costume = *state.selCostumeData;
    label_Level->SetText(Format("Lv.{0}/{1}", state.Level(), costume.max_level));
    label_Name->SetText(ToText(costume.name_text_id));
    // Without an owned row Level() is 1, so a locked costume shows its base values, in grey.
    WriteStats(curStatLabels, costume, state.Level());
    for (size_t i = 0; i < curStatLabels.size(); ++i) {
        curStatLabels[i]->SetColor(state.isHaving ? ContentsColor::YELLOW : ContentsColor::GRAY);
        curStatBgs.at(i)->SetColor(Equip::IconColor(state.isHaving));
    }
    // The two hints exclude each other: a base costume is unlocked by its hero's grade, any other
    // is pointed to the shop. The number shown is the card's own index, the same one that
    // CostumeState::Of compares with the grade.
    label_UnLockDesc->SetActive(!state.isHaving && state.isBaseCostume);
    label_UnLockDesc->SetText(Format("향 {0}레벨에 해금", selectIndex));
    go_CostumeShopButton->SetActive(!state.isHaving && !state.isBaseCostume);
}

void CostumeItemView::SetNextStatValue() {
    // Depends on the wallet as well as on the level: the preview vanishes when a single level
    // cannot be paid for. Past this check Level() + 1 cannot exceed max_level, since CanLevelUp
    // refuses a costume at its maximum.
    const bool isCanLvUp_1 = state.CanLevelUp(1);
    go_NextGroup->SetActive(isCanLvUp_1);
    sprite_LevelUp->SetActive(isCanLvUp_1);
    if (!isCanLvUp_1) {
        return;
    }
    WriteStats(nextStatLabels, *state.selCostumeData, state.Level() + 1);
    // Every kill changes the wallet, and the arrow must not jerk back each time.
    if (!Tween::IsTweening(sprite_LevelUp)) {
        Equip::Bob(sprite_LevelUp, kArrowRestY);
    }
}

void CostumeItemView::SetLevelBonuses() {
    const Costume& costume = *state.selCostumeData;
    go_BonusLv50->SetActive(state.isHaving);
    go_BonusLv100->SetActive(state.isHaving);
    DrawBonus(*label_BonusLv50, *sprite_BonusLv50, costume.level_50_bonus_text_id, costume.level_50_bonus_value,
              state.Level() >= kFirstBonusLevel);
    DrawBonus(*label_BonusLv100, *sprite_BonusLv100, costume.level_100_bonus_text_id, costume.level_100_bonus_value,
              state.Level() >= kSecondBonusLevel);
}

void CostumeItemView::SetBottomButton() {
    go_ButtonGroup->SetActive(state.isHaving && !state.IsMaxLv());
    // The long step shrinks near the top: at level 95 of 100 it is 5 levels, and the cost is
    // checked for those 5.
    const bool isCanLvUp_10 = state.CanLevelUp(state.LevelUp());
    go_RadioButton_1Up->SetActive(state.CanLevelUp(1));
    go_RadioButton_10Up->SetActive(isCanLvUp_10);
    // Falls back to the short step before anything below reads the choice; otherwise the selection
    // would rest on a radio button that has just been hidden. The choice does not return by itself
    // when the wallet fills up again.
    if (!isCanLvUp_10) {
        selectRadioButtonType = RadioButtonType::LvUp_1;
    }

    const bool isLongStep = selectRadioButtonType == RadioButtonType::LvUp_10;
    sprite_Select1Up->SetActive(!isLongStep);
    button_1_LvUp->SetActive(!isLongStep);
    sprite_Select10Up->SetActive(isLongStep);
    button_10_LvUp->SetActive(isLongStep);

    // Must follow the fallback above, so that the price belongs to the button on show.
    const CommonUtil::CostumeCost cost = state.Cost(isLongStep ? state.LevelUp() : 1);
    const Row<PlayerInfoData> account = PlayerInfo();
    label_Skein->SetText(Format("{0}/{1}", account->skein, cost.skein));
    label_Skein->SetColor(account->skein < cost.skein ? ContentsColor::RED : ContentsColor::EQUIP_BLUE);
    const Ref<Text>& price = isLongStep ? label_Cost_For10LvUp : label_Cost_For1LvUp;
    price->SetText(ToString(cost.dia, "N0"));
    price->SetColor(account->dia < cost.dia ? ContentsColor::RED : ContentsColor::WHITE);
}

// Takes over where SetBottomButton hides the level buttons: rolling a new option is open only at
// the maximum level.
void CostumeItemView::SetGrowthCost() {
    go_Growth->SetActive(state.IsMaxLv());
    if (state.IsMaxLv()) {
        const int price = NeedSkeinForChangeSlot();
        label_ChangeSlotCost->SetText(ToString(price, "N0"));
        label_ChangeSlotCost->SetColor(PlayerInfo()->skein >= price ? ContentsColor::WHITE : ContentsColor::RED);
    }
}

void CostumeItemView::OnEquipClick() {
    if (state.isHaving && !state.IsEquip()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        onEquip(state);
    }
}

void CostumeItemView::On1LevelUpClick() {
    BuyLevels(1, on1LevelUp);
}

void CostumeItemView::On10LevelUpClick() {
    BuyLevels(state.LevelUp(), on10LevelUp);
}

// The wallet is read at the tap and not taken from the last redraw. `send` gets only the state, so
// the tab works out the number of levels again with the same LevelUp().
void CostumeItemView::BuyLevels(int levels, const std::function<void(const CostumeState&)>& send) {
    if (!state.isHaving) {
        return;
    }
    if (!state.CanLevelUp(levels)) {
        return SimpleNoti::ShowText("noti_need_more_goods");
    }
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    send(state);
}

void CostumeItemView::ChooseStep(RadioButtonType step) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // std::exchange stores the new step and returns the old one, so a tap on the step already
    // chosen redraws nothing. The redraw may still put the choice back to one level if the long
    // step is too dear.
    if (std::exchange(selectRadioButtonType, step) != step) {
        RefreshUI();
    }
}

void CostumeItemView::OnMoveCostumeShopClick() {
    onMoveCostumeShop();
}

void CostumeItemView::OnChangeSlot() {
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    // A spinning reel blocks a second roll until it has come to rest.
    if (!state.IsMaxLv() || reel->IsPlayingDirection()) {
        return;
    }
    if (PlayerInfo()->skein < NeedSkeinForChangeSlot()) {
        return SimpleNoti::ShowText("noti_need_more_goods");
    }
    // An option already at the top value is kept from being rolled away, and no skein is spent on
    // it.
    if (state.HasTopGrowth()) {
        return SimpleNoti::ShowText("text_max_costume_growth_value");
    }
    // The spin starts before the request goes out, so IsPlayingDirection already holds off another
    // tap and ShowRolledOption finds a reel to stop when the answer comes.
    reel->OnGrowthDirection();
    onChangeSlot(state);
}

void CostumeItemView::OnStopGrowthDirection() {
    reel->OnStopGrowthDirection();
}

// The card may have been filled again while the answer was on its way, or the player stopped the reel early; then no
// spinning reel is left to come to rest on the new option.
void CostumeItemView::ShowRolledOption() {
    if (reel->IsPlayingDirection()) {
        reel->OnStopGrowthDirection();
    } else {
        // The state needs no new lookup here, as TakeCostume wrote the new growth_id into the very
        // row that it holds.
        reel->Apply(state);
    }
}

void CostumeItemView::OnNoti() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    CommonToolTipUI::Open(go_ToolTipRoot)
        ->Apply(GrowthOddsText(), /*bUseTextID=*/false, kOddsFontSize, TextAnchor::MiddleLeft);
}

}  // namespace asteron
