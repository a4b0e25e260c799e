/*
 * Keeps the guilds in one list shared by all accounts, while each account holds its own side: the
 * guild's id and name, and its GuildLife. Join and Leave change both sides together, and the other
 * functions rely on the two agreeing. Handlers reach a guild through OwnGuild or the two rank
 * checks built on it, which first turn the guild's day. That turn resets the daily counts, then
 * lets sample players attend, join and apply through the same functions that serve real players.
 */
#include "server/shared/guilds.h"

#include <algorithm>

#include "core/store/net_data_util.h"
#include "server/shared/accounts.h"

namespace asteron::server {
namespace {

using Guild::MemberGrade;

/// How many sample players come to a real player's guild in a day, and wait there at most.
constexpr int kSampleApplicants = 3;
constexpr double kSampleAttendanceChance = 0.6;
/// Sample players were last seen up to this long ago.
constexpr int kLongestSampleAbsenceMinutes = 300;

// The day of waiting runs from the moment of leaving, not from midnight: after leaving at 15:00, a
// sample player is taken again from 15:00 the next day.
bool IsSampleSeekingGuild(Context& account) {
    const auto& life = account.State<GuildLife>();
    return IsRival(account) && account.Info().guild_id.empty() && life.appliedGuildId.empty() &&
           life.leftAt.AddDays(1) <= account.now;
}

void AttractSamplePlayers(Context& context, GuildRecord& guild) {
    // Applications already waiting count against the three: with two open, one more sample player
    // comes, and with three or more none does.
    int wanted = kSampleApplicants - static_cast<int>(guild.applications.size());
    for (Context* account : context.Everyone()) {
        // Asked again for each account, because a Join in the round before may have filled the
        // guild, and Join refuses a full one.
        if (wanted <= 0 || IsFull(context, guild)) {
            return;
        }
        if (!IsSampleSeekingGuild(*account)) {
            continue;
        }
        --wanted;
        if (guild.isFreeToJoin) {
            Join(*account, guild);
        } else {
            Apply(*account, guild);
        }
    }
}

/// They leave the lucky cell to the real players.
void LetSampleMembersAttend(Context& context, GuildRecord& guild) {
    // Read once before the loop. The contributions below can raise the guild's level, but the
    // range of cells stays the same for this round.
    const int cellCount = LevelOf(context, guild)->max_attendance_count;
    std::vector<int>& taken = guild.day.takenCells;
    for (const GuildMember& member : guild.members) {
        // Each member gets a single draw. One that lands on the lucky cell or a taken one does not
        // attend that day, so no cell is given twice.
        const int cell = context.random.Range(0, cellCount);
        const bool isFree = cell != guild.day.luckyCell && std::ranges::count(taken, cell) == 0;
        // The chance is drawn last, so only a sample member with a free cell gets that far.
        // Clashes over cells therefore push real attendance below the 0.6.
        if (isFree && IsRival(context.Other(member.pid)) && context.random.Chance(kSampleAttendanceChance)) {
            taken.push_back(cell);
            Contribute(guild, member.pid, GuildSetting(context, "attendance_exp"));
            guild.coin += GuildSetting(context, "attendance_coin");
        }
    }
}

// A sample player's time is drawn anew at each call and stored nowhere, so two answers may differ
// by up to five hours.
DateTime LastSeen(Context& player) {
    return IsRival(player) ? player.now.AddMinutes(-player.random.Range(0, kLongestSampleAbsenceMinutes))
                           : player.State<GuildLife>().seenAt;
}

}  // namespace

// The pointer leads into the members vector and is good only until a member is added or removed.
GuildMember* GuildRecord::FindMember(std::string_view pid) {
    const auto member = std::ranges::find(members, pid, &GuildMember::pid);
    return member == members.end() ? nullptr : &*member;
}

std::string GuildRecord::PidOf(MemberGrade grade) const {
    const auto member = std::ranges::find(members, grade, &GuildMember::grade);
    return member == members.end() ? std::string() : member->pid;
}

std::vector<GuildRecord>& AllGuilds(Context& context) {
    return context.Shared<std::vector<GuildRecord>>("guilds");
}

GuildRecord* FindGuild(Context& context, std::string_view id) {
    auto& guilds = AllGuilds(context);
    const auto guild = std::ranges::find(guilds, id, &GuildRecord::id);
    return guild == guilds.end() ? nullptr : &*guild;
}

GuildRecord& OwnGuild(Context& context) {
    GuildRecord* guild = FindGuild(context, context.Info().guild_id);
    Require(guild != nullptr, "ERROR_GUILD_PLAYER_NO_GUILD");
    // Turned before the record is handed out, so that a handler tests today's expulsions and cells
    // rather than those of the last visit.
    TurnGuildDay(context, *guild);
    return *guild;
}

GuildRecord& GuildAsOfficer(Context& context) {
    GuildRecord& guild = OwnGuild(context);
    // The member is found because an account with this guild_id is also in the guild's list, which
    // Join and Leave keep true.
    Require(Guild::IsOfficer(guild.FindMember(context.pid)->grade), "ERROR_GUILD_INVALID_GRADE");
    return guild;
}

GuildRecord& GuildAsMaster(Context& context) {
    GuildRecord& guild = OwnGuild(context);
    Require(guild.PidOf(MemberGrade::Master) == context.pid, "ERROR_GUILD_INVALID_GRADE");
    return guild;
}

// The level is not stored but worked out from the experience, so a contribution can raise the
// member limit and the cell count at once.
Row<GuildLevelEffectData> LevelOf(Context& context, const GuildRecord& guild) {
    return Guild::Utility::GetLevelRow(Guild::Utility::GetLevel(guild.exp, context.tables), context.tables);
}

bool IsFull(Context& context, const GuildRecord& guild) {
    return std::ssize(guild.members) >= LevelOf(context, guild)->max_member_count;
}

int GuildSetting(Context& context, std::string_view id) {
    return NetDataUtil::GetGuildSettingInt(id, context.tables);
}

void Join(Context& player, GuildRecord& guild, MemberGrade grade) {
    // Comes before any change, so that a refused player keeps the open application.
    Require(!IsFull(player, guild), "ERROR_GUILD_MAX_MEMBER_COUNT");
    // The application may be with this guild or another. This erases from that guild's list, so a
    // caller must not hold a reference to the entry across Join.
    WithdrawApplication(player);
    guild.members.push_back({player.pid, grade});
    player.Info().guild_id = guild.id;
    // A copy: a later change of the guild's name does not reach the account by itself.
    player.Info().guild_name = guild.name;
    player.State<GuildLife>().seenAt = player.now;
}

void Leave(Context& player, GuildRecord& guild) {
    // The member's contributions go with the entry, so a return starts from 0, while the
    // experience they earned stays with the guild.
    std::erase_if(guild.members, [&](const GuildMember& member) { return member.pid == player.pid; });
    player.Info().guild_id.clear();
    player.Info().guild_name.clear();
    player.Info().guild_point = 0;
    player.State<GuildLife>().leftAt = player.now;
}

const GuildApplication& Apply(Context& player, GuildRecord& guild) {
    auto& life = player.State<GuildLife>();
    // An account remembers one application. An earlier one must be withdrawn first, or its entry
    // would stay in the other guild with nothing pointing to it.
    life.appliedGuildId = guild.id;
    life.appliedAt = player.now;
    return guild.applications.emplace_back(GuildApplication{player.NewId(), player.pid});
}

void WithdrawApplication(Context& player) {
    std::string& guildId = player.State<GuildLife>().appliedGuildId;
    // The guild may no longer be in the list; then only the account's note of it is cleared.
    if (GuildRecord* guild = FindGuild(player, guildId)) {
        std::erase_if(guild->applications, [&](const GuildApplication& entry) { return entry.pid == player.pid; });
    }
    guildId.clear();
}

void Contribute(GuildRecord& guild, std::string_view pid, int amount) {
    // The pid must belong to a member, as the result is used without a test.
    GuildMember& member = *guild.FindMember(pid);
    member.contribution += amount;
    member.weeklyContribution += amount;
    guild.exp += amount;
}

void TurnGuildDay(Context& context, GuildRecord& guild) {
    const DateTime today = context.now.Date();
    // Makes repeated calls on one day harmless, and a clock that was set back clears nothing.
    if (today <= guild.day.date) {
        return;
    }
    // Compares with the start of the week instead of asking for its first day, so the reset also
    // happens when nobody called on that day. It must precede the assignment below, which
    // overwrites the old date.
    if (guild.day.date < today.StartOfWeek()) {
        for (GuildMember& member : guild.members) {
            member.weeklyContribution = 0;
        }
    }
    // Replacing the whole record also empties the expulsions, taken cells and winner. The lucky
    // cell has to be drawn before the sample members attend, since they avoid it.
    guild.day = {.date = today, .luckyCell = context.random.Range(0, LevelOf(context, guild)->max_attendance_count)};
    LetSampleMembersAttend(context, guild);
    // Runs after the attendance, so sample players who join now first attend on the next day. A
    // guild whose master is a sample player attracts none.
    if (!IsRival(context.Other(guild.PidOf(MemberGrade::Master)))) {
        AttractSamplePlayers(context, guild);
    }
}

Json GuildJson(Context& context, const GuildRecord& guild) {
    return Json::Object({
        {"id", guild.id},
        {"name", guild.name},
        {"badge", guild.badge},
        {"promotion_desc", guild.introduction},
        {"desc", guild.notice},
        {"join_status", static_cast<int>(guild.isFreeToJoin ? Guild::JoinType::Free : Guild::JoinType::Admission)},
        {"master", guild.PidOf(MemberGrade::Master)},
        {"sub_master", guild.PidOf(MemberGrade::SubMaster)},
        {"exp", guild.exp},
        {"level", LevelOf(context, guild)->Level()},
        {"guild_coin", guild.coin},
        {"member_count", guild.members.size()},
        {"withrow_count", guild.day.expulsions},
        {"attendance_lotto_member", guild.day.winnerName},
        {"attendance_lotto_list", Json::Array(guild.day.takenCells)},
        {"promotion_end_datetime", guild.promotionEnd},
    });
}

Json MemberJson(Context& player, GuildRecord& guild) {
    const GuildMember& member = *guild.FindMember(player.pid);
    const auto& life = player.State<GuildLife>();
    // An item used at 00:10 today counts as used, one used at 23:50 yesterday does not.
    return Json::Object({
        {"pid", player.pid},
        {"guild_id", guild.id},
        {"guild_name", guild.name},
        {"name", player.Info().name},
        {"level", player.Info().level},
        {"mascot_id", player.Info().mascot_id},
        {"guild_contribute_point", member.contribution},
        {"guild_contribute_point_weekly", member.weeklyContribution},
        {"crew_grade", static_cast<int>(member.grade)},
        {"last_api_datetime", LastSeen(player)},
        {"last_guild_att_datetime", life.attendedAt},
        {"use_guild_item", life.itemUsedAt >= player.now.Date()},
    });
}

Json StorageJson(const GuildRecord& guild) {
    Json storage = Json::Array();
    for (const GuildStock& stock : guild.storage) {
        // The row id is composed, not stored: guild "g" and item "i" give "g/i", the same in every
        // answer.
        storage.Add(Json::Object({{"id", guild.id + "/" + stock.itemId},
                                  {"guild_id", guild.id},
                                  {"item_id", stock.itemId},
                                  {"item_amount", stock.amount}}));
    }
    return storage;
}

}  // namespace asteron::server
