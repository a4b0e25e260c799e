/*
 * Sends one claim for achievement or mission rewards and applies its answer. The drops are booked
 * and shown first, then the returned records go into `AchievementManager`, and the page, the
 * notices and the main quest follow from that state. General achievements move their chains to
 * another step, while missions have their states replaced. The manager is updated whether or not
 * the page still exists; each use of the page tests the reference first.
 */
#include "quests/achievements/reward_claim.h"

#include "app/game/game_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_pages.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/notices/notice_manager.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

using Records = std::vector<S::PlayerAchievementStruct>;

// Moves the chain from the step under `shownId` to `next`, in the manager and then in the page's
// row. A null `next` leaves both on the step they show now.
void ShowStep(const RewardClaim& claim, const std::string& shownId, const Row<AchievementData>& next) {
    if (!next) {
        return;
    }
    AchievementManager::Instance().MoveChain(shownId, next);
    if (claim.page) {
        claim.page->MoveRow(shownId, next);
    }
}

// Serves claim-all, where the records may belong to many chains. A record whose id is not a step
// shown at present is skipped, so it moves nothing.
void AdvanceChains(const RewardClaim& claim, const Records& records) {
    const AchievementManager& manager = AchievementManager::Instance();
    for (const S::PlayerAchievementStruct& record : records) {
        if (const Row<AchievementData> shown = manager.curAchievementDataDic.ValueOr(record.achievement_id)) {
            ShowStep(claim, shown->id, manager.GetNextAchievementData(shown));
        }
    }
}

/// The chain goes on after the last step that the server has recorded.
void AdvanceChain(const RewardClaim& claim, const Records& records) {
    // `back()` below is undefined on an empty list.
    if (records.empty()) {
        return;
    }
    const AchievementManager& manager = AchievementManager::Instance();
    const auto cleared = GetRow<AchievementData>(records.back().achievement_id);
    // The row was showing the id it sent, so `ids` must not be empty here. With steps a, b, c, a
    // claim of a answered by records for a and b moves the row from a to c, or to b if the manager
    // counts b as completed.
    ShowStep(claim, claim.ids.front(),
             manager.IsCompletedAchievementData(cleared) ? cleared : manager.GetNextAchievementData(cleared));
}

void RefreshPage(const RewardClaim& claim) {
    if (claim.page) {
        claim.page->Refresh();
    }
}

/// A row's claim counts once, whatever its answer lists.
void CountClears(const RewardClaim& claim, E::GoalType goal, size_t listed) {
    // A claim-all whose answer lists 4 entries adds 4; a row's claim with the same answer adds 1.
    AchievementManager::Instance().AddTrackingDataValue(goal, "COUNT", claim.isAll ? static_cast<int>(listed) : 1);
}

void ApplyAchievements(const RewardClaim& claim, const Json& payload) {
    const auto records = FromJson<Records>(payload["player_achievement_info"]);
    // The records must be stored before the chains move, because the moves ask the manager which
    // step is completed and which comes next.
    AchievementManager::Instance().AddClearAchievementInfoList(records);
    if (claim.isAll) {
        AdvanceChains(claim, records);
    } else {
        AdvanceChain(claim, records);
    }
    RefreshPage(claim);
    CountClears(claim, E::GoalType::ACHIEVEMENT_CLEAR, records.size());
    NoticeManager::Refresh(NType::Achieve_);
    MainQuestManager::Check("ACHIEVEMENT_CLEAR");
}

void ApplyMissions(const RewardClaim& claim, const Json& payload) {
    const auto states = FromJson<std::vector<S::PlayerDailyMissionStruct>>(payload["player_mission_info"]);
    AchievementManager::Instance().ReplaceMissionStates(states);
    // Repeat missions end here: they add nothing to MISSION_CLEAR and do not set off the main
    // quest check.
    if (claim.kind == E::AchievementType::repeat) {
        RefreshPage(claim);
        NoticeManager::Refresh(NType::RepeatMission_);
        return;
    }
    CountClears(claim, E::GoalType::MISSION_CLEAR, states.size());
    RefreshPage(claim);
    NoticeManager::Refresh(NType::DailyMission_);
    MainQuestManager::Check("MISSION_CLEAR");
}

void ApplyAnswer(const RewardClaim& claim, const Json& payload) {
    const auto rewards = FromJson<std::vector<S::DropStruct>>(payload["rewards"]);
    CommonUtil::GetDrops(rewards);
    ShowClaimedRewards(rewards, /*sumsDia=*/claim.isAll);
    if (claim.kind == E::AchievementType::general) {
        ApplyAchievements(claim, payload);
    } else {
        ApplyMissions(claim, payload);
    }
    GameManager::RefreshWealth();
}

}  // namespace

// The handler captures a copy of the claim, because the caller's object may be gone when the
// answer arrives. A single id is still sent as an array.
Wait RewardClaim::Send() const {
    const bool isAchievement = kind == E::AchievementType::general;
    return NetConnection::NewRequest(isAchievement ? "achievement_reward" : "mission_reward")
        .SetParams({{isAchievement ? "achievement_ids" : "mission_ids", Json::Array(ids)}})
        .SetOnObject([claim = *this](const Response& response) { ApplyAnswer(claim, response.Payload()); })
        .CoCall();
}

}  // namespace asteron
