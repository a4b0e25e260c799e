// The damage ranking: a weekly board of each player's best run, with rewards for playing daily and for the final place.

#include "core/schema/records/deal_rank.h"

#include <algorithm>

#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "server/feature.h"
#include "server/shared/accounts.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using DealRank::Ranker;

// Cuts only the list that is sent; places are worked out over all ranked players.
constexpr int kListLength = 50;
constexpr int kDaysPerWeek = 7;
/// No run counts in the first minutes of a week, so that one begun against last week's boss stays off the new board.
constexpr int kSettlingMinutes = 5;

/// An account's best run of one week.
struct BestRun {
    // The start of the week in which the run was played. It identifies the run, as an account
    // keeps one run a week.
    DateTime week;
    // Damage divided by deal_rank_zero_remove_factor, for players and rivals alike.
    BigInteger score;
    std::vector<std::string> heroes;
    // Set when the week's reward is granted, so that each week is paid once.
    bool isPaid = false;
};
ASTERON_FIELDS(BestRun, week, score, heroes, isPaid)

struct Today {
    // Progress towards the daily rewards, replaced by an empty one on a new day. The weekly runs
    // are kept apart and outlast it.
    static constexpr auto kKey = "deal_rank_today";
    int playCount = 0;
    std::vector<std::string> claimed;
};
ASTERON_FIELDS(Today, playCount, claimed)

std::vector<BestRun>& BestRuns(Context& context) {
    // Runs are added in the order of their weeks and stay after they are paid. Standings of a past
    // week are rebuilt from them, so removing one would shift the places of players who have yet
    // to settle that week.
    return context.State<std::vector<BestRun>>("deal_rank_runs");
}

// Counts whole weeks from the default DateTime. Successive week starts give successive numbers,
// which the line-ups and the rivals' scores rely on.
int WeekNumber(DateTime week) {
    return (week - DateTime()).Days() / kDaysPerWeek;
}

bool IsPlayable(const Context& context) {
    return context.now >= context.now.StartOfWeek().AddMinutes(kSettlingMinutes);
}

bool IsRankable(const Context& context, const BigInteger& score) {
    // The division dropped a remainder, so the score is rounded up to give the benefit of the
    // doubt. With a factor of 1000, a score of 12 stands for 12000 to 12999 damage and is compared
    // as 13000. The zero score of an absent player stays off the board as long as the factor is
    // not above the minimum damage.
    return (score + 1) * context.SettingInt("deal_rank_zero_remove_factor") > DealRank::kMinTotalDamage;
}

/// A rival deals some hundred times the health of the boss of its furthest stage, and a little differently every week.
BestRun RivalRun(Context& rival, DateTime week) {
    constexpr int kLeastFactor = 300;
    constexpr int kFactorStep = 37;
    constexpr int kFactors = 13;
    const auto stage = rival.tables.Get<StageData>(rival.Info().playable_stage);
    // The factor runs from 300 to 744 in 13 steps of 37. For a pid ending in '7', whose character
    // code is 55, week 100 gives 155 % 13 = 12 and so 744; week 101 gives 0 and so 300. Nothing is
    // random, so the score need not be stored to be found again. The pid must not be empty.
    const BigInteger damage = rival.tables.Get<EnemyData>(stage->boss_id)->hp *
                              (kLeastFactor + (WeekNumber(week) + rival.pid.back()) % kFactors * kFactorStep);
    BestRun run{.week = week, .score = damage / rival.SettingInt("deal_rank_zero_remove_factor")};
    for (const auto& hero : rival.rows.All<PlayerCharacterData>()) {
        run.heroes.push_back(hero->data_id);
    }
    return run;
}

/// The score is zero when the account did not play that week.
BestRun RunOf(Context& player, DateTime week) {
    // Rivals have no stored runs; theirs are worked out each time they are asked for.
    if (IsRival(player)) {
        return RivalRun(player, week);
    }
    const auto found = std::ranges::find(BestRuns(player), week, &BestRun::week);
    return found != BestRuns(player).end() ? *found : BestRun();
}

/// Of two players with one score, the older account leads.
std::vector<Ranker> Standings(Context& context, DateTime week) {
    std::vector<Ranker> standings;
    for (Context* player : context.Everyone()) {
        if (const BestRun run = RunOf(*player, week); IsRankable(context, run.score)) {
            standings.push_back(
                {.pid = player->pid, .score = run.score, .name = player->Info().name, .client_info = run.heroes});
        }
    }
    // The sort must be stable: players with equal scores keep the order in which Everyone lists
    // them.
    std::ranges::stable_sort(standings, std::greater(), &Ranker::score);
    for (size_t place = 1; place <= standings.size(); ++place) {
        standings[place - 1].rank = static_cast<int>(place);
        // The place as a share of the board, in percent: third of 40 is 7.5, and the last is 100.
        // A lone player is first and at 100 percent.
        standings[place - 1].per = 100.0f * static_cast<float>(place) / static_cast<float>(standings.size());
    }
    return standings;
}

Ranker OwnEntry(Context& context, const std::vector<Ranker>& standings) {
    // Someone who is not on the board still gets an entry, with pid and name and otherwise default
    // values.
    const auto found = std::ranges::find(standings, context.pid, &Ranker::pid);
    return found != standings.end() ? *found : Ranker{.pid = context.pid, .name = context.Info().name};
}

Json TodayInfo(Context& context) {
    const Today& today = context.State<Today>();
    return Json::Object({{"daily_reset_datetime", ToJson(context.now.Date())},
                         {"created_datetime", ToJson(context.now.StartOfWeek())},
                         {"settle_date", ToJson(context.now.StartOfWeek().AddDays(kDaysPerWeek))},
                         {"play_count", today.playCount},
                         {"daily_reward", ToJson(today.claimed)}});
}

/// Pays the oldest finished week that has not been paid; null when there is none.
Json SettleWeek(Context& context) {
    // The first match is the oldest, because FinishRun appends week by week. The current week is
    // never due, and a week without a run is not in the list and so earns nothing. Several unpaid
    // weeks take one call each.
    const auto due = std::ranges::find_if(
        BestRuns(context), [&](const BestRun& run) { return !run.isPaid && run.week < context.now.StartOfWeek(); });
    if (due == BestRuns(context).end()) {
        return {};
    }
    due->isPaid = true;
    const Ranker own = OwnEntry(context, Standings(context, due->week));
    // The first matching row wins, so the table's order decides when tiers overlap. Rows of type
    // rank compare the place with both bounds included; the others compare the percentage with the
    // upper bound only, so a smaller percentage has to come first. 7.5 percent falls into a tier
    // that ends at 10.
    const auto tier = context.tables.FindIf<DealRankWeeklyRewardData>([&](const DealRankWeeklyRewardData& row) {
        return row.rank_type == "rank" ? own.rank >= row.rank_lower && own.rank <= row.rank_upper
                                       : own.per <= static_cast<float>(row.rank_upper);
    });
    const Drops rewards = tier ? GrantReward(context, *tier) : Drops();
    return Json::Object({{"rank", own.rank}, {"per", own.per}, {"rewards", ToJson(rewards)}});
}

Json GetRanking(Context& context) {
    std::vector<Ranker> standings = Standings(context, context.now.StartOfWeek());
    // Taken before the list is cut, so that a player in place 80 still sees that place.
    const Ranker own = OwnEntry(context, standings);
    standings.resize(std::min<size_t>(standings.size(), kListLength));
    return Json::Object({{"ranking_list", ToJson(standings)}, {"my_rank", ToJson(own)}});
}

/// The line-ups take turns by the week.
Json GetPlayerState(Context& context) {
    const auto lineUps = context.tables.All<DealRankEnemyInfoData>();
    // With 3 line-ups, week 100 takes index 1 and week 101 index 2. The table must not be empty,
    // since its size is the divisor.
    const size_t turn = static_cast<size_t>(WeekNumber(context.now.StartOfWeek())) % lineUps.size();
    // Asking for the state also pays: SettleWeek grants the reward of a past week, and its result
    // appears in this one answer only.
    return Json::Object({{"playable", IsPlayable(context)},
                         {"enemy_index", lineUps[turn]->index},
                         {"player_dealrank_info", TodayInfo(context)},
                         {"week_reward_info", SettleWeek(context)}});
}

/// The team as every viewer of the ranking sees it: the table ids of heroes of the account, one for each filled slot.
std::vector<std::string> PlayedHeroes(Context& context, const Params& prms) {
    std::vector<std::string> heroes = prms.Texts("preset_info", PlayerPresetData::kSlots);
    for (const std::string& dataId : heroes) {
        // Each hero must belong to the account, which also bars ids that are in no table.
        Require(context.rows.FindBy(&PlayerCharacterData::data_id, dataId));
    }
    return heroes;
}

Json FinishRun(Context& context, const Params& prms) {
    const BestRun run{
        .week = context.now.StartOfWeek(), .score = prms.Amount("dmg"), .heroes = PlayedHeroes(context, prms)};
    // Everything is checked before the first change, so a refused run counts neither as a play nor
    // as a score.
    Require(IsPlayable(context) && IsRankable(context, run.score), "ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION");
    // Every accepted run counts towards the daily rewards, even one that does not beat the best.
    ++context.State<Today>().playCount;

    std::vector<BestRun>& runs = BestRuns(context);
    // One run a week is kept, and an equal score leaves the earlier run and its team in place.
    // Replacing the entry also clears isPaid, which is harmless because SettleWeek skips the
    // current week.
    if (const auto best = std::ranges::find(runs, run.week, &BestRun::week); best == runs.end()) {
        runs.push_back(run);
    } else if (run.score > best->score) {
        *best = run;
    }
    // Worked out after the run is stored. The place is that of the week's best run, which need not
    // be the one just sent.
    return Json::Object({{"my_rank", ToJson(OwnEntry(context, Standings(context, run.week)))}});
}

Json ClaimDailyReward(Context& context, const Params& prms) {
    Today& today = context.State<Today>();
    const auto tier = context.tables.Find<DealRankDailyRewardData>(prms.Text("reward_id"));
    // An unknown reward id gets the same error as too few plays. A tier for 3 plays opens with the
    // third accepted run of the day.
    Require(tier && tier->daily_play_count <= today.playCount, "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION");
    Require(std::ranges::count(today.claimed, tier->id) == 0, "ERROR_DEALRANK_ALREADY_RECIEVE_REWARD");
    // Noted before TodayInfo is built, so that the answer already shows the tier as claimed.
    today.claimed.push_back(tier->id);
    const Drops rewards = GrantReward(context, *tier);
    return Json::Object({{"player_dealrank_info", TodayInfo(context)}, {"rewards", ToJson(rewards)}});
}

const Feature kDealRank =
    Feature()
        .Action("get_dealrank_ranking", GetRanking)
        .Action("get_player_dealrank", GetPlayerState)
        .GuardedBy(Unlocked(UnLockType::Stage100149_DealRank, "ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION"))
        .Action("clear_dealrank", FinishRun)
        .GuardedBy(Unlocked(UnLockType::Stage100149_DealRank, "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION"))
        .Action("recieve_dealrank_daily_reward", ClaimDailyReward)
        .On(Hooks::newDay, [](Context& context) { context.State<Today>() = {}; });

}  // namespace
}  // namespace asteron::server
