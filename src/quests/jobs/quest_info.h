#pragma once

#include "base/big_integer.h"
#include "base/json.h"
#include "core/store/row.h"
#include "engine/ref.h"

namespace asteron {

class QuestView;
struct PlayerQuestData;
struct QuestData;

/// One part-time job: its table row, the player's level in it and its running cycle.
struct QuestInfo {
    /// 0 until it is unlocked.
    int Level() const;
    int MaxLevel() const;
    /// The albacoin of one level, and of the unlock.
    const BigInteger& UpgradeCost() const;
    /// What one cycle pays at the current level.
    BigInteger GoldPerCycle() const;

    /// The seconds of one cycle as the relics shorten it; `QuestResultTime` keeps them at one or more.
    float ReducedTime() const;
    float QuestResultTime() const;

    /// True until the jobs have opened and this one is unlocked; a locked job pays nothing.
    bool IsLock() const;
    /// Whether the job before this one, if any, is at work and mastered.
    bool IsCanUnLock() const;

    /// Copies a "player_quest_info" into the player's existing row.
    void UpdatePlayerQuestData(const Json& jObject);

    Row<QuestData> questData;
    /// None until the job is unlocked.
    Row<PlayerQuestData> playerQuestData;
    /// Its row while the popup is open.
    Ref<QuestView> questView;
    /// Real seconds of the running cycle.
    float stackTime = 0;
};

namespace Quest::Utility {

/// How many levels the albacoin pays for, up to the highest, and their price. The unlock counts as a level.
int GetLevelToUpgrade(const QuestInfo& quest, BigInteger& needCost);
int GetLevelToUpgrade(const QuestInfo& quest);

}  // namespace Quest::Utility
}  // namespace asteron
