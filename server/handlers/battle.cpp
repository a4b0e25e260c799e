// The main battle: its enemy list, kills and bosses.

#include "server/shared/battle.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/store/net_data_util.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

/// Every evening, listed enemies carry more gold.
constexpr int kHotTimeStartHour = 20;
constexpr int kHotTimeEndHour = 22;
constexpr int kHotTimeGoldRatio = 2;

struct Battle {
    static constexpr auto kKey = "battle";

    bool isBossAlive = false;
    /// Priorities never restart, so a late kill from an earlier list is not taken for one of this list.
    int lastPriority = 0;
    /// Those not yet reported as killed.
    std::vector<S::NetMonsterStruct> enemies;
};
ASTERON_FIELDS(Battle, isBossAlive, lastPriority, enemies)

bool IsHotTime(DateTime now) {
    return now.Hour() >= kHotTimeStartHour && now.Hour() < kHotTimeEndHour;
}

Json HotTimeInfo(DateTime now) {
    if (!IsHotTime(now)) {
        return nullptr;
    }
    return Json::Object({{"ratio_value", kHotTimeGoldRatio},
                         {"start_time", now.Date().AddHours(kHotTimeStartHour)},
                         {"end_time", now.Date().AddHours(kHotTimeEndHour)}});
}

/// The client relies on a list of exactly "sync_monster_count" enemies whose priorities rise by one.
void TopUp(Context& context, Battle& battle) {
    const auto stage = context.tables.Get<StageData>(context.Info().playing_stage);
    const int wave = context.Info().playing_wave;
    const BigInteger gold = GoldPerKill(*stage, wave) * (IsHotTime(context.now) ? kHotTimeGoldRatio : 1);
    const int count = context.SettingInt("sync_monster_count");
    while (std::ssize(battle.enemies) < count) {
        S::NetMonsterStruct enemy{
            ++battle.lastPriority, stage->enemy_id, wave, {{E::ItemType::currency, "gold", gold}}};
        if (stage->enemy_equip_coin > 0) {
            enemy.drop_items.push_back({E::ItemType::currency, "equip_coin", stage->enemy_equip_coin});
        }
        Hooks::enemyListed(context, enemy);
        battle.enemies.push_back(std::move(enemy));
    }
}

void RequireWave(Context& context, const std::string& stageId, int wave) {
    const auto stage = Require(context.tables.Find<StageData>(stageId), "ERROR_INVALID_STAGE_NUM");
    Require(wave >= 1 && wave <= stage->max_wave, "ERROR_INVALID_WAVE_NUM");
}

void RequireOpenWave(Context& context, const std::string& stageId, int wave) {
    const PlayerInfoData& info = context.Info();
    RequireWave(context, stageId, wave);
    Require(HasReached(context, stageId), "ERROR_INVALID_STAGE_NUM");
    Require(stageId != info.playable_stage || wave <= info.playable_wave, "ERROR_INVALID_WAVE_NUM");
}

Json StartBattle(Context& context, const Params& prms) {
    PlayerInfoData& info = context.Info();
    info.playing_stage = prms.Text("stage_id");
    info.playing_wave = prms.Int("wave_id");
    RequireOpenWave(context, info.playing_stage, info.playing_wave);

    auto& battle = context.State<Battle>();
    battle.isBossAlive = true;
    battle.enemies.clear();
    TopUp(context, battle);
    const auto stage = context.tables.Get<StageData>(info.playing_stage);
    const S::NetMonsterStruct boss{.id = stage->boss_id, .level = info.playing_wave};
    return Json::Object(
        {{"battle_info", Json::Object({{"enemy_list", ToJson(battle.enemies)}, {"boss_info", ToJson(boss)}})}});
}

/// The last wave of the last stage is fought again and again.
void MoveOn(Context& context, const StageData& stage) {
    PlayerInfoData& info = context.Info();
    const std::string nextStage = StageId(StageNumber(stage.id) + 1);
    if (info.playing_wave < stage.max_wave) {
        ++info.playing_wave;
    } else if (context.tables.Find<StageData>(nextStage)) {
        info.playing_stage = nextStage;
        info.playing_wave = 1;
        AddGoal(context, E::GoalType::STAGE_CLEAR, stage.id);
    }
}

/// Returns whether the wave being played lies beyond the furthest one so far.
bool PushFrontier(PlayerInfoData& info) {
    if (std::pair(StageNumber(info.playing_stage), info.playing_wave) <=
        std::pair(StageNumber(info.playable_stage), info.playable_wave)) {
        return false;
    }
    info.playable_stage = info.playing_stage;
    info.playable_wave = info.playing_wave;
    return true;
}

Json EndBattle(Context& context, const Params& prms) {
    Require(std::exchange(context.State<Battle>().isBossAlive, false), "ERROR_INVALID_BATTLE_INFO");
    if (!prms.Flag("is_clear")) {
        return Json::Object({{"player_account_info", context.AccountInfo()}});
    }
    const auto stage = context.tables.Get<StageData>(context.Info().playing_stage);
    Drops reward = Grant(context, "gold", stage->reward_gold);
    MoveOn(context, *stage);
    if (PushFrontier(context.Info())) {
        reward += GrantFirstClearReward(context, *stage);
    }
    const int exp = context.tables.Get<EnemyData>(stage->boss_id)->exp;
    AddExp(context, exp);
    AddGoal(context, E::GoalType::KILL_ENEMY_BOSS);
    return Json::Object({{"get_exp", exp}, {"player_account_info", context.AccountInfo()}, {"reward", ToJson(reward)}});
}

/// The stage picker lets the player bookmark any wave that it shows, also a locked one.
Json SetBookMark(Context& context, const Params& prms) {
    PlayerInfoData& info = context.Info();
    info.book_mark_stage = prms.Text("stage");
    info.book_mark_wave = prms.Int("wave");
    RequireWave(context, info.book_mark_stage, info.book_mark_wave);
    return Json::Object();
}

/// Event ids restart in each game scene and events may come twice, so a kill is known by its priority.
void CountKill(Context& context, const Params& event) {
    auto& battle = context.State<Battle>();
    const int priority = event.Int("priority");
    Require(priority <= battle.lastPriority, "ERROR_SYNC_INVALID_PRIORITY");
    const auto enemy = std::ranges::find(battle.enemies, priority, &S::NetMonsterStruct::priority);
    if (enemy == battle.enemies.end()) {
        return;
    }
    // Enemies die in order: any before this one were killed too, and their reports were lost with their scene.
    for (const S::NetMonsterStruct& killed : std::span(battle.enemies.begin(), enemy + 1)) {
        Grant(context, killed.drop_items);
        GrantReward(context, killed.drop_pass_item);
        AddGoal(context, E::GoalType::KILL_ENEMY);
        Hooks::enemyKilled(context, event);
    }
    battle.enemies.erase(battle.enemies.begin(), enemy + 1);
}

/// The reported wallet has the last word on potions too.
void UsePotion(Context& context, const Params&) {
    context.Info().potion_heal = std::max(context.Info().potion_heal - 1, 0);
}

void AnswerSync(Context& context, const Params&, Json& payload) {
    auto& battle = context.State<Battle>();
    TopUp(context, battle);
    payload["battle_info"]["enemy_list"] = ToJson(battle.enemies);
    payload["hot_time_event_info"] = HotTimeInfo(context.now);
}

const Feature kBattle = Feature()
                            .Action("start_battle", StartBattle)
                            .Action("end_battle", EndBattle)
                            .Action("set_book_mark_stage", SetBookMark)
                            .SyncEvent("KILL_ENEMY", CountKill)
                            .SyncEvent("USE_POTION", UsePotion)
                            .On(Hooks::sync, AnswerSync);

}  // namespace

int ReachableLevel(Context& context) {
    const PlayerInfoData& info = context.Info();
    BigInteger exp = info.exp;
    if (const auto stage = context.tables.Find<StageData>(info.playing_stage)) {
        exp += BigInteger(stage->enemy_exp) * std::ssize(context.State<Battle>().enemies);
    }
    return std::max(info.level, NetDataUtil::AccountLevel(exp, context.tables));
}

}  // namespace asteron::server
