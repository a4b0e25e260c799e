/*
 * Turns the server's JSON answers into the guild records. ReadGuildInfo takes the whole payload of
 * the guild screen and hands each section to its own reader once the section has the expected
 * type, so an omitted one stays null or none. The smaller readers share their common parts: both
 * forms of ReadGuild fill the same fields, and ReadStanding serves members and the player's own
 * membership alike. Whether a promotion has ended and whether the player may attend are judged by
 * the clock of IngameNetManager at the time of reading.
 */
#include "social/guild/model/guild_answers.h"

#include "core/schema/rows/account.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron::Guild {
namespace {

Members ReadCrew(const Json& array) {
    Members members;
    for (const Json& entry : array.Items()) {
        // Without this check an entry lacking its "info" would become a member with an empty pid,
        // and a second one would be logged as a duplicate.
        if (entry["info"].IsObject()) {
            members.Add(ReadMember(entry["info"]));
        }
    }
    // Add appends, so the order is made once, after the last member is in.
    members.SortBy(Members::kByWeeklyContribution);
    return members;
}

Quests ReadQuests(const Json& array) {
    Quests quests;
    for (const Json& entry : array.Items()) {
        quests.Add(MakeRow(ReadQuest(entry)));
    }
    quests.Sort();
    return quests;
}

}  // namespace

Row<DataManager> DataManager::ReadGuildInfo(const Json& payload) {
    if (!payload.IsObject()) {
        return nullptr;
    }
    const auto data = MakeRow<DataManager>();
    // Runs for any payload that is an object, even one without a guild; StoreAccount itself
    // handles a null section.
    StoreAccount(payload["player_account_info"]);
    if (const Json& guild = payload["guild_info"]; guild.IsObject()) {
        data->myGuild = MakeRow<Object>();
        ReadGuild(guild, *data->myGuild, IngameNetManager::currentNetDateTime);
    }
    if (const Json& membership = payload["player_guild_info"]; membership.IsObject()) {
        // The flag must be set here, since ReadMembership only carries over the value it finds.
        data->playerGuildData = MakeRow(PlayerGuildData{.already_attendance = MayAttendToday(membership)});
        ReadMembership(membership, *data->playerGuildData);
    }
    // The members live inside the guild, so "guild_info" has to be read first; without a guild the
    // crew list is dropped.
    if (const Json& crew = payload["crew_list"]; crew.IsArray() && data->myGuild) {
        data->myGuild->members = ReadCrew(crew);
    }
    // An empty array still gives a list, with no quests in it; only a section that is no array
    // leaves none.
    if (const Json& quests = payload["player_guild_quest_info"]; quests.IsArray()) {
        data->quests = ReadQuests(quests);
    }
    if (const Json& storage = payload["guild_item_storege_info"]; storage.IsArray()) {
        data->buffs = ReadStorage(storage);
    }
    return data;
}

// This is no merge: a key missing from `json` resets its field, so pass a complete guild record.
void ReadGuild(const Json& json, Object& guild) {
    guild.guildUID = json["id"].AsString();
    guild.name = json["name"].AsString();
    guild.emblemTID = json["badge"].AsString();
    guild.introduce = json["promotion_desc"].AsString();
    guild.notice = json["desc"].AsString();
    guild.joinType = static_cast<JoinType>(json["join_status"].AsInt());
    guild.master_pid = json["master"].AsString();
    guild.subMaster_pid = json["sub_master"].AsString();
    guild.exp = json["exp"].AsBigInteger();
    guild.level = json["level"].AsInt();
    guild.guildCoin = json["guild_coin"].AsBigInteger();
    guild.memberCount = json["member_count"].AsInt();
    guild.withrowCount = json["withrow_count"].AsInt();
    guild.attendance_lotto_member = json["attendance_lotto_member"].AsString();
    // The cells are appended below, so reading [3, 7] twice into the same guild would otherwise
    // give 3, 7, 3, 7.
    guild.attendance.Clear();
    for (const Json& cell : json["attendance_lotto_list"].Items()) {
        guild.attendance.lottoList.push_back(cell.AsInt());
    }
    guild.promotionEndTime = json["promotion_end_datetime"].AsDateTime();
}

void ReadGuild(const Json& json, Object& guild, DateTime now) {
    ReadGuild(json, guild);
    // A promotion that ends exactly at `now` still runs. The result is a snapshot and does not
    // change as time passes.
    guild.isPromotionExpire = guild.promotionEndTime < now;
}

Row<Object> ReadRankedGuild(const Json& json) {
    // The rank is set here because ReadGuild does not touch it.
    const auto guild = MakeRow(Object{.rank = json["rank"].AsInt()});
    ReadGuild(json, *guild);
    return guild;
}

// Leaves the name, level, mascot and last activity alone, so it can update a member that is
// already listed.
void ReadStanding(const Json& json, Member& member) {
    member.pid = json["pid"].AsString();
    member.guildUID = json["guild_id"].AsString();
    member.guildName = json["guild_name"].AsString();
    member.contributePoint = json["guild_contribute_point"].AsInt();
    member.contributePointweekly = json["guild_contribute_point_weekly"].AsInt();
    member.grade = static_cast<MemberGrade>(json["crew_grade"].AsInt());
}

Row<Member> ReadMember(const Json& json) {
    const auto member = MakeRow(Member{
        .userName = json["name"].AsString(),
        .userLevel = json["level"].AsInt(),
        .mascot_id = json["mascot_id"].AsString(),
        .last_api_datetime = json["last_api_datetime"].AsString(),
    });
    ReadStanding(json, *member);
    return member;
}

void ReadMembership(const Json& json, PlayerGuildData& membership) {
    // ReadStanding writes to a Member, so a temporary one takes the shared fields before they are
    // copied over.
    Member standing;
    ReadStanding(json, standing);
    // The right side is built completely before the assignment, so `already_attendance` still
    // reads the old value here.
    membership = {
        .pid = standing.pid,
        .guildUID = standing.guildUID,
        .guildName = standing.guildName,
        .contributePoint = standing.contributePoint,
        .contributePointweekly = standing.contributePointweekly,
        .memberGrade = standing.grade,
        .already_attendance = membership.already_attendance,
        .use_guild_item = json["use_guild_item"].AsBool(),
    };
}

// Compares calendar days, not elapsed hours: after attending at 23:50, the player may attend again
// at 00:10.
bool MayAttendToday(const Json& membership) {
    return membership["last_guild_att_datetime"].AsDateTime().Date() != IngameNetManager::currentNetDateTime.Date();
}

Quest ReadQuest(const Json& json) {
    return {
        .id = json["id"].AsString(),
        .pid = json["pid"].AsString(),
        .quest_id = json["quest_id"].AsString(),
        .goal_type = json["goal_type"].IsNull() ? E::GoalType{} : ParseEnum<E::GoalType>(json["goal_type"].AsString()),
        .goal_value = json["goal_value"].AsString(),
        .goal_start_amount = json["goal_start_amount"].AsBigInteger(),
        .goal_end_amount = json["goal_end_amount"].AsBigInteger(),
        .reward_received = json["reward_received"].AsBool(),
    };
}

Buffs ReadStorage(const Json& array) {
    Buffs buffs;
    for (const Json& entry : array.Items()) {
        // The values go in by position and must follow the field order of Buff; swapping two of
        // the three strings would still compile.
        buffs.Add(MakeRow(Buff{entry["id"].AsString(), entry["guild_id"].AsString(), entry["item_id"].AsString(),
                               entry["item_amount"].AsInt()}));
    }
    buffs.Sort();
    return buffs;
}

// The requests keep the server's order, unlike quests and storage, which are sorted after reading.
RequestMails ReadRequests(const Json& array) {
    RequestMails requests;
    for (const Json& entry : array.Items()) {
        requests.Add(MakeRow(RequestMail{
            .id = entry["id"].AsString(),
            .pid = entry["pid"].AsString(),
            .guild_id = entry["guild_id"].AsString(),
            .name = entry["name"].AsString(),
            .level = entry["level"].AsInt(),
        }));
    }
    return requests;
}

void StoreAccount(const Json& account) {
    // A null section keeps the stored account values; any other overwrites all three, with 0 or
    // empty for a missing key.
    if (account.IsNull()) {
        return;
    }
    PlayerInfo()->guild_point = account["guild_point"].AsInt();
    PlayerInfo()->guild_id = account["guild_id"].AsString();
    PlayerInfo()->guild_name = account["guild_name"].AsString();
}

}  // namespace asteron::Guild
