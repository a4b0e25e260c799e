/*
 * Moves the HUD's button groups on and off the screen and fades its menu in and out. Start records
 * where the groups are at home, and each later move is computed from those values, so it has to
 * run before the first move. One state tells whether the groups are home or away, and a separate
 * flag locks the menu while it fades. Sending the groups away also closes the menu and tells the
 * GameManager. The features' buttons ask this class whether a popup may open.
 */
#include "app/hud/game_scene_ui.h"

#include "app/game/game_manager.h"
#include "app/hud/hot_time_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/notices/notice_manager.h"
#include "ui/notices/notice_ui.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kMenuFadeSeconds = 0.2f;
constexpr Color kZeroColor{0, 0, 0, 0};

/// How far the groups go to be off the screen, and where the main quest waits.
constexpr float kAway = 500;
constexpr float kFarAway = 800;
// A fixed position, unlike the two distances above, which are added to or taken from a group's
// home.
constexpr float kMainQuestAwayX = -1700;

}  // namespace

DESCRIBE(GameSceneUI) {
    FIELDS(menuButtonObj, menuGroupUIObj, menuGroupBGImg, attendanceNoti, mailNoti, achievementNoti, settingNoti);
    FIELDS(mainQuestBtnUIObj, petPresentBtnUIObj, petPresentToggleObj, presentQuestText, presentPetText, hotTimeGroup);
    FIELDS(menuButtonRt, posionButtonRt, rightTopUIRt, rightBottomUIRt, mainQuestRt);
    PROPERTIES(time, oriMainQuestBtn);
    HANDLERS(OnMenuButtonClick, OnHotTimeToolTipClick);
}

void GameSceneUI::Start() {
    menuButtonObj->SetActive(true);
    menuGroupUIObj->SetActive(false);
    // Just the axis on which each group moves is kept. The main quest's home is not read here; it
    // comes from oriMainQuestBtn.
    oriMenuButton = menuButtonRt->AnchoredPosition().y;
    oriRightBottomBtn = rightBottomUIRt->AnchoredPosition().y;
    oriRightTopBtn = rightTopUIRt->AnchoredPosition().x;
    oriPosionBtn = posionButtonRt->AnchoredPosition().x;
    oriMenuBgColor = menuGroupBGImg->GetColor();
    // Starts transparent so that the first opening has something to fade from; the layout's colour
    // was saved just above.
    menuGroupBGImg->SetColor(kZeroColor);

    mailNoti->Active(NType::Mail_);
    settingNoti->Active(NType::Setting_);
    attendanceNoti->Active(NType::Attendance_);
    achievementNoti->Active(NType::Achievement_);
    NoticeManager::Refresh(NType::Character_);
}

bool GameSceneUI::IsCanclePopup() {
    // Without an EnemyManager nothing blocks the popups.
    return EnemyManager::instance && EnemyManager::instance->isStageClearCheck;
}

void GameSceneUI::Active() {
    // Repeated calls are ignored, so a move under way is not started again.
    if (instance && instance->eState != STATE::ACTIVE) {
        instance->MoveGroups(STATE::ACTIVE);
    }
}

void GameSceneUI::InActive() {
    if (instance && instance->eState != STATE::INACTIVE) {
        instance->SetMenuGroupState(STATE::INACTIVE);
        instance->MoveGroups(STATE::INACTIVE);
    }
}

void GameSceneUI::MoveGroups(STATE state) {
    // Set when the move starts, not when it ends, so an opposite call halfway through is still
    // accepted.
    eState = state;
    const bool isAway = state == STATE::INACTIVE;
    Tween::AnchoredY(menuButtonRt, oriMenuButton + (isAway ? kAway : 0), time);
    Tween::AnchoredX(posionButtonRt, oriPosionBtn - (isAway ? kAway : 0), time);
    Tween::AnchoredX(rightTopUIRt, oriRightTopBtn + (isAway ? kFarAway : 0), time);
    Tween::AnchoredY(rightBottomUIRt, oriRightBottomBtn - (isAway ? kAway : 0), time);
    // Goes to an absolute x: with the default home, from -415 to -1700 and back. The other groups
    // are offset from home, so repeated moves cannot add up.
    Tween::AnchoredX(mainQuestRt, isAway ? kMainQuestAwayX : oriMainQuestBtn, time);
    GameManager::instance->OnBossDirect(isAway);
}

void GameSceneUI::OnMenuButtonClick() {
    SetMenuGroupState(menuGroupUIObj->IsActiveSelf() ? STATE::INACTIVE : STATE::ACTIVE);
}

void GameSceneUI::SetMenuGroupState(STATE state) {
    if (isTweening || state == STATE::END) {
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Holds off further calls until OnComplete clears it; two fades at once would leave the nodes
    // in the state of whichever ended last.
    isTweening = true;
    const bool isOpening = state == STATE::ACTIVE;
    if (isOpening) {
        // Shown before the fade in, or the fade would not be seen. When closing, the group stays
        // active until the fade has ended.
        menuGroupUIObj->SetActive(true);
    }
    Tween::Tint(menuGroupBGImg, isOpening ? oriMenuBgColor : kZeroColor, kMenuFadeSeconds)
        .OnComplete([this, isOpening] {
            isTweening = false;
            menuButtonObj->SetActive(!isOpening);
            menuGroupUIObj->SetActive(isOpening);
            if (isOpening) {
                RefreshNotices();
            }
        });
}

void GameSceneUI::RefreshNotices() {
    NoticeManager::RefreshMission();
    NoticeManager::RefreshUI(NType::Mail_);
    NoticeManager::RefreshUI(NType::Setting_);
}

void GameSceneUI::OnHotTimeToolTipClick() {
    hotTimeGroup->CheckToolTipState();
}

}  // namespace asteron
