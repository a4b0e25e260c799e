/*
 * Runs a solo fight from the curtain to the way out. `Start` fills the view and opens the curtain,
 * the view's opening then calls back into `BeginFight`, and `EndFight`, the countdown or the back
 * button brings the end. Two flags steer this: `isGameOver` halts the countdown and blocks a late
 * start, and `isLeaving` lets a single scene change through. `ModeDeparture` covers the way in,
 * holding the main battle paused until the new scene is entered or the attempt is dropped.
 */
#include "modes/solo/solo_mode_controller.h"

#include <utility>

#include "app/game_over/game_over_popup.h"
#include "app/hud/game_scene_ui.h"
#include "app/scenes/curtain.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/team/hero_team.h"
#include "battle/units/base_character_info.h"
#include "engine/layout/describe.h"
#include "modes/solo/solo_scene_ui.h"
#include "stage/enemies/base_enemy_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr float kTimeScale = 1.5f;
constexpr float kClearButtonSpacing = 130;
constexpr Vector3 kClearButtonsPos{30, 118, 0};

}  // namespace

DESCRIBE(SoloModeController) {
    HANDLERS(OnBackClick, OnDebugSpClick);
}

void SoloModeController::Awake() {
    ModeController::Awake();
    sceneUI = GetComponent<SoloSceneUI>();
    Time::SetScale(kTimeScale);
}

void SoloModeController::Start() {
    ShowStageInfo();
    sceneUI->SetCurtainOnOff(false, WhileAlive([this] { StartBattle(); }));
}

void SoloModeController::OnDestroy() {
    // The scale is global and outlives this controller, so without this the next scene would run
    // at 1.5 times the speed too.
    Time::SetScale(1);
}

void SoloModeController::StartBattle() {
    sceneUI->MoveTweenStage(WhileAlive([this] {
        // The player may have gone back during the opening; `OnBackClick` has then set the flag,
        // and no fight may start.
        if (!isGameOver) {
            BeginFight();
        }
    }));
}

void SoloModeController::StartTimer(float seconds) {
    StartRoutine("CoTimer", CoTimer(seconds));
}

Routine SoloModeController::CoTimer(float remaining) {
    sceneUI->SetActiveTimer(true);
    while (remaining > 0) {
        sceneUI->ShowTime(remaining);
        co_await NextFixedStep();
        // Checked right after the wait and before the subtraction, so an ended fight leaves the
        // last shown time standing.
        if (isGameOver) {
            co_return;
        }
        remaining -= Time::kFixedDelta;
    }
    // The last step can take `remaining` below zero, so the final 0 is shown here and not in the
    // loop. A start value of 0 or less comes here without any wait.
    if (HeroTeam::Current()) {
        sceneUI->ShowTime(0);
        OnTimeOver();
    }
}

bool SoloModeController::EndFight() {
    // The exchange sets the flag and reads its old value in one step: the first caller goes on, a
    // second one gets false before touching either side.
    if (std::exchange(isGameOver, true)) {
        return false;
    }
    BaseEnemyManager::Current()->StopAttack();
    HeroTeam::Current()->StopAttackAll();
    return true;
}

void SoloModeController::OpenLossPopup(const std::string& titleImage, const std::string& retryScene) {
    const Ref<GameOverPopup> popup = PopupContainer::CreatePopup<GameOverPopup>();
    // The button's callback copies `retryScene`, because the click comes after this call and its
    // reference parameter are gone.
    if (!retryScene.empty()) {
        popup->AddGlobalButton()
            ->SetSpriteBG("btn_green_upgrade")
            .SetTextTitle("재도전")
            .SetOnClick(WhileAlive([this, retryScene] { SceneChange(retryScene); }));
    }
    popup->AddGlobalButton()->SetSpriteBG("btn_gray_alba").SetTextTitle("나가기").SetOnClick(WhileAlive([this] {
        OnBackClick();
    }));
    popup->SetTitleImage(Sprite::Find("Images/NoAtlas/" + titleImage))
        .SetDescText("능력치, 장비 등을 업그레이드해서 다시 도전해 보세요.")
        .Init();
}

Ref<SideRewardPopup> SoloModeController::OpenClearPopup(std::vector<S::DropStruct> rewards) {
    return SetUpClearPopup(PopupContainer::CreatePopup<SideRewardPopup>(), std::move(rewards));
}

Ref<SideRewardPopup> SoloModeController::SetUpClearPopup(const Ref<SideRewardPopup>& popup,
                                                         std::vector<S::DropStruct> rewards) {
    popup->SetActiveCloseButton(false)
        .SetActiveShadowCloseButton(false)
        .SetActiveConfirmButton(true)
        .SetTextTitle("클리어 보상")
        .SetReward(std::move(rewards))
        .SetSpacingButtonGroup(kClearButtonSpacing)
        .SetPosButtonGroup(kClearButtonsPos)
        .SetOnClose(WhileAlive([this] { OnBackClick(); }));
    return popup;
}

void SoloModeController::SceneChange(const std::string& sceneName) {
    // The flag is shared with `OnBackClick`, so whichever of the two comes first decides where the
    // scene leads.
    if (!std::exchange(isLeaving, true)) {
        ChangeSceneBehind(sceneUI->curtainCanvasGroup, sceneName);
    }
}

void SoloModeController::OnBackClick() {
    // Set before the check on leaving, so the fight counts as over even when a scene change is
    // already under way.
    isGameOver = true;
    if (std::exchange(isLeaving, true)) {
        return;
    }
    // `LobbyOpener` runs here, while the controller still exists; the callback carries its result
    // and not `this`.
    BackKeyManager::instance->SceneChangeAsync("Game", [openLobby = LobbyOpener()] {
        if (GameSceneUI::Instance()) {
            openLobby();
        }
    });
}

void SoloModeController::OnDebugSpClick() {
    for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
        hero->characterUIInfo->SetCurSp(CharacterUIInfo::kMaxSp);
    }
}

// Needs a current mode controller, which is paused at once and kept for the destructor.
ModeDeparture::ModeDeparture() : mainBattle(ModeController::Current()) {
    mainBattle->PauseBattle();
}

ModeDeparture::~ModeDeparture() {
    if (mainBattle) {
        mainBattle->ResumeBattle();
    }
}

void ModeDeparture::EnterScene(const std::string& sceneName) {
    // Emptying the reference is what keeps the destructor from resuming the battle. It also means
    // that this can be called just once per object.
    std::exchange(mainBattle, nullptr)->SceneChange(sceneName);
}

}  // namespace asteron
