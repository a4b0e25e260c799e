// The arena: matching, results, the ranking and the weekly league rewards. The client decides each fight.

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "core/rules/arena_prices.h"
#include "core/schema/records/pvp.h"
#include "core/schema/rows/story_pvp.h"
#include "server/feature.h"
#include "server/shared/arena_teams.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"

namespace asteron::server {
namespace {

constexpr int kDailyTickets = 5;
constexpr int kLastArenaPreset = 3;
constexpr int kStartPoints = 1000;
constexpr size_t kListLength = 100;
/// An opponent is drawn from this many players, the nearest in power.
constexpr size_t kCandidates = 3;
constexpr std::string_view kNoMatch = "ERROR_PVP_MATCH";

struct Outcome {
    int points;
    int dia;
    int honorCoins;
};

// Points, dia and honor coins, in the order of the fields. A loss takes points but still pays both
// currencies.
constexpr Outcome kWin{100, 30, 10};
constexpr Outcome kLoss{-30, 10, 3};

/// It travels as "player_pvp".
struct ArenaRecord {
    static constexpr auto kKey = "arena";

    int preset_num = 1;
    int point = kStartPoints;
    int win_count = 0;
    int lose_count = 0;
    int win_streak = 0;
    // This count and `enemy_change_count` set the price of the next paid entry and the next paid
    // change, and both return to zero when a day starts.
    int honor_player_count = 0;
    int enemy_change_count = 0;
    // Empty while no opponent is drawn, which is the case before the first match and after each
    // finished fight.
    std::string enemy_pid;
    int enemy_preset_num = 0;
};
ASTERON_FIELDS(ArenaRecord, preset_num, point, win_count, lose_count, win_streak, honor_player_count,
               enemy_change_count, enemy_pid, enemy_preset_num)

bool IsPlaced(const ArenaRecord& record) {
    // One finished fight is enough, won or lost.
    return record.win_count + record.lose_count > 0;
}

std::string LeagueOf(Context& player) {
    const ArenaRecord& record = player.State<ArenaRecord>();
    // Both bounds belong to the league. The starting points may already fall into one, yet a
    // player without a fight is still reported as "INITIALIZED".
    const auto league = player.tables.FindIf<PVPLeagueData>(
        [&](const PVPLeagueData& row) { return row.min_point <= record.point && record.point <= row.max_point; });
    return league && IsPlaced(record) ? league->league_id : "INITIALIZED";
}

Json RecordJson(Context& context) {
    const ArenaRecord& record = context.State<ArenaRecord>();
    Json json = ToJson(record).Set("pid", context.pid).Set("league", LeagueOf(context));
    if (!record.enemy_pid.empty()) {
        // Name, level and league are read from the opponent's account at the time of the answer,
        // not kept from the draw.
        Context& enemy = context.Other(record.enemy_pid);
        json.Set("enemy_name", enemy.Info().name)
            .Set("enemy_level", enemy.Info().level)
            .Set("enemy_league", LeagueOf(enemy));
    }
    return json;
}

Json Overview(Context& context) {
    return Json::Object({{"player_pvp", RecordJson(context)}, {"player_account_info", context.AccountInfo()}});
}

/// 0 for a preset that fields nobody.
BigInteger TeamPower(Context& player, int presetNum) {
    const auto preset = player.rows.FindBy(&PlayerPresetData::num, presetNum);
    return preset ? ArenaPower(player, *preset) : BigInteger();
}

Json TeamJson(Context& player, int presetNum) {
    // The preset is a local copy, so the attack types filled in below reach the answer but not the
    // player's row. A missing preset is refused here, whereas `TeamPower` counts it as zero.
    PlayerPresetData preset = WithArenaStats(player, *Require(player.rows.FindBy(&PlayerPresetData::num, presetNum)));
    for (int slot = 1; slot <= kArenaTeamSize; ++slot) {
        if (preset.PvPAttackType(slot).empty()) {
            preset.PvPAttackType(slot) = "AttributeFirst";
        }
    }
    return Json::Object({{"player_preset", ToJson(preset).Set("pid", player.pid)}});
}

Json GetTeam(Context& context, const Params& prms) {
    Context& player = context.Other(prms.Text("player_id"));
    return Json::Object({{"preset_info_all", TeamJson(player, prms.Int("preset_num", 1, kLastArenaPreset))}});
}

/// Never the present opponent again.
void DrawOpponent(Context& context, const BigInteger& ownPower) {
    ArenaRecord& record = context.State<ArenaRecord>();
    std::vector<std::pair<double, Context*>> candidates;
    for (Context* player : context.Everyone()) {
        // Each player is measured by the preset that its own arena record names.
        const BigInteger power = TeamPower(*player, player->State<ArenaRecord>().preset_num);
        // The power must be above zero for the logarithm below to be finite; the caller has made
        // sure of that for `ownPower`.
        if (power > 0 && player->pid != context.pid && player->pid != record.enemy_pid) {
            // Distance is measured by ratio, not by difference. Against an own power of 100, both
            // 50 and 200 are about 0.69 away, and 150 only about 0.41.
            candidates.emplace_back(std::abs(std::log(power.ToDouble() / ownPower.ToDouble())), player);
        }
    }
    Require(!candidates.empty(), kNoMatch);
    // A stable sort on the distance alone keeps equally distant players in the order of
    // `Everyone`.
    std::ranges::stable_sort(candidates, std::less(), [](const auto& candidate) { return candidate.first; });
    // With fewer than three candidates all of them stay in the draw.
    candidates.resize(std::min(candidates.size(), kCandidates));
    Context& enemy = *context.random.Pick(candidates).second;
    record.enemy_pid = enemy.pid;
    // The preset number is fixed at the draw, so an opponent who later selects another preset is
    // still shown with this one.
    record.enemy_preset_num = enemy.State<ArenaRecord>().preset_num;
}

/// An opponent stays until it is fought or paid away.
Json Match(Context& context, const Params& prms) {
    ArenaRecord& record = context.State<ArenaRecord>();
    record.preset_num = prms.Int("preset_num", 1, kLastArenaPreset);
    const BigInteger power = TeamPower(context, record.preset_num);
    // This stands before the payment and the draw: a team without power is never charged, and the
    // draw divides by this power.
    Require(power > 0, kNoMatch);
    const bool isChange = prms.Flag("is_enemy_change");
    if (isChange) {
        // The price is taken from the count before this change, so the first change of a day is
        // priced at 0 earlier ones. If the payment is refused, the raised count is not saved
        // either.
        Pay(context, "dia", ArenaPrices::OpponentChange(record.enemy_change_count++, context.tables));
    }
    // After a paid change the record still names the old opponent, which is how the draw knows
    // whom to leave out.
    if (isChange || record.enemy_pid.empty()) {
        DrawOpponent(context, power);
    }
    return Overview(context).Set("enemy_preset_info_all",
                                 TeamJson(context.Other(record.enemy_pid), record.enemy_preset_num));
}

void PayEntry(Context& context) {
    // Tickets are used up first; only without one does the entry cost honor coins, at a price that
    // depends on the paid entries already made.
    if (context.Info().pvp_ticket > 0) {
        Pay(context, "pvp_ticket", 1);
    } else {
        Pay(context, "h_coin",
            ArenaPrices::HonorEntry(context.State<ArenaRecord>().honor_player_count++, context.tables));
    }
    // The goal counts an entry whichever way it was paid.
    AddGoal(context, E::GoalType::USE_RESOURCE, "PVP_TICKET");
}

Json FinishFight(Context& context, const Params& prms) {
    ArenaRecord& record = context.State<ArenaRecord>();
    // Only the opponent that was drawn can be reported. The pid is cleared below, so a second
    // report of the same fight is refused until a new match is made.
    Require(!record.enemy_pid.empty() && record.enemy_pid == prms.Text("enemy_id"), kNoMatch);
    PayEntry(context);
    record.enemy_pid.clear();

    const bool isWin = prms.Flag("is_win");
    const Outcome& outcome = isWin ? kWin : kLoss;
    // Points stop at zero: a loss at 20 points leaves 0, not -10.
    record.point = std::max(record.point + outcome.points, 0);
    ++(isWin ? record.win_count : record.lose_count);
    record.win_streak = isWin ? record.win_streak + 1 : 0;
    if (isWin) {
        AddGoal(context, E::GoalType::PVP_WIN);
    }
    Drops rewards = Grant(context, "dia", outcome.dia);
    rewards += Grant(context, "h_coin", outcome.honorCoins);
    // The overview is built after the grants, so the account row in it already includes the
    // rewards.
    return Overview(context).Set("reward", ToJson(rewards));
}

/// Of two players with equal points, the older account leads.
std::vector<S::PvPRankStruct> Standings(Context& context, const std::string& league) {
    std::vector<S::PvPRankStruct> standings;
    for (Context* player : context.Everyone()) {
        if (LeagueOf(*player) != league) {
            continue;
        }
        const ArenaRecord& record = player->State<ArenaRecord>();
        const int level = player->Info().level;
        standings.push_back(
            {.pid = player->pid,
             .score = record.point,
             .history = {record.win_count + record.lose_count, record.win_count, record.lose_count, level},
             .name = player->Info().name,
             .league = league,
             .level = level});
    }
    std::ranges::stable_sort(standings, std::greater(), &S::PvPRankStruct::score);
    for (int rank = 0; S::PvPRankStruct & entry : standings) {
        entry.rank = ++rank;
        // The share is rounded up to a whole percent: in a league of three the ranks give 34, 67
        // and 100. It needs the full length of the list, so the list must not be cut before this.
        entry.rankPer = std::ceil(100.0f * static_cast<float>(rank) / static_cast<float>(standings.size()));
    }
    return standings;
}

/// For a placed player.
S::PvPRankStruct OwnStanding(Context& context) {
    // The list is built for the player's own league, so a registered player is in it and the
    // result of the search can be read directly.
    const auto standings = Standings(context, LeagueOf(context));
    return *std::ranges::find(standings, context.pid, &S::PvPRankStruct::pid);
}

Json TopOf(Context& context, const std::string& league) {
    auto standings = Standings(context, league);
    // Cutting comes after ranking, so the ranks and percentages still refer to the whole league.
    standings.resize(std::min(standings.size(), kListLength));
    return ToJson(standings);
}

Json GetRanking(Context& context) {
    const bool isPlaced = IsPlaced(context.State<ArenaRecord>());
    // A player without a fight has no league of its own and is shown the "BRONZE" list, without
    // "my_rank".
    Json ranking = Json::Object({{"player_pvp", RecordJson(context)},
                                 {"my_tier_ranking", TopOf(context, isPlaced ? LeagueOf(context) : "BRONZE")},
                                 {"master_tier_ranking", TopOf(context, "MASTER")}});
    if (isPlaced) {
        const S::PvPRankStruct own = OwnStanding(context);
        ranking.Set("my_rank", Json::Object({{"rank", own.rank}, {"per", own.rankPer}}));
    }
    return ranking;
}

/// The table lists each league's best reward first.
void MailLeagueReward(Context& context) {
    if (!IsPlaced(context.State<ArenaRecord>())) {
        return;
    }
    const S::PvPRankStruct own = OwnStanding(context);
    const auto reward = context.tables.FindIf<PVPRewardData>([&](const PVPRewardData& row) {
        // Rows of the type "per" compare the percentage, others the rank, and the upper limit is
        // included. A player at 34 percent fits a limit of 50 but not one of 10. The percentage is
        // already whole, so the cast loses nothing.
        const int place = row.rank_type == "per" ? static_cast<int>(own.rankPer) : own.rank;
        return row.leagueid == own.league && place <= row.rank_upper;
    });
    // If no row fits, the loop runs over an empty list and no mail is sent.
    for (const S::ItemStruct& item : reward ? reward->reward_json : std::vector<S::ItemStruct>()) {
        SendMail(context, "mail_pvp_league_reward", item);
    }
}

void StartDay(Context& context) {
    // Tickets are raised to five but never lowered: 2 become 5, and 8 stay 8.
    context.Info().pvp_ticket = std::max(context.Info().pvp_ticket, kDailyTickets);
    ArenaRecord& record = context.State<ArenaRecord>();
    record.honor_player_count = record.enemy_change_count = 0;
}

/// A rival has fought the more, and the better, the further it has come.
void StockRival(Context& context, const Sample& sample) {
    if (sample.kind != Sample::Kind::Rival) {
        return;
    }
    constexpr int kStagesPerWin = 14;
    constexpr int kMostLosses = 12;
    ArenaRecord& record = context.State<ArenaRecord>();
    // The added 1 gives even a rival at stage 0 a win, so it counts as placed and appears in a
    // league. At stage 30 there are 3 wins and 6 losses, which turn 1000 points into 1000 + 300 -
    // 180 = 1120.
    record.win_count = 1 + sample.stage / kStagesPerWin;
    record.lose_count = sample.stage % kMostLosses;
    record.point += record.win_count * kWin.points + record.lose_count * kLoss.points;
}

const Feature kArena = Feature()
                           .Action("pvp_init", Overview)
                           .Action("pvp_ranking", GetRanking)
                           .Action("pvpmatching", Match)
                           .Action("pvpdone", FinishFight)
                           .Action("get_player_party_all_info", GetTeam)
                           .On(Hooks::newDay, StartDay)
                           .On(Hooks::newWeek, MailLeagueReward)
                           .On(Hooks::sampleAccount, StockRival);

}  // namespace
}  // namespace asteron::server
