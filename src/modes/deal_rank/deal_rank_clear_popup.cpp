/*
 * Fills the result popup of a run, either from the server's rank through `Init` or without one
 * through `InitByFault`. Both slide the popup in first, then show the total and copy the heroes'
 * damage meters from the scene.
 */
#include "modes/deal_rank/deal_rank_clear_popup.h"

#include "base/format.h"
#include "base/json.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/deal_rank/deal_rank_manager.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "modes/deal_rank/deal_rank_scene_ui.h"

namespace asteron {

using ExtensionContainer::ToShortString;

DESCRIBE(DealRankClearPopup) {
    FIELDS(totalDealText, bestTotalDealText, playerRankText, bestScoreIconObj, meterRootTr, meterPrefab);
    HANDLERS(OnConfirmClick);
}

void DealRankClearPopup::Init(const Json& playerRankInfo, const BigInteger& totalDealValue) {
    OnEnter();
    if (playerRankInfo.IsNull()) {
        return;
    }
    // The stored score is in the server's units, so it is scaled up to compare with the run's
    // total.
    const BigInteger stored = FromJson<BigInteger>(playerRankInfo["score"]) * DealRank::ScoreUnit();
    ShowTotal(totalDealValue);
    playerRankText->SetText(Format("<color=yellow>순위: {0}위</color>", playerRankInfo["rank"].AsInt()));
    // Equalling the record also shows the icon. A total of 500 against a stored 700 hides it, and
    // the best record below reads 700.
    bestScoreIconObj->SetActive(totalDealValue >= stored);
    bestTotalDealText->SetText("내 최고 기록: " + ToShortString(std::max(totalDealValue, stored)));
    CopyMeters();
}

void DealRankClearPopup::InitByFault() {
    OnEnter();
    // No total is passed in here, so it is read from the running scene.
    ShowTotal(DealRankManager::instance->TotalCharDealValue());
    playerRankText->SetText("<color=yellow>순위: -</color>");
    bestScoreIconObj->SetActive(false);
    bestTotalDealText->SetText("내 최고 기록: -");
    CopyMeters();
}

void DealRankClearPopup::ShowTotal(const BigInteger& total) {
    totalDealText->SetText("전체 딜량:\n<color=red><size=50>" + ToShortString(total) + "</size></color>");
}

void DealRankClearPopup::CopyMeters() {
    for (const Ref<CharDealMeterUIInfo>& live : DealRankSceneUI::instance->charDealMeterUIInfoSet) {
        // The popup builds meters of its own under `meterRootTr`; the scene's stay where they are.
        const Ref<CharDealMeterUIInfo> copy = meterPrefab.Instantiate<CharDealMeterUIInfo>(meterRootTr);
        copy->InitData(live->charData);
        copy->totalDealValue = live->totalDealValue;
        copy->Refresh();
    }
}

void DealRankClearPopup::OnConfirmClick() {
    DealRankManager::instance->OnBackClick();
}

}  // namespace asteron
