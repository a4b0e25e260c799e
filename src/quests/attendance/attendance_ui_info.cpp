/*
 * Draws one day of the attendance table: its number, reward icon and amount, the check mark and a
 * pulsing focus frame. `Apply` fills the whole cell and ends in `Refresh`, which can also be
 * called alone when only the claim state has changed. Both stop the running pulse before anything
 * else.
 */
#include "quests/attendance/attendance_ui_info.h"

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/item_icons.h"

namespace asteron {
namespace {

using E::AtlasType;
using E::ItemType;

constexpr float kIconScale = 0.5f;
constexpr float kStoneScale = 1;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

DESCRIBE(AttendanceUIInfo) {
    FIELDS(dayText, itemCountText, itemIconImage, checkObj, focusObj);
    HANDLERS(OnAttendanceUIInfoClick);
}

// The day is stored before the null check, so a tap reports the new number even when the rest of
// the cell is left as it was.
void AttendanceUIInfo::Apply(const Json& rewardToken, int dayNumber, bool isRecved, bool isFocus) {
    StopPulse();
    day = dayNumber;
    if (rewardToken.IsNull()) {
        return;
    }
    dayText->SetText(ToString(day, "D2"));
    ShowReward(FromJson<AttendanceData>(rewardToken));
    Refresh(isRecved, isFocus);
}

void AttendanceUIInfo::ShowReward(const AttendanceData& reward) {
    // A type that cannot be parsed equals none of the cases and ends in the last branch, which
    // sets an empty sprite.
    const auto type = TryParseEnum<ItemType>(reward.item_type);
    const std::string& key = reward.item_value;
    if (type == ItemType::currency) {
        SetSpriteItemIcon(CurrencyIcon(key), kIconScale);
    } else if (type == ItemType::chip) {
        SetSpriteItemIcon(ChipHeroIcon(key), kIconScale);
    } else if (type == ItemType::stone) {
        SetSpriteItemIcon(ItemIcon(*type, key, AtlasType::UI), kStoneScale);
    } else if (type == ItemType::equip) {
        SetSpriteItemIcon(ItemIcon(*type, key, AtlasType::EquipUI), kIconScale);
    } else if (type == ItemType::relic) {
        SetSpriteItemIcon(ItemIcon(*type, key, AtlasType::RelicUI), kIconScale);
    } else {
        SetSpriteItemIcon({}, kIconScale);
        return;
    }
    // Currency amounts are shortened; others are written in full with group separators, 1500 as
    // "1,500".
    itemCountText->SetText(type == ItemType::currency ? ExtensionContainer::ToShortString(reward.item_amount)
                                                      : ToString(reward.item_amount, "N0"));
}

void AttendanceUIInfo::SetSpriteItemIcon(Sprite sprite, float scale) {
    itemIconImage->SetSprite(sprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    itemIconImage->SetNativeSize();
    itemIconImage->node->SetScale(scale);
}

void AttendanceUIInfo::Refresh(bool isRecved, bool isFocus) {
    StopPulse();
    checkObj->SetActive(isRecved);
    focusObj->SetActive(isFocus);
    // The frame swings between 1 and 1.05, 0.6 seconds each way, until `StopPulse` kills the
    // tween.
    tweener = Tween::Scale(focusObj, kPulseScale, kPulseSeconds)
                  .SetEase(Ease::InOutQuad)
                  .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AttendanceUIInfo::StopPulse() {
    tweener.Kill();
    // A killed tween leaves the frame at whatever scale it had reached, and the next pulse would
    // start from there.
    focusObj->SetScale(1);
}

void AttendanceUIInfo::OnAttendanceUIInfoClick() {
    if (onAttendanceUIInfoClick) {
        onAttendanceUIInfoClick(day);
    }
}

}  // namespace asteron
