// Reads the guild's records from the server's answers. A missing key reads as empty, 0 or false.
#pragma once

#include <optional>

#include "base/json.h"
#include "social/guild/model/guild_records.h"

namespace asteron::Guild {

/// All that the player's own guild screen shows. What the server left out is none.
struct DataManager {
    Row<Object> myGuild;
    Row<PlayerGuildData> playerGuildData;
    /// None until the tab of applications is first opened.
    std::optional<RequestMails> requests;
    std::optional<Quests> quests;
    std::optional<Buffs> buffs;

    /// From the payload of "get_guild_info", whose account facts it also stores; none when that is no object,
    /// since an answer without its object opens no screen.
    static Row<DataManager> ReadGuildInfo(const Json& payload);

    void Clear() { *this = {}; }
};

/// Overwrites all but the rank, the members and `isPromotionExpire`.
void ReadGuild(const Json& json, Object& guild);
/// The same, and judges the promotion at `now`.
void ReadGuild(const Json& json, Object& guild, DateTime now);
/// A guild with its rank, whose promotion is not judged.
Row<Object> ReadRankedGuild(const Json& json);

/// Overwrites the guild, the contributions and the grade: what a change of grade reports.
void ReadStanding(const Json& json, Member& member);
Row<Member> ReadMember(const Json& json);

/// Overwrites all but `already_attendance`.
void ReadMembership(const Json& json, PlayerGuildData& membership);
/// Whether the membership's last attendance was on another day than the server's today.
bool MayAttendToday(const Json& membership);

Quest ReadQuest(const Json& json);
Buffs ReadStorage(const Json& array);
RequestMails ReadRequests(const Json& array);

/// Copies the guild's id and name and the guild points into the account row; nothing for null.
void StoreAccount(const Json& account);

}  // namespace asteron::Guild
