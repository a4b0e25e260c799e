// The daily mission on the bingo board.

#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/node.h"
#include "items/badges/costume_badge_bingo_group_info.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

// The row can be missing, so each caller tests it before use.
Row<AchievementData> Mission() {
    return FindRow<AchievementData>(AchievementManager::kBadgeBingoMissionId);
}

void TakeDailyReward(const Response& answer) {
    const auto rewards = FromJson<std::vector<S::DropStruct>>(answer.Payload()["rewards"]);
    if (!rewards.empty()) {
        CommonUtil::GetDrops(rewards);
        // The notice shows one total over all drops, whatever they are: amounts of 100 and 50 read
        // as 150.
        BigInteger sum;
        for (const S::DropStruct& reward : rewards) {
            sum += reward.reward_amount;
        }
        SimpleNoti::ShowText("text_bingo_get_daily_reward_desc", sum);
    }
    // This stands outside the test above, so the mission states are replaced even when the answer
    // brings no rewards.
    AchievementManager::Instance().ReplaceMissionStates(
        FromJson<std::vector<S::PlayerDailyMissionStruct>>(answer.Payload()["player_mission_info"]));
}

}  // namespace

// Without a mission both marks are hidden, a completed one shows only the complete mark, and an
// open one shows its progress. The labels are written only in the last case.
void CostumeBadgeBingoGroupInfo::RefreshUI() {
    const AchievementManager& missions = AchievementManager::Instance();
    const Row<AchievementData> mission = Mission();
    const bool isClearDailyMission = mission && missions.IsCompletedDailyMissionData(mission);
    go_DailyReward_Complete->SetActive(isClearDailyMission);
    go_DailyReward_Process->SetActive(mission && !isClearDailyMission);
    if (!mission || isClearDailyMission) {
        return;
    }
    if (!mission->rewards.empty()) {
        label_DailyRewardAmount->SetText(ToString(mission->rewards.front().reward_amount, "N0"));
    }
    // Progress can run past the goal, so it is capped for display: 7 of 5 reads as 5 of 5.
    const BigInteger progress =
        BigInteger::Min(missions.GetPlayerDailyMissionGoalValue(mission->id), mission->goal_amount);
    label_Progress->SetText(Format(ToText("text_bingo_daily_reward_desc"), progress, mission->goal_amount));
}

void CostumeBadgeBingoGroupInfo::OnDailyRewardClick() {
    const AchievementManager& missions = AchievementManager::Instance();
    const Row<AchievementData> mission = Mission();
    if (!mission || missions.IsCompletedDailyMissionData(mission)) {
        return;
    }
    // This compares the uncapped progress, so reaching the goal exactly is enough.
    if (missions.GetPlayerDailyMissionGoalValue(mission->id) < mission->goal_amount) {
        return SimpleNoti::ShowText("text_bingo_daily_reward_condition_alert_desc");
    }
    StartRoutine(CoDailyRewardClick());
}

Routine CostumeBadgeBingoGroupInfo::CoDailyRewardClick() {
    // The play events go out first, so that the server judges the mission by the progress that the
    // client shows. The rewards are then taken by a free function, and only the redraw is tied to
    // the life of this panel.
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("mission_reward")
        .SetParams({{"mission_ids", Json::Array().Add(std::string(AchievementManager::kBadgeBingoMissionId))}})
        .SetOnObject(TakeDailyReward)
        .SetOnSucceed(WhileAlive(&CostumeBadgeBingoGroupInfo::Refresh))
        .CoCall();
}

}  // namespace asteron
