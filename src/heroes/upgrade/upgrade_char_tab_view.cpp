/*
 * Runs the hero page: the toggle list picks a family, and the page shows the owned hero with its
 * upgrades or a preview of a family that is not owned. A selection arrives through
 * OnEnterToggleInfo, which sets one of the two current rows and empties the other. Later redraws
 * go through Adjust, which draws owned heroes only, and sorting the list leads back into the
 * selection.
 */
#include "heroes/upgrade/upgrade_char_tab_view.h"

#include <map>

#include "battle/assets/character_prefab_container.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "heroes/cards/figure_entrance.h"
#include "heroes/hero_screens.h"
#include "heroes/info/get_hero_popup.h"
#include "heroes/info/stat_power_popup.h"
#include "heroes/upgrade/char_info_group.h"
#include "heroes/upgrade/char_upgrade_group.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

/// Where the preview of each family stands, by the id of its first row.
const std::map<std::string, Vector2> kPreviewPositions = {
    {"200", {-37, -979}}, {"300", {-55, -1216}}, {"400", {-9, -906}},   {"500", {-9, -906}},
    {"600", {9, -1161}},  {"700", {-55, -1216}}, {"800", {-46, -1116}}, {"900", {-9, -1070}},
    {"1000", {-9, -988}}, {"1100", {-9, -1142}}, {"1200", {-9, -906}},  {"1300", {-9, -1070}},
};

}  // namespace

DESCRIBE(UpgradeCharTabView) {
    FIELDS(toggleGroup, charInfoGroup, charUpgradeGroup, unLockHeadCharImg, goTeam, spineParentTr, figureRoot);
    HANDLERS(OnToolTipPowerClick, OnHeroInfoBtnClick);
}

void UpgradeCharTabView::Enter() {
    SetActive(true);
    // The callback is set before Init, so that a toggle entered while the list is being set up
    // already reaches the page.
    toggleGroup->onEnterToggleInfo = WhileAlive(&UpgradeCharTabView::OnEnterToggleInfo);
    toggleGroup->isTapSounded = true;
    toggleGroup->Init();
    charUpgradeGroup->Init(this);
}

void UpgradeCharTabView::Exit() {
    charUpgradeGroup->Destroy();
    toggleGroup->Clear();
    SetActive(false);
}

void UpgradeCharTabView::OnEnterToggleInfo(Upgrade::CharacterType type) {
    curSelectCharData = OwnedHeroOfFamily(EnumName(type));
    // The family's first row is looked up only when no hero of it is owned; for an owned one this
    // becomes empty, which keeps the two rows exclusive.
    curSelectUnLockCharData = curSelectCharData ? nullptr : FirstRowOfFamily(EnumName(type));
    goTeam->SetActive(curSelectCharData && Upgrade::Utility::IsCharTeamSettingOrder(curSelectCharData));
    if (curSelectCharData) {
        Adjust();
        return;
    }
    charInfoGroup->RefreshForUnLock(curSelectUnLockCharData);
    charUpgradeGroup->RefreshForUnLock();
    SetActiveUnLockGroup(true);
    SetUnLockGroupInfo(curSelectUnLockCharData);
}

// For a family that is not owned this does nothing, and the preview stays as OnEnterToggleInfo
// drew it.
void UpgradeCharTabView::Adjust() {
    if (curSelectCharData) {
        charInfoGroup->Apply(curSelectCharData);
        charUpgradeGroup->Apply(curSelectCharData);
        SetActiveUnLockGroup(false);
    }
}

void UpgradeCharTabView::Refresh() {
    Adjust();
    RefreshTogglInfo();
}

void UpgradeCharTabView::RefreshTogglInfo() {
    toggleGroup->Refresh();
}

void UpgradeCharTabView::UpdateToggleNoti() {
    // This touches only the marks on the toggles; the list is not sorted, so the selected hero is
    // not entered again.
    for (const Ref<CharToggleInfo>& toggle : toggleGroup->infos) {
        toggle->UpdateNoti();
    }
}

void UpgradeCharTabView::RefreshByUnLockPacket(const std::string& dataID) {
    // The match is on data_id, the id of the hero's data row. An id that no owned hero has changes
    // nothing and counts nothing.
    const auto hero = FindRowIf<PlayerCharacterData>([&](const auto& owned) { return owned.data_id == dataID; });
    if (!hero) {
        return;
    }
    // This comes before Refresh because Adjust would draw nothing while the page still stands on a
    // preview.
    curSelectCharData = hero;
    Refresh();
    CountGoal(E::GoalType::COLLECT_CHARACTER);
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::COLLECT_CHARACTER, hero->data_id, 1);
}

void UpgradeCharTabView::SetActiveUnLockGroup(bool isActive) {
    if (!isActive) {
        // The figure is made anew for each preview, so hiding the group destroys it rather than
        // keeping it hidden.
        figureRoot->DestroyChildren();
    }
    unLockHeadCharImg->SetActive(isActive);
}

void UpgradeCharTabView::SetUnLockGroupInfo(const Row<CharacterData>& row) {
    using namespace CharacterPrefabContainer;
    const Ref<Figure> figure = SlideInFigure(figureRoot, GetSpinePrefab(row->anim_controller_name, PrefabType::UI));
    // The table is keyed by the id of the family's first row, which is the row selected for a
    // preview: "600" puts the parent at (9, -1161). The parent is moved, not the figure, and only
    // when there is a figure to place.
    if (const auto position = kPreviewPositions.find(row->id); figure && position != kPreviewPositions.end()) {
        spineParentTr->SetAnchoredPosition(position->second);
    }
}

void UpgradeCharTabView::OnToolTipPowerClick() {
    // Only an owned hero has this popup; on a preview the tap is ignored, without a sound.
    if (curSelectCharData) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        StatPowerPopup::Open(curSelectCharData);
    }
}

void UpgradeCharTabView::OnHeroInfoBtnClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (curSelectCharData) {
        GetHeroPopup::Open(curSelectCharData);
    } else {
        GetHeroPopup::OpenLock(curSelectUnLockCharData);
    }
}

}  // namespace asteron
