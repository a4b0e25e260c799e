/*
 * Builds one row view for each entry of a page's Source and runs the claims of single rows and of
 * the whole page. The subclasses choose the rows, the type sent with a claim and whether claims
 * are refused. Both claim routines first wait for FlushPlayEvents and only then decide what to
 * claim, because the state may change during the wait.
 */
#include "quests/achievements/mission_pages.h"

#include "core/schema/rows/quests.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_views.h"
#include "quests/achievements/reward_claim.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

DESCRIBE(MissionPage) {
    FIELDS(viewPrefab, gridTr, allRewardButton);
}

DESCRIBE(AchievementUIInfo) {}
DESCRIBE(DailyMissionUIInfo) {}
DESCRIBE(RepeatMissionUIInfo) {}

void MissionPage::Init() {
    curViewDic.clear();
    for (const Row<AchievementData>& data : Source()) {
        const auto view = viewPrefab.Instantiate<MissionView>(gridTr);
        view->Init(data, this);
        curViewDic.emplace(data->id, view);
    }
    Refresh();
}

void MissionPage::Refresh() {
    RefreshDataView();
    SetAllRewardButton();
}

void MissionPage::RefreshDataView() {
    for (const auto& [id, view] : curViewDic) {
        view->Refresh();
    }
}

// Has to run again after each claim or progress change, since the button's look and its enabled
// state are set only here.
void MissionPage::SetAllRewardButton() {
    const bool hasRewards = !ClaimableIds().empty();
    allRewardButton->SetSpriteBG(hasRewards ? "btn_green_buff" : "btn_gray_mission_all")
        .SetEnableButton(hasRewards)
        .SetActiveBottomIcon(false)
        .SetTextTitle(ToText("btn_mailbox"))
        .SetOnClick(WhileAlive(&MissionPage::OnGetRewardsClick));
}

std::vector<std::string> MissionPage::ClaimableIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, view] : curViewDic) {
        if (AchievementManager::Instance().IsEnabledClearMission(view->achievementData)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void MissionPage::OnGetRewardsClick() {
    if (!ClaimableIds().empty()) {
        StartRoutine(CoGetRewardsClick());
    }
}

Routine MissionPage::CoGetRewardsClick() {
    co_await FlushPlayEvents();
    if (!RefusesClaims()) {
        // The ids are gathered after the wait, so rewards taken in the meantime are not asked for
        // again.
        co_await RewardClaim{.kind = Kind(), .ids = ClaimableIds(), .isAll = true, .page = this}.Send();
    }
}

// Takes the row by value, so the routine holds its own handle across the waits. The check for the
// id in curViewDic matters for chains: once MoveRow has run, the old step's id is gone, although
// IsEnabledClearMission may still be true for a cleared step with a successor.
Routine MissionPage::CoRewardClick(Row<AchievementData> data) {
    co_await FlushPlayEvents();
    // An earlier tap may have taken this reward during the wait.
    const bool isStillOpen =
        curViewDic.contains(data->id) && AchievementManager::Instance().IsEnabledClearMission(data);
    if (!RefusesClaims() && isStillOpen) {
        co_await RewardClaim{.kind = Kind(), .ids = {data->id}, .isAll = false, .page = this}.Send();
    }
}

// Keeps the view and changes only its row and key; the new step is drawn at the next Refresh.
// Without a row for `shownId` nothing happens.
void MissionPage::MoveRow(const std::string& shownId, const Row<AchievementData>& next) {
    if (const Ref<MissionView> view = curViewDic.ValueOr(shownId)) {
        view->achievementData = next;
        curViewDic.erase(shownId);
        curViewDic.emplace(next->id, view);
    }
}

std::vector<Row<AchievementData>> AchievementUIInfo::Source() const {
    return AchievementManager::Instance().curAchievementDataDic.Values();
}

std::vector<Row<AchievementData>> DailyMissionUIInfo::Source() const {
    auto missions = AchievementManager::Instance().dailyMissionDataDic.Values();
    // Removes the mission from the page's own list only; the manager keeps it.
    std::erase_if(missions, [](const auto& data) { return data->id == AchievementManager::kBadgeBingoMissionId; });
    return missions;
}

// Shows its notice at each call while the flag is set, so a claim should ask only once.
bool DailyMissionUIInfo::RefusesClaims() const {
    if (isDailyMissionRefresh) {
        SimpleNoti::Show("일일퀘스트가 갱신되었습니다. 팝업을 껐다 켜주세요.");
    }
    return isDailyMissionRefresh;
}

std::vector<Row<AchievementData>> RepeatMissionUIInfo::Source() const {
    return AchievementManager::Instance().repeatMissionDataDic.Values();
}

}  // namespace asteron
