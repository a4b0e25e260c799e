/*
 * Draws one hero's toggle and reports when it is entered. SetHero has to run before SettingImages
 * and Refresh, because these use the family key and the row that it stores. Enter and Exit both
 * redraw through Refresh, and only Enter calls the outside handler.
 */
#include "ui/hero_toggles/char_toggle_info.h"

#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(CharToggleInfo) {
    FIELDS(lockObj, onBgImg, teamBgImg, lockBgImg, unLockBgImg, notiObj);
}

void CharToggleInfo::SetHero(const Row<CharacterData>& hero) {
    eToggleType = Upgrade::CharacterTypeOf(hero->anim_controller_name);
    charData = hero;
    SetTextToggle(ToText(hero->name_text_id));
}

void CharToggleInfo::SettingImages() {
    const auto background = [this](std::string_view state) {
        return AtlasContainer::GetSprite(E::AtlasType::UpgradeUI, Format("upgrade_tab_{0}_{1}", eToggleType, state));
    };
    onBgImg->SetSprite(background("on"));
    teamBgImg->SetSprite(background("team"));
    lockBgImg->SetSprite(background("lock"));
    unLockBgImg->SetSprite(background("unlock"));
}

void CharToggleInfo::Refresh(bool isSelect) {
    // Hiding everything first leaves exactly one background showing after the choice below.
    Reset();
    UpdateNoti();
    const bool isUnlocked = Upgrade::Utility::IsUnLock(charData);
    lockObj->SetActive(!isUnlocked);
    // Selection outranks the lock: a locked hero that is selected shows the "on" background and
    // still keeps its lock mark.
    if (isSelect) {
        onBgImg->SetActive(true);
        UIUtil::SetActive(toggleInfoText, true);
    } else if (!isUnlocked) {
        lockBgImg->SetActive(true);
    } else {
        (Upgrade::Utility::IsCharTeamSettingOrder(charData) ? teamBgImg : unLockBgImg)->SetActive(true);
    }
}

void CharToggleInfo::UpdateNoti() {
    // Without a handler the dot stays hidden.
    notiObj->SetActive(onRefreshNoti && onRefreshNoti(charData));
}

void CharToggleInfo::Reset() {
    for (const Ref<Image>& background : {onBgImg, teamBgImg, lockBgImg, unLockBgImg}) {
        background->SetActive(false);
    }
    UIUtil::SetActive(toggleInfoText, false);
}

void CharToggleInfo::Enter() {
    Refresh(true);
    // The local copy stays alive even if the handler replaces the member while it runs.
    if (const auto callback = onEnterToggleInfo) {
        callback(eToggleType);
    }
}

void CharToggleInfo::Exit() {
    Refresh(false);
}

}  // namespace asteron
