/*
 * Shows the player's gold and gems at the end of a stage, with a place for reward panels. Init
 * fills the two amounts and keeps them current, and the two setters return the popup so that calls
 * can be chained.
 */
#include "stage/result/stage_result_popup.h"

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {

DESCRIBE(StageResultPopup) {
    FIELDS(goldText, gemText, popupRewardInfoPrefab, popupRewardInfoParentTr);
}

void StageResultPopup::Init() {
    SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    Guard();
    // Called once by hand, since the listener below runs only when the wealth next changes.
    OnRefresh();
    Listen(Ui::Events().wealthChanged, &StageResultPopup::OnRefresh);
}

Ref<PopupRewardInfo> StageResultPopup::AddPopupRewardInfo() {
    return popupRewardInfoPrefab.Instantiate<PopupRewardInfo>(popupRewardInfoParentTr);
}

StageResultPopup& StageResultPopup::SetAutoCloseTimer(int time) {
    StartTimer(time);
    return *this;
}

StageResultPopup& StageResultPopup::SetOnTimeOut(Action onTimeOut) {
    // Only one action is kept; a later call replaces it.
    timeOutAction = std::move(onTimeOut);
    return *this;
}

void StageResultPopup::OnRefresh() {
    goldText->SetText(ExtensionContainer::ToShortString(PlayerInfo()->gold));
    gemText->SetText(ToString(PlayerInfo()->dia, "N0"));
}

}  // namespace asteron
