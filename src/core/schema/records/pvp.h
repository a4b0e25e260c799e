#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/json.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/records/skills.h"

namespace asteron::S {

/// One hit.
struct DamageStruct {
    BigInteger damage;
    bool isCritical = false;
    E::Attribute attribute{};
};
ASTERON_FIELDS(DamageStruct, damage, isCritical, attribute)

/// One heal.
struct HealStruct {
    BigInteger recoveryHp;
    E::PvPTeam team{};
    int targetIndex = 0;
};
ASTERON_FIELDS(HealStruct, recoveryHp, team, targetIndex)

/// A hit on a fighter beside the target.
struct SplashDamageStruct {
    BigInteger damage;
    bool isCritical = false;
    E::Attribute attribute{};
    E::PvPTeam team{};
    int targetIndex = 0;
};
ASTERON_FIELDS(SplashDamageStruct, damage, isCritical, attribute, team, targetIndex)

/// One turn of a fight.
struct PvPFlowStruct {
    bool isTurnPass = false;
    E::PvPTeam team{};
    int index = 0;
    int targetIndex = 0;
    std::string attackType;
    std::vector<DamageStruct> damageList;
    std::vector<HealStruct> healList;
    std::vector<SplashDamageStruct> splashDamageList;
    float delay = 0;
};
ASTERON_FIELDS(PvPFlowStruct, isTurnPass, team, index, targetIndex, attackType, damageList, healList, splashDamageList,
               delay)

/// A whole fight, computed before it is shown.
struct PvPStruct {
    std::string result;
    Json enemyPreset;
    int playerPresetNum = 0;
    std::vector<PvPFlowStruct> flowList;
};
ASTERON_FIELDS(PvPStruct, result, enemyPreset, playerPresetNum, flowList)

/// A fighter's state during the fight.
struct PvPCharacterStruct {
    E::PvPTeam team{};
    int index = 0;
    std::string animControllerName;
    E::Attribute attribute{};
    E::PvPTargetingType targetingType{};
    BigInteger attack;
    BigInteger curHp;
    BigInteger maxHp;
    float speed = 0;
    float criticalPer = 0;
    float criticalDamagePer = 0;
    float defPer = 0;
    std::string skillKey;
    float sp_per_second = 0;
    float sp = 0;
    std::vector<SkillBuffStruct> buffList;
    BigInteger storedDamage;
};
ASTERON_FIELDS(PvPCharacterStruct, team, index, animControllerName, attribute, targetingType, attack, curHp, maxHp,
               speed, criticalPer, criticalDamagePer, defPer, skillKey, sp_per_second, sp, buffList, storedDamage)

/// A player's fight record.
struct PvPHistoryStruct {
    int total = 0;
    int win = 0;
    int lose = 0;
    int level = 0;
};
ASTERON_FIELDS(PvPHistoryStruct, total, win, lose, level)

/// One entry of the arena ranking.
struct PvPRankStruct {
    std::string pid;
    int rank = 0;
    float rankPer = 0;
    int score = 0;
    PvPHistoryStruct history;
    std::string name;
    std::string league;
    int level = 0;
};
ASTERON_FIELDS(PvPRankStruct, pid, rank, rankPer, score, history, name, league, level)

/// One member of a fixed opposing team of the older arena.
struct PvPGroupInfoStruct {
    std::string cha_id;
    int star = 0;
    int level = 0;
};
ASTERON_FIELDS(PvPGroupInfoStruct, cha_id, star, level)

/// A fixed opposing team of the older arena.
struct PvPGroupStruct {
    std::vector<PvPGroupInfoStruct> enemy_list;
};
ASTERON_FIELDS(PvPGroupStruct, enemy_list)

}  // namespace asteron::S
