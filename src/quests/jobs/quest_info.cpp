/*
 * Works out a job's level, pay, cycle time and lock state from its table row, the player's row and
 * the values that `QuestManager` holds for all jobs. Nothing is cached, so a changed level or
 * relic rate shows at the next call.
 */
#include "quests/jobs/quest_info.h"

#include <algorithm>

#include "base/strings.h"
#include "core/rules/growth.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "quests/jobs/quest_manager.h"

namespace asteron {
namespace {

constexpr float kShortestCycle = 1;

}  // namespace

int QuestInfo::Level() const {
    return playerQuestData ? playerQuestData->level : 0;
}

int QuestInfo::MaxLevel() const {
    return questData->max_lv;
}

const BigInteger& QuestInfo::UpgradeCost() const {
    return questData->up_albacoin;
}

BigInteger QuestInfo::GoldPerCycle() const {
    return Level() < 1 ? 0
                       : CommonUtil::GetBigGrowthValuePer(questData->get_gold, questData->get_gold_growth, Level(), 1);
}

// A `get_time` of 60 with a rate of 25 gives 45 seconds. A rate of 100 gives 0, which
// `QuestResultTime` raises to 1.
float QuestInfo::ReducedTime() const {
    return static_cast<float>(questData->get_time) * (100 - QuestManager::reduceTimeRate) * 0.01f;
}

float QuestInfo::QuestResultTime() const {
    return std::max(kShortestCycle, ReducedTime());
}

bool QuestInfo::IsLock() const {
    return Level() < 1 || QuestManager::unLockLv >= ParseInt(PlayerInfo()->playable_stage);
}

bool QuestInfo::IsCanUnLock() const {
    // The first job has none before it, so the lookup below would find nothing and refuse it.
    if (ParseInt(questData->id) < 1) {
        return true;
    }
    const auto before = QuestManager::GetBeforeQuestInfo(*this);
    return before && !before->IsLock() && before->Level() >= before->MaxLevel();
}

// The player's row must already exist; unlike `Level`, this does not allow for a missing one.
void QuestInfo::UpdatePlayerQuestData(const Json& jObject) {
    playerQuestData->quest_id = jObject["quest_id"].AsString();
    playerQuestData->quest_type = jObject["quest_type"].AsString();
    playerQuestData->level = jObject["level"].AsInt();
    playerQuestData->remain_time = static_cast<float>(jObject["remain_time"].AsInt());
}

namespace Quest::Utility {

int GetLevelToUpgrade(const QuestInfo& quest, BigInteger& needCost) {
    const int remaining = std::max(quest.MaxLevel() - quest.Level(), 0);
    const BigInteger& cost = quest.UpgradeCost();
    // With 350 albacoin, a cost of 100 and level 8 of 10, three levels are affordable but two
    // remain, so the result is 2 and `needCost` 200. A cost of zero skips the division and gives
    // all remaining levels.
    const int levels = cost > 0 ? std::clamp((PlayerInfo()->albacoin / cost).ToInt(), 0, remaining) : remaining;
    needCost = cost * levels;
    return levels;
}

int GetLevelToUpgrade(const QuestInfo& quest) {
    BigInteger needCost;
    return GetLevelToUpgrade(quest, needCost);
}

}  // namespace Quest::Utility
}  // namespace asteron
