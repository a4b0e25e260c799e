/*
 * Holds the server's answers (cleared steps, mission states and counters) beside the table rows
 * sorted into chains and missions. InitJsonData has to come before InitData, because the choice of
 * each chain's shown step reads the cleared records. Later, AddTrackingDataValue raises the
 * counters, and claims bring their results in through AddClearAchievementInfoList, MoveChain and
 * ReplaceMissionStates. Progress and completion are not stored: they are worked out from those
 * maps at each call, so a change to a map shows in the next query.
 */
#include "quests/achievements/achievement_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "story_pvp/collect_event/data_manager.h"

namespace asteron {
namespace {

/// The steps of one chain share this many leading characters of their ids.
constexpr size_t kChainPrefixLength = 7;

// The id "ACHDY01013" gives "ACHDY01". An id shorter than the prefix is returned whole.
std::string ChainOf(const AchievementData& step) {
    return step.id.substr(0, kChainPrefixLength);
}

AchievementManager::Rows RowsOfType(E::AchievementType type) {
    AchievementManager::Rows rows;
    for (const Row<AchievementData>& data : AllRows<AchievementData>()) {
        if (data->type == type) {
            rows.emplace(data->id, data);
        }
    }
    return rows;
}

}  // namespace

void AchievementManager::InitJsonData(const Json& playerAchievementClearInfo, const Json& playerTrackingInfo,
                                      const Json& playerDailyMissionInfo) {
    InitPlayerAchievementClearInfoJsonData(playerAchievementClearInfo);
    InitPlayerTrackingJsonData(playerTrackingInfo);
    InitPlayerDailyMissionInfoJsonData(playerDailyMissionInfo);
}

void AchievementManager::InitPlayerAchievementClearInfoJsonData(const Json& array) {
    // The answer replaces the earlier records rather than adding to them. The key is the
    // achievement's id, not the record's own, since the lookups start from table rows.
    clearPlayerAchievementInfoDic.clear();
    for (const Json& item : array.Items()) {
        const S::PlayerAchievementStruct record{.id = item["id"].AsString(),
                                                .achievement_id = item["achievement_id"].AsString(),
                                                .clear_dateTime = item["clear_datetime"].AsDateTime()};
        clearPlayerAchievementInfoDic.emplace(record.achievement_id, record);
    }
}

void AchievementManager::InitPlayerTrackingJsonData(const Json& object) {
    trackingDataDic.clear();
    for (const auto& [name, counters] : object.Members()) {
        const auto goalType = TryParseEnum<E::GoalType>(name, /*ignoreCase=*/true);
        // A goal type that this build does not know is passed over with all its counters, and the
        // rest of the answer still loads.
        if (!goalType) {
            continue;
        }
        for (const auto& [goalValue, count] : counters.Members()) {
            trackingDataDic.Add(*goalType, goalValue, count.AsBigInteger());
        }
    }
}

void AchievementManager::InitPlayerDailyMissionInfoJsonData(const Json& array) {
    if (!array.IsArray() || array.IsEmpty()) {
        return;
    }
    playerDailyMissionInfoDic.clear();
    for (const Json& item : array.Items()) {
        // A mission dropped here has no state, so its progress reads 0 and it counts as not
        // completed.
        if (!TryParseEnum<E::GoalType>(item["goal_type"].AsString())) {
            Log::Warning("Mission {} has the unknown goal {}", item["quest_id"].AsString(),
                         item["goal_type"].AsString());
            continue;
        }
        const auto state = FromJson<S::PlayerDailyMissionStruct>(item);
        playerDailyMissionInfoDic.emplace(state.quest_id, state);
    }
}

// InitCurrentAchievementData walks the chains that InitAchievementDataAll builds, so these two
// must keep their order.
void AchievementManager::InitData() {
    AddPlayerTrackingDataAll();
    InitAchievementDataAll();
    InitCurrentAchievementData();
    InitDailyMissionData();
    InitRepeatMissionData();
}

void AchievementManager::AddPlayerTrackingDataAll() {
    for (const Row<AchievementData>& data : AllRows<AchievementData>()) {
        // Adding 0 gives each goal in the table a counter and leaves the counts that the server
        // sent unchanged.
        AddTrackingDataValue(data->goal_type, data->goal_value, 0);
    }
}

void AchievementManager::InitAchievementDataAll() {
    achievementDataGroupDic.clear();
    for (const Row<AchievementData>& data : AllRows<AchievementData>()) {
        const std::string chain = ChainOf(*data);
        // Rows whose prefix lacks the marker join no chain, so they can neither be shown as a
        // current step nor be found by GetNextAchievementData.
        if (Contains(chain, COMMON_ACHIEVEMENT_ID)) {
            achievementDataGroupDic[chain].emplace(data->id, data);
        }
    }
}

// Walks each chain to its first general step without a clear record, shows that one and leaves the
// chain. With steps A, B and C, of which A and B are cleared, C is shown. With all three cleared
// the walk finds no open step, and C is kept as finished because it has no next step. This relies
// on the steps of a chain being met in their playing order.
void AchievementManager::InitCurrentAchievementData() {
    curAchievementDataDic.clear();
    std::vector<Row<AchievementData>> finished;
    for (const auto& [chain, steps] : achievementDataGroupDic) {
        for (const auto& [id, step] : steps) {
            if (step->type != E::AchievementType::general) {
                continue;
            }
            if (!clearPlayerAchievementInfoDic.contains(id)) {
                curAchievementDataDic.emplace(id, step);
                break;
            }
            if (IsCompletedAchievementData(step)) {
                finished.push_back(step);
            }
        }
    }
    // Finished chains are added only after the open steps of all chains are in.
    for (const Row<AchievementData>& lastStep : finished) {
        curAchievementDataDic.emplace(lastStep->id, lastStep);
    }
}

void AchievementManager::InitDailyMissionData() {
    dailyMissionDataDic = RowsOfType(E::AchievementType::daily);
}

void AchievementManager::InitRepeatMissionData() {
    repeatMissionDataDic = RowsOfType(E::AchievementType::repeat);
}

void AchievementManager::AddTrackingDataValue(E::GoalType goalType, const std::string& goalValueType, int addValue) {
    trackingDataDic[goalType][goalValueType] += addValue;
}

// Looks the counter up without making one, so a query leaves the dictionary as it was, unlike
// AddTrackingDataValue.
BigInteger AchievementManager::Counter(E::GoalType goalType, const std::string& goalValueType) const {
    const auto* counters = trackingDataDic.Find(goalType);
    return counters ? counters->ValueOr(goalValueType) : BigInteger();
}

BigInteger AchievementManager::GetPlayerGoalValue(E::GoalType goalType, const std::string& goalValueType) const {
    if (goalType == E::GoalType::COLLECT_EVENT || goalType == E::GoalType::COLLECT_EVENT_ALL) {
        return CollectEvent::DataManager::GetPassPoint(goalValueType);
    }
    return Counter(goalType, goalValueType);
}

// Counters run on across missions, so the amount at the mission's start is taken off: a counter of
// 130 with a start of 100 gives 30. A mission without a state gives 0.
BigInteger AchievementManager::GetPlayerDailyMissionGoalValue(const std::string& dailyMissionId) const {
    const S::PlayerDailyMissionStruct* state = playerDailyMissionInfoDic.Find(dailyMissionId);
    return state ? Counter(state->goal_type, state->goal_value) - state->goal_start_amount : BigInteger();
}

// A cleared step that has a successor does not count as completed. While it stays the shown step,
// IsEnabledClearMission can therefore still be true for it, which is why a claim has to move the
// chain on.
bool AchievementManager::IsCompletedAchievementData(const Row<AchievementData>& data) const {
    return clearPlayerAchievementInfoDic.contains(data->id) && data->next_step.empty();
}

bool AchievementManager::IsCompletedDailyMissionData(const Row<AchievementData>& data) const {
    const S::PlayerDailyMissionStruct* state = playerDailyMissionInfoDic.Find(data->id);
    return state && state->reward_received;
}

// Daily and repeat missions share the second branch: both are measured from their mission state,
// while achievements use the whole counter.
BigInteger AchievementManager::GetProgress(const Row<AchievementData>& data) const {
    return data->type == E::AchievementType::general ? GetPlayerGoalValue(data->goal_type, data->goal_value)
                                                     : GetPlayerDailyMissionGoalValue(data->id);
}

bool AchievementManager::IsCompleted(const Row<AchievementData>& data) const {
    return data->type == E::AchievementType::general ? IsCompletedAchievementData(data)
                                                     : IsCompletedDailyMissionData(data);
}

bool AchievementManager::IsEnabledClearMission(const Row<AchievementData>& data) const {
    // The null test comes first because the other two calls read the row. Reaching the goal
    // exactly is enough: 10 of 10 can be claimed, 9 of 10 cannot.
    return data && GetProgress(data) >= data->goal_amount && !IsCompleted(data);
}

// The row must belong to a stored chain, and its next step must lie in that same chain, since `at`
// expects both entries to exist.
Row<AchievementData> AchievementManager::GetNextAchievementData(const Row<AchievementData>& curAchievementData) const {
    if (curAchievementData->next_step.empty()) {
        return nullptr;
    }
    return achievementDataGroupDic.at(ChainOf(*curAchievementData)).at(curAchievementData->next_step);
}

// Counts the missions whose reward was received, not those that merely reached their goal. It goes
// through all daily rows, including the badge bingo mission that the mission page leaves out.
int AchievementManager::GetCompletedDailyMissionCount() const {
    return static_cast<int>(std::ranges::count_if(
        dailyMissionDataDic, [this](const auto& entry) { return IsCompletedDailyMissionData(entry.second); }));
}

void AchievementManager::AddClearAchievementInfoList(const std::vector<S::PlayerAchievementStruct>& records) {
    for (const S::PlayerAchievementStruct& record : records) {
        clearPlayerAchievementInfoDic.emplace(record.achievement_id, record);
    }
}

void AchievementManager::MoveChain(const std::string& shownId, const Row<AchievementData>& next) {
    // Erasing first keeps this right even when both ids are equal, since emplace skips a key that
    // is already there. `next` must not be null.
    curAchievementDataDic.erase(shownId);
    curAchievementDataDic.emplace(next->id, next);
}

void AchievementManager::ReplaceMissionStates(const std::vector<S::PlayerDailyMissionStruct>& states) {
    for (const S::PlayerDailyMissionStruct& state : states) {
        if (S::PlayerDailyMissionStruct* known = playerDailyMissionInfoDic.Find(state.quest_id)) {
            *known = state;
        }
    }
}

}  // namespace asteron
