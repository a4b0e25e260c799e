#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron::S {

/// A running delegation.
struct PlayerDelegateStruct {
    std::string id;
    std::string delegate_id;
    BigInteger boss_hp;
    int boss_lv = 0;
    int delta_time = 0;
    std::string start_datetime;
    std::string end_datetime;
    std::string created_datetime;
};
ASTERON_FIELDS(PlayerDelegateStruct, id, delegate_id, boss_hp, boss_lv, delta_time, start_datetime, end_datetime,
               created_datetime)

/// How far one delegation stage has come.
struct PlayerDelegateWaveStruct {
    std::string id;
    std::string delegate_id;
    int wave = 0;
};
ASTERON_FIELDS(PlayerDelegateWaveStruct, id, delegate_id, wave)

/// A cleared achievement.
struct PlayerAchievementStruct {
    std::string id;
    std::string achievement_id;
    DateTime clear_dateTime;
};
ASTERON_FIELDS(PlayerAchievementStruct, id, achievement_id, clear_dateTime)

/// The state of a daily or repeat mission.
struct PlayerDailyMissionStruct {
    std::string id;
    std::string quest_id;
    std::string quest_type;
    E::GoalType goal_type{};
    std::string goal_value;
    int goal_start_amount = 0;
    int goal_end_amount = 0;
    bool reward_received = false;
    DateTime end_datetime;
    DateTime created_datetime;
};
ASTERON_FIELDS(PlayerDailyMissionStruct, id, quest_id, quest_type, goal_type, goal_value, goal_start_amount,
               goal_end_amount, reward_received, end_datetime, created_datetime)

/// One entry of the stage ranking.
struct StageRankingStruct {
    std::string pid;
    int rank = 0;
    int score = 0;
    std::string mascot_id;
    std::string name;
    float per = 0;
    BigInteger exp;
};
ASTERON_FIELDS(StageRankingStruct, pid, rank, score, mascot_id, name, per, exp)

/// The profile that other players see.
struct PlayerSimpleInfoStruct {
    std::vector<std::string> characterDataIdList;
    std::vector<int> characterLevelList;
    std::vector<BigInteger> characterPowerList;
    std::vector<std::string> equipIdList;
    std::vector<int> equipLevelList;
    std::vector<std::string> characterEquipIdList;
    std::vector<int> characterEquipGradeList;
    std::vector<int> characterEquipLevelList;
    std::vector<std::string> costumeIdList;
    std::string guildName;
    std::string guildBadge;
};
ASTERON_FIELDS(PlayerSimpleInfoStruct, characterDataIdList, characterLevelList, characterPowerList, equipIdList,
               equipLevelList, characterEquipIdList, characterEquipGradeList, characterEquipLevelList, costumeIdList,
               guildName, guildBadge)

/// One entry of the gold land.
struct PlayerGoldLandStruct {
    int Id = 0;
    std::string Key;
    int index = 0;
    std::string condition_0;
    std::string condition_1;
    std::string condition_2;

    /// The gold bonus of this entry in percent points, from the server's settings.
    int GoldIncreasePerValue() const;
};
ASTERON_FIELDS(PlayerGoldLandStruct, Id, Key, index, condition_0, condition_1, condition_2)

/// All entries of the gold land.
struct PlayerGoldLandGroupStruct {
    std::vector<PlayerGoldLandStruct> pGoldLandStructs;
};
ASTERON_FIELDS(PlayerGoldLandGroupStruct, pGoldLandStructs)

}  // namespace asteron::S
