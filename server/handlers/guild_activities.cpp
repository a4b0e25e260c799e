// What a guild's members do each day: quests, the attendance lotto and the storage's buff.

#include <algorithm>

#include "base/enum_names.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/guilds.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Gives guild members their daily quest chain, the attendance lotto and a shared stock of items,
// and applies a running buff to the gold of enemies. Coins, taken cells and stock belong to the
// GuildRecord, while quest progress and the times of attending and taking an item lie in the
// member's own state. Quests and attendance bring the guild coins, officers turn coins into stock
// with BuyItem, and members take from it with ShareItem, whose grant can lead to StartBuff.
// RaiseBuffedGold reads the buff when an enemy is listed.
constexpr int kMostItemsAtOnce = 100;

/// One quest of today's chain. All of them count from the same moment, so each goal includes the ones before it.
struct QuestState {
    std::string questId;
    // The goal counter's value when the chain began. With 40 here and a goal_amount of 10, the
    // quest is done once the counter reads 50.
    BigInteger startAmount;
    bool isReceived = false;
};
ASTERON_FIELDS(QuestState, questId, startAmount, isReceived)

std::vector<QuestState>& StoredQuests(Context& context) {
    return context.State<std::vector<QuestState>>("guild_quests");
}

/// A member's chain begins with the day, a newcomer's at the first look at the guild.
std::vector<QuestState>& TodaysQuests(Context& context) {
    auto& quests = StoredQuests(context);
    // An empty list means that no chain has begun, so the first caller builds it. The starting
    // values are all taken in this one pass, and the table's order becomes the order in which
    // ClearQuest pays.
    if (quests.empty()) {
        for (const auto& row : context.tables.All<GuildQuestData>()) {
            quests.push_back({row->id, GoalValue(context, row->goal_type, row->goal_value)});
        }
    }
    return quests;
}

void RestartQuests(Context& context) {
    // Clearing has to come first, as TodaysQuests leaves a filled list alone. Players without a
    // guild are left with an empty list, so what they do before they join does not count.
    StoredQuests(context).clear();
    if (!context.Info().guild_id.empty()) {
        TodaysQuests(context);
    }
}

// The id joins player and row, so two members' copies of the same quest have different ids.
Json QuestJson(Context& context, const QuestState& quest) {
    const auto row = context.tables.Get<GuildQuestData>(quest.questId);
    return Json::Object({{"id", context.pid + "/" + row->id},
                         {"pid", context.pid},
                         {"quest_id", row->id},
                         {"goal_type", EnumName(row->goal_type)},
                         {"goal_value", row->goal_value},
                         {"goal_start_amount", quest.startAmount},
                         {"goal_end_amount", quest.startAmount + row->goal_amount},
                         {"reward_received", quest.isReceived}});
}

Json GetGuildInfo(Context& context) {
    GuildRecord& guild = OwnGuild(context);
    Json crew = Json::Array();
    for (const GuildMember& member : guild.members) {
        crew.Add(Json::Object({{"info", MemberJson(context.Other(member.pid), guild)}}));
    }
    Json quests = Json::Array();
    // For a newcomer this call starts the chain, so the request writes state although it reads
    // like a mere lookup.
    for (const QuestState& quest : TodaysQuests(context)) {
        quests.Add(QuestJson(context, quest));
    }
    return Json::Object({{"player_account_info", context.AccountInfo()},
                         {"guild_info", GuildJson(context, guild)},
                         {"player_guild_info", MemberJson(context, guild)},
                         {"crew_list", crew},
                         {"player_guild_quest_info", quests},
                         {"guild_item_storege_info", StorageJson(guild)}});
}

/// The guild gets as many coins as the member gets points.
Json ClearQuest(Context& context, const Params& prms) {
    GuildRecord& guild = OwnGuild(context);
    auto& quests = TodaysQuests(context);
    // Quests are paid in order: the first one not yet received is the sole candidate, and the
    // client has to name it. When all are received, find returns the end, so that test must come
    // before the iterator is used.
    const auto quest = std::ranges::find(quests, false, &QuestState::isReceived);
    Require(quest != quests.end() && quest->questId == prms.Text("qeust_id"), "ERROR_NOT_ENOUGH_RESOURCE");
    const auto row = context.tables.Get<GuildQuestData>(quest->questId);
    // The counter is not reset between quests. In a chain begun at 40, quests with amounts of 10
    // and 30 are done at 50 and 70, not at 50 and 80.
    Require(GoalValue(context, row->goal_type, row->goal_value) >= quest->startAmount + row->goal_amount,
            "ERROR_NOT_ENOUGH_RESOURCE");

    quest->isReceived = true;
    // The guild's coins come from the first reward, so the points have to stand first in the row.
    // With no rewards at all, at throws.
    guild.coin += row->rewards.at(0).reward_amount;
    Contribute(guild, context.pid, GuildSetting(context, "quest_exp"));
    return Json::Object({{"rewards", ToJson(Grant(context, row->rewards))},
                         {"player_guild_quest_info", QuestJson(context, *quest)},
                         {"guild_info", GuildJson(context, guild)}});
}

/// "already_attendance" is true while the player may still attend.
Json Attend(Context& context, const Params& prms) {
    GuildRecord& guild = OwnGuild(context);
    auto& life = context.State<GuildLife>();
    // The row is read before Contribute, so the cell limit, the prize and the box all come from
    // the same level, whatever this attendance adds to the guild.
    const auto level = LevelOf(context, guild);
    const int cell = prms.Int("lotto_index");
    // The limit goes by calendar day, not by 24 hours: a member who attends at 23:50 may attend
    // again from midnight.
    Require(life.attendedAt < context.now.Date(), "ERROR_GUILD_ALREADY_ATTENDANCE");
    // Cells count from 0, so with a max_attendance_count of 30 the last one is 29.
    Require(cell >= 0 && cell < level->max_attendance_count, "ERROR_GUILD_INVALID_ATTENDANCE_INDEX");
    // Another member already has this cell. The reply leaves before attendedAt is set, so the
    // player can still pick a different one today.
    if (std::ranges::count(guild.day.takenCells, cell) > 0) {
        return Json::Object(
            {{"already_attendance", true}, {"already_other", true}, {"guild_info", GuildJson(context, guild)}});
    }

    life.attendedAt = context.now;
    guild.day.takenCells.push_back(cell);
    guild.coin += GuildSetting(context, "attendance_coin");
    Contribute(guild, context.pid, GuildSetting(context, "attendance_exp"));
    const bool isLucky = cell == guild.day.luckyCell;
    if (isLucky) {
        guild.day.winnerName = context.Info().name;
        // The prize travels by mail and is therefore not among the rewards of the reply, where
        // is_lotto announces it.
        SendMail(context, "mail_guild_lotto",
                 {level->lotto_reward_type, level->lotto_reward_value, level->lotto_reward_amount});
    }
    Drops rewards = Grant(context, "guild_point", GuildSetting(context, "attendance_point"));
    if (!level->attencdance_random_box.empty()) {
        rewards += Grant(context, E::ItemType::randombox, level->attencdance_random_box);
    }
    return Json::Object({{"already_attendance", false},
                         {"already_other", false},
                         {"is_lotto", isLucky},
                         {"guild_info", GuildJson(context, guild)},
                         {"rewards", ToJson(rewards)},
                         {"player_guild_info", MemberJson(context, guild)},
                         {"player_account_info", context.AccountInfo()}});
}

// Returns a reference so that callers can change the amount in place, and adds an entry for an
// item that has none. Use it at once, since a later call may add another entry and move this one.
int& StockOf(GuildRecord& guild, const std::string& itemId) {
    const auto stock = std::ranges::find(guild.storage, itemId, &GuildStock::itemId);
    return (stock != guild.storage.end() ? *stock : guild.storage.emplace_back(GuildStock{itemId})).amount;
}

Json BuyItem(Context& context, const Params& prms) {
    GuildRecord& guild = GuildAsOfficer(context);
    const auto product = Require(context.tables.Find<GuildBuffShopData>(prms.Text("item_id")));
    const int count = prms.Int("item_amount", 1, kMostItemsAtOnce);
    guild.coin -= product->cost_amount * count;
    Require(guild.coin >= 0, "ERROR_NOT_ENOUGH_RESOURCE");
    // The stock counts pieces, not purchases: buying 3 of a product whose reward_amount is 5 adds
    // 15. ShareItem then takes one piece at a time.
    StockOf(guild, product->Key) += Json(product->reward_amount).AsInt() * count;
    return Json::Object({{"guild_item_storege_info", StorageJson(guild)}, {"guild_info", GuildJson(context, guild)}});
}

/// The amount is a count of the buff's lengths.
Drops StartBuff(Context& context, const std::string& buffType, const BigInteger& amount) {
    // With buff_minutes at 30, an amount of 2 makes the buff end an hour from now.
    const DateTime end = context.now.AddMinutes(GuildSetting(context, "buff_minutes") * Json(amount).AsInt());
    // The whole list is replaced, so a new buff takes the place of a running one and is not added
    // to its remaining time.
    context.Info().buff_time_item = {{context.NewId(), context.pid, buffType, end.ToString()}};
    return {};
}

/// Each member may take one item a day.
Json ShareItem(Context& context, const Params& prms) {
    GuildRecord& guild = OwnGuild(context);
    const auto product = Require(context.tables.Find<GuildBuffShopData>(prms.Text("item_id")));
    auto& life = context.State<GuildLife>();
    Require(life.itemUsedAt < context.now.Date(), "ERROR_SHOP_PRODUCT_LIMIT");
    // The stock is lowered and then tested: the last piece takes it from 1 to 0 and passes, the
    // next attempt reaches -1 and fails.
    Require(--StockOf(guild, product->Key) >= 0, "ERROR_GUILD_LESS_GUILD_ITEM");
    life.itemUsedAt = context.now;
    // For a product of type buff_time_item this reaches StartBuff, registered for that type below.
    // The account is read after it, so the reply is built from the changed state.
    Grant(context, product->reward_type, product->reward_value);
    return Json::Object(
        {{"guild_item_storege_info", StorageJson(guild)}, {"player_account_info", context.AccountInfo()}});
}

void RaiseBuffedGold(Context& context, S::NetMonsterStruct& enemy) {
    auto& buffs = context.Info().buff_time_item;
    // Ended buffs go first, so that a list with something in it means a running buff in the loop
    // below. One that ends exactly now still counts.
    std::erase_if(buffs, [&](const auto& buff) { return DateTime::Parse(buff.buff_end_time) < context.now; });
    for (S::DropStruct& drop : enemy.drop_items) {
        if (!buffs.empty() && drop.reward_value == "gold") {
            // Multiplying before dividing keeps small bonuses: at 50 percent, 30 gold gains 30 *
            // 50 / 100 = 15, while 50 / 100 in whole numbers would be 0.
            drop.reward_amount += drop.reward_amount * GuildSetting(context, "buff_gold_percent") / 100;
        }
    }
}

// The enemyListed hook raises the gold already in the enemy's list when it runs; gold added
// afterwards stays as it is.
const Feature kGuildActivities = Feature()
                                     .Action("get_guild_info", GetGuildInfo)
                                     .GuardedBy(Unlocked(UnLockType::Stage100199_Guild))
                                     .Action("clear_guild_quest", ClearQuest)
                                     .Action("attendance_guild", Attend)
                                     .Action("buy_guild_item", BuyItem)
                                     .Action("share_guild_item", ShareItem)
                                     .Grants(E::ItemType::buff_time_item, StartBuff)
                                     .On(Hooks::newDay, RestartQuests)
                                     .On(Hooks::enemyListed, RaiseBuffedGold);

}  // namespace
}  // namespace asteron::server
