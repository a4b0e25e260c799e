// The guilds of the world, and what their handlers share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/guild_rules.h"
#include "core/schema/rows/guild.h"
#include "server/context.h"

namespace asteron::server {

struct GuildMember {
    std::string pid;
    Guild::MemberGrade grade = Guild::MemberGrade::Normal;
    int contribution = 0;
    int weeklyContribution = 0;
};
ASTERON_FIELDS(GuildMember, pid, grade, contribution, weeklyContribution)

struct GuildApplication {
    std::string id;
    std::string pid;
};
ASTERON_FIELDS(GuildApplication, id, pid)

struct GuildStock {
    std::string itemId;
    int amount = 0;
};
ASTERON_FIELDS(GuildStock, itemId, amount)

/// What starts over at midnight.
struct GuildDay {
    DateTime date;
    int expulsions = 0;
    std::vector<int> takenCells;
    int luckyCell = 0;
    std::string winnerName;
};
ASTERON_FIELDS(GuildDay, date, expulsions, takenCells, luckyCell, winnerName)

struct GuildRecord {
    std::string id;
    std::string name;
    std::string badge;
    std::string introduction;
    std::string notice;
    bool isFreeToJoin = true;
    int exp = 0;
    BigInteger coin;
    DateTime promotionEnd;
    std::vector<GuildMember> members;
    std::vector<GuildApplication> applications;
    std::vector<GuildStock> storage;
    GuildDay day;

    /// Null when there is none.
    GuildMember* FindMember(std::string_view pid);
    /// The first member of that grade; empty when there is none.
    std::string PidOf(Guild::MemberGrade grade) const;
};
ASTERON_FIELDS(GuildRecord, id, name, badge, introduction, notice, isFreeToJoin, exp, coin, promotionEnd, members,
               applications, storage, day)

/// What an account keeps from guild to guild, so that changing guilds repeats no daily reward.
struct GuildLife {
    static constexpr auto kKey = "guild_life";

    /// The guild that has its open application, or empty.
    std::string appliedGuildId;
    DateTime appliedAt;
    DateTime leftAt;
    DateTime attendedAt;
    DateTime itemUsedAt;
    DateTime seenAt;
};
ASTERON_FIELDS(GuildLife, appliedGuildId, appliedAt, leftAt, attendedAt, itemUsedAt, seenAt)

/// Oldest first.
std::vector<GuildRecord>& AllGuilds(Context& context);
/// Null when there is none.
GuildRecord* FindGuild(Context& context, std::string_view id);

/// The account's guild, brought up to today. These refuse a player without one, the last two also one of lower grade.
GuildRecord& OwnGuild(Context& context);
GuildRecord& GuildAsOfficer(Context& context);
GuildRecord& GuildAsMaster(Context& context);

Row<GuildLevelEffectData> LevelOf(Context& context, const GuildRecord& guild);
bool IsFull(Context& context, const GuildRecord& guild);
int GuildSetting(Context& context, std::string_view id);

void Join(Context& player, GuildRecord& guild, Guild::MemberGrade grade = Guild::MemberGrade::Normal);
/// The guild points are lost, and no guild takes the player for a day.
void Leave(Context& player, GuildRecord& guild);
const GuildApplication& Apply(Context& player, GuildRecord& guild);
/// Does nothing without an open application.
void WithdrawApplication(Context& player);
/// Raises the member's contribution and the guild's experience alike.
void Contribute(GuildRecord& guild, std::string_view pid, int amount);

/// Clears the day's counts when a new day has begun, and lets the sample players live it.
void TurnGuildDay(Context& context, GuildRecord& guild);

/// The "guild_info", "player_guild_info" and "guild_item_storege_info" of an answer.
Json GuildJson(Context& context, const GuildRecord& guild);
Json MemberJson(Context& player, GuildRecord& guild);
Json StorageJson(const GuildRecord& guild);

}  // namespace asteron::server
