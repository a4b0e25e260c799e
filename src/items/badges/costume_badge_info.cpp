/*
 * Picks and orders the costumes that can hold badges, and draws each as a row of badge slots with
 * its totals. A row is bound to its costume by `CostumeBadgeParentInfo::Init` and can then be
 * redrawn by `Refresh` as often as the selection changes. Everything shown is worked out from the
 * costume's record at that moment, so no total is stored that could go stale. A tap on a badge
 * travels through `slotClickAction` to the row's `onSlotClick`, with the slot's number added.
 */
#include "items/badges/costume_badge_info.h"

#include <algorithm>

#include "base/strings.h"
#include "core/rules/bingo.h"
#include "core/rules/costume_bonuses.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/badges/costume_badge_dice.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kSlamScale = 8;
constexpr float kSlamSeconds = 0.25f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 5;

Sprite BadgeSprite(std::string_view name) {
    return AtlasContainer::GetSprite(E::AtlasType::BadgeUI, name);
}

// Compares ids as numbers: if the row whose `anim_controller_name` is this costume has id 110, an
// owner at 105 does not qualify yet, and one at 110 does. A costume without such a row counts as
// 0. Without an owner the answer is false.
bool TakesBadges(const PlayerCostumeData& costume) {
    const auto owner = NetDataUtil::GetPlayerCharacterDataByController(costume.char_name);
    const auto form = FindRowIf<CharacterData>(
        [&](const CharacterData& row) { return row.anim_controller_name == costume.costume_id; });
    return owner && ParseInt(owner->data_id) >= (form ? ParseInt(form->id) : 0);
}

}  // namespace

std::vector<Row<PlayerCostumeData>> BadgeCostumes() {
    auto costumes = RowsWhere<PlayerCostumeData>(TakesBadges);
    // Highest dice sum first. The stable sort keeps costumes with equal sums in table order, so
    // they do not swap places between two refreshes.
    std::ranges::stable_sort(costumes, std::greater(),
                             [](const auto& row) { return CommonUtil::GetCostumeDiceSum(*row); });
    return costumes;
}

DESCRIBE(CostumeBadgeInfo) {
    FIELDS(badgeImage, totalValueText, equipEffectPrefab);
    OPTIONAL_FIELDS(selectArrowObj);
    HANDLERS(OnBadgeSlotClick);
}

void CostumeBadgeInfo::Init(int totalAddValue, bool isSelect) {
    const auto badge = FindRowIf<CostumeBadgeData>([&](const auto& row) { return row.IsContain(totalAddValue); });
    node->SetScale(1);
    UIUtil::SetActive(selectArrowObj, isSelect);
    // A value that no badge row contains gets the empty picture and no number, rather than a 0.
    badgeImage->SetSprite(BadgeSprite(badge ? badge->icon_name : "badge_00"));
    totalValueText->SetText(badge ? std::to_string(totalAddValue) : std::string());
}

void CostumeBadgeInfo::EquipTweenBadge() {
    node->SetAsLastSibling();
    // An earlier slam still running would fight this one over the scale.
    Tween::KillAll(node);
    node->SetScale(kSlamScale);
    // Shrinks from 8 times the size to 1, so sound, sparks and shake wait for the moment of
    // impact.
    Tween::Scale(node, 1, kSlamSeconds).OnComplete([this] {
        SoundManager::PlaySFX(SFXType::equip_gatcha_A_special);
        PlayTintedEffect(equipEffectPrefab, node, ContentsColor::YELLOW);
        Tween::Shake(node, kShakeSeconds, kShakeStrength);
    });
}

void CostumeBadgeInfo::OnBadgeSlotClick() {
    // A badge that was given no action ignores the tap.
    if (slotClickAction) {
        slotClickAction();
    }
}

DESCRIBE(CostumeBadgeParentInfo) {
    FIELDS(badgeInfoList, bgImage, bonusBadgeImage, charRectImage, costumeNameText, totalAttackValueText,
           finalAttackValueText);
    HANDLERS(OnButtonClick);
}

void CostumeBadgeParentInfo::Init(const Row<PlayerCostumeData>& costume) {
    playerCostumeData = costume;
    node->SetName(costume->costume_id);
    for (int slot = 0; slot < std::ssize(badgeInfoList); ++slot) {
        // `onSlotClick` is looked up at the tap and not here, so it may be set after `Init`, as
        // the tab does.
        badgeInfoList[slot]->slotClickAction = WhileAlive([this, slot] { onSlotClick(slot); });
    }
}

void CostumeBadgeParentInfo::Refresh(int selectedSlot) {
    for (int slot = 0; slot < std::ssize(badgeInfoList); ++slot) {
        badgeInfoList[slot]->Init(Bingo::SlotValue(*playerCostumeData, slot), slot == selectedSlot);
    }
    // Slots count from 0, so `kNoSlot` matches none of them above and also turns off the row's own
    // highlight.
    const bool isSelect = selectedSlot != kNoSlot;
    const auto costumeData = GetRow<Costume>(playerCostumeData->costume_id);
    bgImage->SetSprite(BadgeSprite(isSelect ? "slot_bg_select" : "slot_bg_default"));
    charRectImage->SetSprite(AtlasContainer::GetSprite(
        E::AtlasType::UpgradeUI, "upgrade_tab_" + costumeData->controller_name + (isSelect ? "team" : "on")));
    costumeNameText->SetText(ToText(costumeData->name_text_id));

    // Below the first tier there is no row, which gives the empty bonus picture and a bonus of 0.
    const auto tier = CommonUtil::GetCostumeBadgeTier(*playerCostumeData);
    bonusBadgeImage->SetSprite(BadgeSprite(tier ? tier->icon_name : "bonus_lv00"));
    totalAttackValueText->SetText(Format(ToText("text_bingo_dice_stat_desc"),
                                         CommonUtil::GetCostumeDiceSum(*playerCostumeData), TotalAttackValue()));
    finalAttackValueText->SetText(Format(ToText("text_final_damge_per_all"), tier ? tier->stat_value : 0.f));
}

// A dice sum of 40 with a setting of 5 gives 200.
int CostumeBadgeParentInfo::TotalAttackValue() const {
    return CommonUtil::GetCostumeDiceSum(*playerCostumeData) *
           NetDataUtil::GetGlobalSettingInt("badge_bingo_attack_mag");
}

}  // namespace asteron
