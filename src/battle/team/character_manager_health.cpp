// What happens as the team's health runs out: the automatic potion, the warnings, and the end of a run.
#include "app/game_over/game_over_popup.h"
#include "battle/mode_controller.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/graphic.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

/// The automatic potion is drunk at this whole percent and below.
constexpr int kPotionPercent = 10;

constexpr float kBlinkAlpha = 0.2f;
constexpr float kBlinkSeconds = 1;

}  // namespace

// Runs inside SetCharacterTotalCurHp, after the pool is stored. A branch that heals therefore
// re-enters this method before it returns.
void CharacterManager::OnHealthChanged(int percent) {
    // With no maximum the pool is clamped to zero or less, which would otherwise count as a
    // defeat.
    if (characterTotalMaxHp <= 0) {
        return;  // no heroes yet
    }
    switch (mode) {
        case E::GameMode::Battle:
            if (percent <= kPotionPercent) {
                // The refill calls back here with 100 percent, which is above the limit, so the
                // nesting ends there. If a hit leaves -50 of 1000, the pool is 1000 again before
                // the next step reads it, and no warning appears.
                UsePotion();
            }
            ShowEmptyHealth();
            break;
        case E::GameMode::Story:
            ShowEmptyHealth();
            break;
        case E::GameMode::GoldLand:
        case E::GameMode::DealRank:
        case E::GameMode::CollectEvent:
            // The flag is written only once the pool is empty, and before the defeat is reported,
            // so further hits on an empty pool don't end the run twice.
            if (CharacterTotalCurHp() <= 0 && !std::exchange(isEmptyHp, true)) {
                ModeController::Current()->OnTeamDefeated();
                KnockOutAll();
            }
            break;
        default:
            break;
    }
}

void CharacterManager::UsePotion() {
    const Ref<ModeController> controller = ModeController::Current();
    // A controller can refuse the automatic potion; without one, the stock alone decides.
    if (PlayerInfo()->potion_heal <= 0 || (controller && !controller->IsPotionAuto())) {
        return;
    }
    SetCharacterTotalCurHp(characterTotalMaxHp);
    PlayerInfo()->potion_heal -= 1;
    if (IngameNetManager::instance) {
        IngameNetManager::instance->AddEvent(IngameNetManager::EventType::USE_POTION);
    }
    if (controller) {
        controller->RefreshWealthUI();
    }
}

void CharacterManager::ShowEmptyHealth() {
    const bool isEmpty = CharacterTotalCurHp() <= 0;
    if (const Ref<ModeController> controller = ModeController::Current()) {
        controller->isEmptyHealth = isEmpty;
    }
    for (const Ref<Node>& warning : {emptyHealthEffectObj, emptyHealthTextObj}) {
        if (warning) {
            warning->SetActive(isEmpty);
        }
    }
    // The exchange returns the previous state. Of three hits in a row on an empty pool, the first
    // shows the notice and the other two stop here.
    if (std::exchange(isEmptyHp, isEmpty) == isEmpty) {
        return;
    }
    if (isEmpty) {
        SimpleNoti::ShowText("text_empty_hp_notice");
    }
    if (mode == E::GameMode::Battle && potionBgImage) {
        BlinkPotionButton();
    }
}

// Called on each change between empty and not empty, with potionBgImage already checked by the
// caller.
void CharacterManager::BlinkPotionButton() {
    // A running fade would keep writing the alpha, so it ends before the button is made opaque
    // again.
    potionBgTweener.Kill();
    potionBgImage->SetAlpha(1);
    if (isEmptyHp) {
        // The alpha goes from 1 to 0.2 in one second and back in the next, until the tween is
        // killed.
        potionBgTweener =
            Tween::Fade(potionBgImage, kBlinkAlpha, kBlinkSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void CharacterManager::Revive() {
    if (CharacterTotalCurHp() > 0) {
        return;
    }
    // In Battle and Story this write also takes the warnings down, before the fight resumes.
    SetCharacterTotalCurHp(characterTotalMaxHp);
    if (const Ref<ModeController> controller = ModeController::Current()) {
        controller->ResumeBattle();
    }
}

void CharacterManager::GameOverStoryMode() {
    constexpr int kSecondsToAnswer = 5;
    const Ref<GameOverPopup> popup = PopupContainer::CreatePopup<GameOverPopup>();
    // The handlers keep only the pointer to the scene name, so pass string literals, which outlive
    // the popup.
    const auto leaveFor = [popup](const char* sceneName) {
        return [popup, sceneName] {
            popup->Close();
            ModeController::Current()->SceneChange(sceneName);
        };
    };
    popup->AddGlobalButton()->SetColorBg(BgColorType::Green).SetTextTitle("재도전").SetOnClick(leaveFor("Story"));
    popup->AddGlobalButton()
        ->SetColorBg(BgColorType::BlueGray)
        .SetTextTitle(ToText("text_return_game"))
        .SetOnClick(leaveFor("Game"));
    // Five seconds without an answer lead to the same scene as the return button.
    popup->SetTitleImage(Sprite::Find("Images/NoAtlas/txt_timeover"))
        .SetDescText(ToText("desc_timeout", /*isMulLine=*/true))
        .SetTimeOutAction(leaveFor("Game"))
        .SetAutoCloseTimer(kSecondsToAnswer)
        .Init();
}

}  // namespace asteron
