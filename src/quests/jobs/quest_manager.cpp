/*
 * Builds one `QuestInfo` for each job in the table and runs a routine for each that counts time
 * and pays gold at the end of a cycle. A payment goes both to the player's own gold and to the
 * `PlayLedger`. The static functions look jobs up through `instance`, which `Awake` sets, and the
 * popup's rows are reached through each job's `questView`.
 */
#include "quests/jobs/quest_manager.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/unlocks/unlock_manager.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/rules/item_bonuses.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/play_ledger.h"
#include "quests/jobs/quest_view.h"
#include "ui/effects/get_gold_view.h"

namespace asteron {
namespace {

bool IsWorkHalted() {
    return (GameManager::instance && GameManager::instance->isBattlePause) || NetConnection::isNeedRestart;
}

}  // namespace

DESCRIBE(QuestManager) {
    FIELDS(getGoldViews, goNoti);
}

void QuestManager::Awake() {
    instance = this;
    // The shared rate and the opening stage are read before any routine starts, since cycle
    // lengths and locks depend on them.
    Refresh();
    unLockLv = UnLockManager::GetEnableUnLockStage(UnLockType::Stage100004_Alba);
    for (const Row<QuestData>& data : AllRows<QuestData>()) {
        const auto quest = std::make_shared<QuestInfo>();
        quest->questData = data;
        quest->playerQuestData = FindRow<PlayerQuestData>(data->id);
        questDic.emplace(data->id, quest);
        StartRoutine(CoCycle(quest));
    }
    RefreshNoti();
}

void QuestManager::Refresh() {
    reduceTimeRate = CommonUtil::GetRelicStatBonus("quest_time");
}

void QuestManager::RefreshNoti() {
    if (instance) {
        // A job at its highest level has no levels left to buy, so it never lights the dot.
        instance->goNoti->SetActive(std::ranges::any_of(instance->questDic, [](const auto& entry) {
            return Quest::Utility::GetLevelToUpgrade(*entry.second) >= 1;
        }));
    }
}

std::shared_ptr<QuestInfo> QuestManager::GetQuestInfo(const std::string& questTID) {
    return instance ? instance->questDic.ValueOr(questTID) : nullptr;
}

std::shared_ptr<QuestInfo> QuestManager::GetBeforeQuestInfo(const QuestInfo& quest) {
    // Ids are consecutive numbers: job "3" looks up "2", while "0" looks up "-1" and finds
    // nothing.
    return GetQuestInfo(std::to_string(ParseInt(quest.questData->id) - 1));
}

// Looks only at the level of the job before; `IsCanUnLock` also demands that it is not locked.
bool QuestManager::IsEnableUnLock(const QuestInfo& quest) {
    const auto before = GetBeforeQuestInfo(quest);
    return quest.questData->id == "0" || (before && before->Level() >= before->MaxLevel());
}

void QuestManager::RefreshAll() {
    for (const auto& [id, quest] : questDic) {
        if (quest->questView) {
            quest->questView->Refresh();
        }
    }
}

// The pointer is taken by value so that the suspended routine keeps the job alive.
Routine QuestManager::CoCycle(std::shared_ptr<QuestInfo> quest) {
    // A level above 0 implies that `playerQuestData` exists, which the loop relies on when it
    // writes `remain_time`.
    co_await Until([quest] { return quest->Level() > 0; });
    quest->stackTime = 0;
    while (true) {
        co_await NextFixedStep();
        if (IsWorkHalted()) {
            continue;
        }
        const float cycle = quest->QuestResultTime();
        // Unscaled time keeps the game's speed from changing the cycles. Halted steps never get
        // here, so `stackTime` stands still meanwhile.
        quest->stackTime += Time::UnscaledDelta();
        quest->playerQuestData->remain_time = cycle - quest->stackTime;
        if (quest->questView) {
            quest->questView->SetRemainTime(quest->stackTime, cycle);
        }
        if (quest->stackTime >= cycle) {
            // The excess is dropped: a 10-second cycle that ends at 10.02 starts again from 0, and
            // one step pays at most once.
            quest->stackTime = 0;
            Pay(*quest);
        }
    }
}

void QuestManager::Pay(const QuestInfo& quest) {
    // The cycle runs as soon as the job has a level, even while the jobs are not yet open; the
    // lock only withholds the pay.
    if (quest.IsLock()) {
        return;
    }
    const BigInteger gold = quest.GoldPerCycle();
    EarnGold(gold);
    // `EarnGold` only books and displays the amount, so the player's gold has to be raised here.
    PlayerInfo()->gold += gold;
    GameManager::RefreshWealth();
    // Cycles are counted by job and level, because the level sets what a cycle pays.
    ++PlayLedger::Current().totalEarnGoldDic[quest.questData->id][quest.Level()];
}

void QuestManager::EarnGold(const BigInteger& earnGoldValue) {
    RefreshNoti();
    PlayLedger::Current().totalEarnGoldValue += earnGoldValue;
    GetGoldView::ShowOnFirstFree(getGoldViews, earnGoldValue);
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(QuestManager::unLockLv, QuestManager::reduceTimeRate);

}  // namespace

}  // namespace asteron
