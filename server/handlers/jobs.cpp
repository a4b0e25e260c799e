// Part-time jobs.

#include <algorithm>

#include "base/strings.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Runs the jobs that players open and level up with coins dropped by enemies. Unlock and LevelUp
// each check their own conditions and then share BuyLevels, which charges the coins and raises the
// job. The client reports in sync events which cycles are finished and how much time is left, and
// these are echoed or stored here. Sample accounts get their jobs without paying.
constexpr const char* kCoin = "albacoin";

/// One enemy in ten carries coins, and their number grows with the square of the stage.
constexpr int kEnemiesPerPurse = 10;
// Stage 100 gives 10000 / 400 = 25 coins. Below stage 20 the whole-number division gives 0, which
// AddCoins lifts to 1.
constexpr int kSquaredStagesPerCoin = 400;

// Unlock and AddCoins both ask this, so coins begin to drop when there is something to spend them
// on.
bool AreJobsOpen(Context& context) {
    return IsUnlocked(context, UnLockType::Stage100004_Alba);
}

Row<QuestData> RequestedJob(Context& context, const Params& prms) {
    return Require(context.tables.Find<QuestData>(prms.Text("quest_id")), "ERROR_INVALID_QUEST_NUM");
}

bool IsPreviousJobMastered(Context& context, const QuestData& job) {
    // Jobs form a chain by id, so the ids have to follow each other without a gap: a job with no
    // row before it counts as the first and needs nothing.
    const auto previous = context.tables.Find<QuestData>(std::to_string(ParseInt(job.id) - 1));
    if (!previous) {
        return true;
    }
    const auto owned = context.rows.Find<PlayerQuestData>(previous->id);
    return owned && owned->level >= previous->max_lv;
}

// The job starts at level 0 with a full cycle ahead, and the caller raises the level afterwards.
Row<PlayerQuestData> Hire(Context& context, const QuestData& job) {
    return context.rows.Put(PlayerQuestData{job.id, job.type, 0, static_cast<float>(job.get_time)});
}

Json BuyLevels(Context& context, const QuestData& job, const Row<PlayerQuestData>& owned, int targetLevel) {
    // Each level costs the same: from 3 to 7 at 5 coins a level is 20. The price needs the old
    // level, so it is paid before the raise.
    Pay(context, kCoin, job.up_albacoin * (targetLevel - owned->level));
    RaiseLevel(context, owned->level, targetLevel, E::GoalType::QUEST_UPGRADE);
    context.beside["player_account_info"] = Json::Object({{kCoin, context.Info().albacoin.ToString()}});
    return Json::Object({{"player_quest_info", ToJson(owned)}});
}

Json Unlock(Context& context, const Params& prms) {
    const auto job = RequestedJob(context, prms);
    Require(!context.rows.Find<PlayerQuestData>(job->id), "ERROR_QUEST_ALREADY_EXIST");
    Require(AreJobsOpen(context) && IsPreviousJobMastered(context, *job), "ERROR_QUEST_NOT_ENOUGH_CONDITION");
    // Opening a job means buying the step from 0 to 1, so it costs the price of one level.
    return BuyLevels(context, *job, Hire(context, *job), 1);
}

Json LevelUp(Context& context, const Params& prms) {
    const auto job = RequestedJob(context, prms);
    const auto owned = Require(context.rows.Find<PlayerQuestData>(job->id), "ERROR_QUEST_NOT_EXIST");
    const int targetLevel = prms.Int("target_level");
    // The target is a level, not a number of steps. At or below the present level the price would
    // be zero or negative.
    Require(targetLevel > owned->level, "ERROR_INVALID_LEVEL");
    Require(targetLevel <= job->max_lv, "ERROR_QUEST_OVER_MAX_LEVEL");
    return BuyLevels(context, *job, owned, targetLevel);
}

void AddCoins(Context& context, S::NetMonsterStruct& enemy) {
    if (AreJobsOpen(context) && context.random.Range(0, kEnemiesPerPurse) == 0) {
        const int stage = StageNumber(context.Info().playing_stage);
        enemy.drop_items.push_back({E::ItemType::currency, kCoin, std::max(1, stage * stage / kSquaredStagesPerCoin)});
    }
}

/// A sample player has mastered the jobs that pay far less a second than one of their kills, and can afford the next.
void MasterOutgrownJobs(Context& context, const Sample& sample) {
    constexpr int kSecondsPerKillOfPay = 8;
    if (sample.kind == Sample::Kind::Rival) {
        return;
    }
    for (const auto& job : context.tables.All<QuestData>()) {
        const BigInteger topPay = job->get_gold + job->get_gold_growth * (job->max_lv - 1);
        // The pay of the last level is compared: 10 gold, a growth of 2 and 100 levels make 10 + 2
        // * 99 = 208. With a cycle of 4 seconds, 208 * 8 / 4 = 416, so the job is mastered if a
        // kill brings 416 or more. Stopping at the first job above that keeps the chain without
        // gaps.
        if (topPay * kSecondsPerKillOfPay / job->get_time > BestGoldPerKill(context)) {
            Grant(context, kCoin, job->up_albacoin * job->max_lv);
            return;
        }
        RaiseLevel(context, Hire(context, *job)->level, job->max_lv, E::GoalType::QUEST_UPGRADE);
    }
}

/// The gold itself comes with the reported wallet; the client only needs to hear which cycles are settled.
void SettleCycles(Context&, const Params& event, Json& payload) {
    Json settled = Json::Array();
    for (const Params& cycles : event.Objects("quests")) {
        settled.Add(Json::Object(
            {{"quest_id", cycles.Text("quest_id")}, {"level", cycles.Int("level")}, {"count", cycles.Int("count")}}));
    }
    payload.Set("quests", settled).Set("quest_total_gold", event.Amount("total_gold"));
}

void KeepRemainingTimes(Context& context, const Params& event) {
    for (const Params& report : event.Objects("quests")) {
        // A report on a job the player does not have is refused, and jobs left out of the report
        // keep their stored time.
        const auto job = Require(context.rows.Find<PlayerQuestData>(report.Text("quest_id")), "ERROR_QUEST_NOT_EXIST");
        job->remain_time = report.Get<float>("remain_time");
    }
}

const Feature kJobs = Feature()
                          .Rows<PlayerQuestData>()
                          .Action("quest_unlock", Unlock)
                          .Action("quest_levelup", LevelUp)
                          .On(Hooks::enemyListed, AddCoins)
                          .On(Hooks::sampleAccount, MasterOutgrownJobs)
                          .SyncEvent("QUEST_GET_GOLD", SettleCycles)
                          .SyncEvent("QUEST_REMAIN_TIME", KeepRemainingTimes);

}  // namespace
}  // namespace asteron::server
