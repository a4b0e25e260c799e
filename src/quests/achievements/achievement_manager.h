#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "core/schema/enums.h"
#include "core/schema/records/progress.h"
#include "core/store/multi_key_dictionary.h"
#include "core/store/row.h"
#include "engine/singleton.h"

namespace asteron {

struct AchievementData;

/// The player's progress counters, and the state of the achievements and missions that they measure. The server sends
/// its own count at login; from then on each feature adds to this copy as the player acts.
class AchievementManager : public Singleton<AchievementManager> {
public:
    /// Rows by their id.
    using Rows = OrderedMap<std::string, Row<AchievementData>>;

    /// Marks the ids of the general achievement chains.
    static constexpr std::string_view COMMON_ACHIEVEMENT_ID = "ACHGE";
    /// The daily mission that the badge bingo shows and claims on its own screen.
    static constexpr std::string_view kBadgeBingoMissionId = "ACHDY01013";

    /// Take the answers of "get_player_achievement", "get_player_record_list" and "get_player_mission".
    void InitJsonData(const Json& playerAchievementClearInfo, const Json& playerTrackingInfo,
                      const Json& playerDailyMissionInfo);
    void InitPlayerAchievementClearInfoJsonData(const Json& array);
    void InitPlayerTrackingJsonData(const Json& object);
    /// An empty array, or anything that is no array, leaves the states as they were.
    void InitPlayerDailyMissionInfoJsonData(const Json& array);

    /// Sorts the achievement table into chains and missions, once the answers above and the tables are loaded.
    void InitData();

    /// Only counts: the caller refreshes the red dots and checks the main quest.
    void AddTrackingDataValue(E::GoalType goalType, const std::string& goalValueType, int addValue);
    /// 0 without a counter. The collect event's goals are its pass points instead.
    BigInteger GetPlayerGoalValue(E::GoalType goalType, const std::string& goalValueType) const;
    /// How far the counter of a daily or repeat mission has risen since the mission began.
    BigInteger GetPlayerDailyMissionGoalValue(const std::string& dailyMissionId) const;

    /// Whether it is the cleared last step of its chain.
    bool IsCompletedAchievementData(const Row<AchievementData>& data) const;
    bool IsCompletedDailyMissionData(const Row<AchievementData>& data) const;

    /// The progress and the completion test that suit the row's type.
    BigInteger GetProgress(const Row<AchievementData>& data) const;
    bool IsCompleted(const Row<AchievementData>& data) const;

    /// Whether its reward can be claimed now; false for no row.
    bool IsEnabledClearMission(const Row<AchievementData>& data) const;

    /// None after a chain's last step.
    Row<AchievementData> GetNextAchievementData(const Row<AchievementData>& curAchievementData) const;
    int GetCompletedDailyMissionCount() const;

    /// Records the steps of a claim's answer; one that is already known is skipped.
    void AddClearAchievementInfoList(const std::vector<S::PlayerAchievementStruct>& records);
    /// Makes `next` the shown step in the place of the step `shownId`.
    void MoveChain(const std::string& shownId, const Row<AchievementData>& next);
    /// Takes the states of a claim's answer; one for a mission without a state is ignored.
    void ReplaceMissionStates(const std::vector<S::PlayerDailyMissionStruct>& states);

    /// By the id of the achievement or mission.
    OrderedMap<std::string, S::PlayerAchievementStruct> clearPlayerAchievementInfoDic;
    OrderedMap<std::string, S::PlayerDailyMissionStruct> playerDailyMissionInfoDic;

    /// For each chain its first uncleared step, or its last step when all are cleared.
    Rows curAchievementDataDic;
    Rows dailyMissionDataDic;
    Rows repeatMissionDataDic;

private:
    friend class Singleton<AchievementManager>;
    AchievementManager() = default;

    void AddPlayerTrackingDataAll();
    void InitAchievementDataAll();
    void InitCurrentAchievementData();
    void InitDailyMissionData();
    void InitRepeatMissionData();
    BigInteger Counter(E::GoalType goalType, const std::string& goalValueType) const;

    MultiKeyDictionary<E::GoalType, std::string, BigInteger> trackingDataDic;
    /// The steps of each chain, by the prefix of their ids.
    OrderedMap<std::string, Rows> achievementDataGroupDic;
};

}  // namespace asteron
