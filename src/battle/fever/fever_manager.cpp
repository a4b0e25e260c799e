/*
 * Runs fever from charge to end. Hero attacks fill a gauge, and a full gauge shows the button or
 * starts fever by itself; CoFeverTime then raises the heroes' attack and speed until the time is
 * up. The places that fill the gauge finish with CheckFeverButtonState, which makes that choice.
 * StopFeverTime undoes what the routine set, whether fever ran out or was cut short. The
 * background sprites load on the side, and fever can run before they arrive.
 */
#include "battle/fever/fever_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/prefs.h"
#include "base/runs.h"
#include "battle/fever/fever_ui_info.h"
#include "battle/mode_controller.h"
#include "battle/team/hero_team.h"
#include "battle/timed_buff.h"
#include "battle/units/base_character_info.h"
#include "core/rules/growth.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/assets/content_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/node_extensions.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kFeverSpeed = 2;
constexpr int kStoryChargePerAttack = 3;

constexpr float kBarEmptyX = 40;
constexpr float kBarTravel = 380;

constexpr int kLevelsPerBackground = 6;
constexpr int kLastBackground = 4;
constexpr int kFramesPerBackground = 3;
constexpr int kStepsPerFrame = 3;

/// The sets are named 1, 3, 5, 7 and 9.
int BackgroundSetOf(int feverLevel) {
    // Levels 1 to 6 use set 1, 7 to 12 set 3, and 25 and above set 9. A level below 1 also gets
    // set 9.
    const int rank =
        feverLevel < 1 ? kLastBackground : std::min((feverLevel - 1) / kLevelsPerBackground, kLastBackground);
    return rank * 2 + 1;
}

int ChargePerAttack() {
    if (const Row<BuffData> buff = BuffInForce("buff_fever_charge_time")) {
        // A buff in force takes the place of the story's charge, even when its type is not
        // "multiply" and it gives only 1. The cast drops fractions: 2.5 charges 2.
        return buff->status_type == "multiply" ? static_cast<int>(buff->status_val) : 1;
    }
    return ModeController::Is(BattleMode::Story) ? kStoryChargePerAttack : 1;
}

float AtFeverLevel(float value, float growth) {
    return CommonUtil::GetGrowthValue(value, growth, PlayerInfo()->fever_level, 1);
}

}  // namespace

DESCRIBE(FeverManager) {
    FIELDS(feverText, feverBarRectTr, feverButtonObj, feverBgPrefab, feverUIPrefab);
    HANDLERS(OnFeverButtonClick);
}

void FeverManager::Init() {
    // A setting that was never stored counts as on; any stored text other than "on" switches the
    // effect off.
    isFeverModeEffect = Prefs::GetString("feverModeEffectOnOff", "on") == "on";
}

void FeverManager::Awake() {
    instance = this;
    feverBgSpriteRenderer = feverBgPrefab.InstantiateInactive()->GetComponent<SpriteRenderer>();
    feverUIInfo = feverUIPrefab.InstantiateInactive()->GetComponent<FeverUIInfo>();
    LoadBackgrounds();
}

void FeverManager::LoadBackgrounds() {
    // Set before the request, so that a load that finishes at once is not marked as running again.
    isLoadingAssets = true;
    ContentLoader::LoadLabel("FeverBgSprite", WhileAlive([this](const ContentLoader::Asset& asset) {
                                 bgSpriteDic[asset.name] = asset.sprite;
                             }),
                             WhileAlive([this] { isLoadingAssets = false; }));
}

void FeverManager::Start() {
    const BattleMode mode = ModeController::CurrentMode();
    // Modes other than the stage open with a full gauge, so fever is on offer from the start.
    if (mode != BattleMode::None && mode != BattleMode::Stage) {
        curAttackCount = kNeedAttackCount;
    }
    // Has to come before the check, which may start a fever at once: with feverTime still 0, its
    // loop would end before the first step.
    Refresh();
    CheckFeverButtonState();
}

void FeverManager::Refresh() {
    const Row<FeverRizuruData> feverData = GetRow<FeverRizuruData>("fever");
    feverText->SetText(Format("Fever Lv.{0}", PlayerInfo()->fever_level));
    feverTime = AtFeverLevel(feverData->status_a_val, feverData->status_a_growth);
    ShowGauge();
    RestartRoutine("CoRefreshBg", CoRefreshBg());
}

Routine FeverManager::CoRefreshBg() {
    co_await While([this] { return isLoadingAssets; });
    // Level 8 looks for bg_fever_lv3_01 to bg_fever_lv3_03. A frame that did not load is left out,
    // so the list may be shorter or empty, and its reader must allow for that.
    feverBgSpriteList.clear();
    const int set = BackgroundSetOf(PlayerInfo()->fever_level);
    for (int frame = 1; frame <= kFramesPerBackground; ++frame) {
        if (const auto found = bgSpriteDic.find(Format("bg_fever_lv{0}_0{1}", set, frame));
            found != bgSpriteDic.end()) {
            feverBgSpriteList.push_back(found->second);
        }
    }
}

void FeverManager::PlusAttackCount() {
    if (isFeverTime) {
        return;
    }
    // The surplus is lost: 199 with a charge of 3 stops at 200.
    curAttackCount = std::min(curAttackCount + ChargePerAttack(), kNeedAttackCount);
    ShowGauge();
    // A story pause empties the gauge and leaves the button up; an empty gauge must not offer a fever.
    CheckFeverButtonState();
}

void FeverManager::CheckFeverButtonState() {
    // The gauge stays full while fever runs, and is not to be spent twice.
    const bool isReady = curAttackCount >= kNeedAttackCount && !isFeverTime;
    feverButtonObj->SetActive(isReady);
    if (isReady && ModeController::Current() && ModeController::Current()->IsFeverAuto()) {
        // The click is refused while the mode is not fighting. The button then stays up, and a
        // later check tries again.
        OnFeverButtonClick();
    }
}

void FeverManager::FeverFullCharge() {
    // Stopping empties the gauge, so it must come before the filling; it also clears isFeverTime,
    // without which the check would not offer the new fever.
    StopFeverTime();
    curAttackCount = kNeedAttackCount;
    Refresh();
    CheckFeverButtonState();
}

void FeverManager::OnFeverButtonClick() {
    if (isFeverTime || (ModeController::Current() && !ModeController::Current()->IsFighting())) {
        return;
    }
    StartRoutine("CoFeverTime", CoFeverTime());
    if (const Ref<HeroTeam> team = HeroTeam::Current(); team && team->mainCharacterInfo) {
        team->mainCharacterInfo->StartFeverAttack();
    }
}

Routine FeverManager::CoFeverTime() {
    const Row<FeverRizuruData> feverData = GetRow<FeverRizuruData>("fever");
    SoundManager::PlaySFX(SFXType::fever);
    feverButtonObj->SetActive(false);
    isFeverTime = true;
    powerUpPer = AtFeverLevel(feverData->status_b_val, feverData->status_b_growth);
    SetSpeed(kFeverSpeed);
    feverUIInfo->Init();

    // What remains is counted apart from feverTime, so a Refresh during fever rescales the bar but
    // does not lengthen or shorten the running fever.
    float remaining = feverTime;
    for (size_t step = 1; remaining > 0; ++step) {
        co_await NextFixedStep();
        remaining -= Time::kFixedDelta;
        ShowBar(remaining / feverTime);
        if (isFeverModeEffect && !feverBgSpriteList.empty()) {
            // A frame lasts three steps: with three sprites, steps 3 to 5 show the second, 6 to 8
            // the third, and step 9 returns to the first.
            feverBgSpriteRenderer->SetSprite(feverBgSpriteList[step / kStepsPerFrame % feverBgSpriteList.size()]);
        }
        feverBgSpriteRenderer->SetActive(isFeverModeEffect);
    }
    // Comes last because it stops this very routine.
    StopFeverTime();
}

void FeverManager::StopFeverTime() {
    StopRoutine("CoFeverTime");
    curAttackCount = 0;
    ShowGauge();
    SetSpeed(1);
    isFeverTime = false;
    powerUpPer = 0;
    feverBgSpriteRenderer->SetActive(false);
    feverUIInfo->SetActive(false);
}

void FeverManager::SetSpeed(float speed) {
    speedUpValue = speed;
    // Reaches only the units present now, each through its animator and, if it has one, its spine
    // animator.
    for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
        hero->animator->speed = speed;
        if (hero->spineAnimator) {
            hero->spineAnimator->speed = speed;
        }
    }
}

void FeverManager::ShowGauge() {
    ShowBar(static_cast<float>(curAttackCount) / kNeedAttackCount);
}

void FeverManager::ShowBar(float fraction) {
    // An empty gauge puts the bar at 40, 100 of 200 attacks at 230 and a full one at 420.
    ExtensionContainer::SetAnchorX(feverBarRectTr, kBarEmptyX + fraction * kBarTravel);
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(FeverManager::isFeverModeEffect);

}  // namespace

}  // namespace asteron
