/*
 * Draws one dungeon stage as a row with two looks, normal and selected, of which at most one is
 * active. Apply resets the row, works out the lock from the player's clears and fills the matching
 * group through ShowStage. Clicks go out through the `onSelect` and `onNoti` callbacks, which the
 * owner must set beforehand, as calling an empty `std::function` throws.
 */
#include "story_pvp/collect_event/dungeon_item_ui.h"

#include "base/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "story_pvp/collect_event/data_manager.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

int ClearCount() {
    return CollectEvent::DataManager::Instance().stackPlayCount();
}

}  // namespace

DESCRIBE(CollectEventDungeonItemUI) {
    FIELDS(go_NormalGroup, label_NormalGroup_No, label_NormalGroup_Condition, sprite_NormalGroup_Reward);
    FIELDS(go_SelectGroup, label_SelectGroup_No, label_SelectGroup_Condition, sprite_SelectGroup_Reward, sprite_Lock);
    HANDLERS(OnDungeonItemClick, OnNoti);
}

void CollectEventDungeonItemUI::Clear() {
    dungeonInfoData = nullptr;
    isLock = false;
    isSelect = false;
    go_NormalGroup->SetActive(false);
    go_SelectGroup->SetActive(false);
}

void CollectEventDungeonItemUI::Apply(Dungeon dungeon, bool isSelected) {
    // `dungeon` is a copy, so it survives this reset even when OnSelect passes the row's own
    // `dungeonInfoData`.
    Clear();
    isSelect = isSelected;
    dungeonInfoData = std::move(dungeon);
    if (!dungeonInfoData) {
        return;
    }
    // A stage that needs 5 clears stays locked at 4 and opens at 5; one that needs 0 is open from
    // the start.
    isLock = ClearCount() < dungeonInfoData->need_play_count;
    if (isSelect) {
        go_SelectGroup->SetActive(true);
        return ShowStage(*label_SelectGroup_No, *label_SelectGroup_Condition, *sprite_SelectGroup_Reward);
    }
    go_NormalGroup->SetActive(true);
    sprite_Lock->SetActive(isLock);
    ShowStage(*label_NormalGroup_No, *label_NormalGroup_Condition, *sprite_NormalGroup_Reward);
    label_NormalGroup_No->SetColor(isLock ? ContentsColor::EVENT_GRAY : ContentsColor::EVENT_WHITE);
    label_NormalGroup_Condition->SetColor(isLock ? ContentsColor::EVENT_GRAY : ContentsColor::EVENT_YELLOW);
}

void CollectEventDungeonItemUI::ShowStage(Text& number, Text& condition, Image& reward) const {
    const int needed = dungeonInfoData->need_play_count;
    number.SetText(Format("{0}단계", dungeonInfoData->priority));
    // The shown progress stops at the goal: 8 clears for a stage that needs 5 read (5/5).
    condition.SetText(needed < 1 ? "모든 유저 입장"
                                 : Format("이벤트 던전\n{0}회 클리어 시 입장 ({1}/{2})", needed,
                                          std::min(ClearCount(), needed), needed));
    reward.SetSprite(AtlasContainer::GetSprite(E::AtlasType::RenewUI, dungeonInfoData->reward_icon_name));
    reward.SetNativeSize();
}

void CollectEventDungeonItemUI::OnDungeonItemClick() {
    isLock ? SimpleNoti::ShowText("text_check_enter_condition_desc") : onSelect(dungeonInfoData);
}

void CollectEventDungeonItemUI::OnNoti() {
    onNoti(dungeonInfoData);
}

}  // namespace asteron
