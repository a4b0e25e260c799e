/*
 * Binds a pool of toggles to the sorted heroes and links them with the state manager and the
 * owning screen. A tap runs through OnToggleTap to OnToggleInfoClick, which either ignores it or
 * changes the state. Entering a toggle is reported back through OnEnterToggleInfo to the group's
 * own callback.
 */
#include "ui/hero_toggles/common_char_toggle_group.h"

#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

DESCRIBE(CommonCharToggleGroup) {
    FIELDS(scroll, togglePrefab, goRoot);
}

void CommonCharToggleGroup::Init() {
    BindToggles(Upgrade::CharacterType::RiZuru);
    scroll->SetNormalizedPosition(1);
}

void CommonCharToggleGroup::Refresh() {
    // The state is read before BindToggles destroys the manager's entries, so the selection
    // survives the rebuild.
    BindToggles(toggleMgr.currentState);
}

void CommonCharToggleGroup::Clear() {
    toggleMgr.Destroy();
    // The list is emptied before the first node goes, so nothing that runs during destruction
    // finds a dying toggle in it.
    for (const Ref<CharToggleInfo>& toggle : std::exchange(infos, {})) {
        toggle->node->DestroyImmediate();
    }
}

void CommonCharToggleGroup::OnToggleInfoClick(Upgrade::CharacterType toggleType) {
    if (!PopupContainer::FindPopup("RushTowerPopup") ||
        NetDataUtil::GetPlayerCharacterDataByController(EnumName(toggleType) + "_")) {
        toggleMgr.ChangeState(toggleType);
    }
}

void CommonCharToggleGroup::OnToggleTap(Upgrade::CharacterType toggleType) {
    // The sound comes before the ownership test, so a tap that is then ignored is heard too.
    if (isTapSounded) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
    }
    OnToggleInfoClick(toggleType);
}

void CommonCharToggleGroup::OnEnterToggleInfo(Upgrade::CharacterType toggleType) {
    if (const auto callback = onEnterToggleInfo) {
        callback(toggleType);
    }
}

// A toggle keeps its place while the order changes, so it may stand for another hero than before.
void CommonCharToggleGroup::BindToggles(Upgrade::CharacterType selected) {
    // Old entries are dropped first, since a toggle may be about to take another family's key.
    toggleMgr.Destroy();
    const std::vector<Row<CharacterData>> heroes = Upgrade::Utility::SortedBaseHeroes();
    while (infos.size() < heroes.size()) {
        infos.push_back(togglePrefab.Instantiate<CharToggleInfo>(goRoot));
    }
    for (size_t i = 0; i < heroes.size(); ++i) {
        CharToggleInfo& toggle = *infos[i];
        toggle.SetHero(heroes[i]);
        toggle.node->SetName(EnumName(toggle.eToggleType));
        toggle.onToggleInfoClick = WhileAlive(&CommonCharToggleGroup::OnToggleTap);
        toggle.onEnterToggleInfo = WhileAlive(&CommonCharToggleGroup::OnEnterToggleInfo);
        // Each toggle gets a copy, and Refresh below already calls it; a handler set later takes
        // effect only at the next binding.
        toggle.onRefreshNoti = onRefreshNoti;
        toggle.SettingImages();
        toggle.Refresh(toggle.eToggleType == selected);
        toggleMgr.Add(toggle.eToggleType, toggle);
    }
    // Forced, because a refresh names the state that was already current and it must still be
    // entered.
    toggleMgr.ChangeState(selected, /*forced=*/true);
}

}  // namespace asteron
