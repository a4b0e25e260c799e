/*
 * Registers openers for the stage result and the game over popup, and a step that asks for a
 * guide. The stage result is filled with sample rewards, so no stage has to be cleared to see it,
 * while game over goes through the character manager.
 */
#include "app/guides/guide_ui.h"
#include "base/enum_names.h"
#include "battle/team/character_manager.h"
#include "stage/result/stage_result_popup.h"
#include "tools/play/player.h"
#include "tools/play/step.h"
#include "tools/play/steps/open.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/rewards/reward_rows.h"
#include "ui/widgets/global_button_view.h"

namespace asteron::play {
namespace {

constexpr int kResultSeconds = 5;

/// What a cleared stage might pay, so that the result has rows to show.
const S::DropStruct kSampleRewards[] = {
    {.reward_type = E::ItemType::currency, .reward_value = "gold", .reward_amount = 15000},
    {.reward_type = E::ItemType::currency, .reward_value = "dia", .reward_amount = 50},
};

void OpenStageResult() {
    const auto popup = PopupContainer::CreatePopup<StageResultPopup>();
    // The button and the timeout share this action, so the popup closes in the same way for both.
    const Action close = [popup] { popup->Close(); };
    for (const S::DropStruct& reward : kSampleRewards) {
        RewardRows::Fill(*popup->AddPopupRewardInfo(), reward, RewardRows::Form::Centred);
    }
    popup->AddGlobalButton()->SetTextTitle("확인").SetOnClick(close);
    popup->SetOnTimeOut(close).SetAutoCloseTimer(kResultSeconds).Init();
}

const Opener kStageResult("StageResultPopup", OpenStageResult);
const Opener kGameOver("GameOverPopup", [] { CharacterManager::instance->GameOverStoryMode(); });

const Step kGuide("guide TYPE", "asks for a feature's guide, as its screen does", [](Player& player, const Line& line) {
    GuideUI::Open(ParseEnum<Guide::Type>(line.At(0).text));
    // The frame also checks the log, so an exception logged while opening fails this step.
    player.RunFrame();
});

}  // namespace
}  // namespace asteron::play
