/*
 * Opens the mission popup, builds its three pages and switches between them by showing one menu
 * and one selected tab at a time. The page dots are refreshed on opening and the HUD button's dot
 * on closing, as that dot is computed from the flags of the pages.
 */
#include "quests/achievements/mission_achievement_popup.h"

#include "engine/layout/describe.h"
#include "quests/achievements/mission_pages.h"
#include "ui/notices/notice_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

DESCRIBE(MissionAchievementPopup) {
    FIELDS(menuList, selectedTabList, repeatMissionUIInfo, dailyMissionUIInfo, achievementUIInfo);
    HANDLERS(OnToggleClick);
}

void MissionAchievementPopup::Init() {
    OnEnter();
    for (const NType page : {NType::Achieve_, NType::DailyMission_, NType::RepeatMission_}) {
        NoticeManager::Refresh(page);
    }
    repeatMissionUIInfo->Init();
    dailyMissionUIInfo->Init();
    achievementUIInfo->Init();
    // The flag keeps the opening selection of the first tab from playing the click sound.
    isFirstOpen = true;
    OnToggleClick(0);
    isFirstOpen = false;
}

void MissionAchievementPopup::OnToggleClick(int index) {
    if (!isFirstOpen) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
    }
    for (int page = 0; page < std::ssize(menuList); ++page) {
        menuList[page]->SetActive(page == index);
        selectedTabList.at(page)->SetActive(page == index);
    }
}

void MissionAchievementPopup::Refresh() {
    repeatMissionUIInfo->Refresh();
    dailyMissionUIInfo->Refresh();
    achievementUIInfo->Refresh();
}

void MissionAchievementPopup::Close() {
    // Added before OnExit, so that the callback is in place when the exit begins.
    onExitCallBack.Add([] { NoticeManager::Refresh(NType::Achievement_); });
    OnExit();
}

}  // namespace asteron
