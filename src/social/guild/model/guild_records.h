// The client's picture of a guild. It comes from the server's answers and lives only as long as a guild screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "core/rules/guild_rules.h"
#include "core/schema/enums.h"
#include "social/guild/model/guild_list.h"

namespace asteron {

struct GuildBuffShopData;
struct GuildQuestData;

namespace Guild {

/// The parts of the guild's main screen that can be redrawn.
BOOST_DEFINE_ENUM_CLASS(RefreshID, Information, Quest, Buff, MemberList, RequestList, Attendance, All, END)

/// A member of the player's own guild.
struct Member {
    std::string pid;
    std::string guildUID;
    std::string guildName;
    std::string userName;
    int userLevel = 0;
    int contributePoint = 0;
    int contributePointweekly = 0;
    MemberGrade grade = MemberGrade::None;
    std::string mascot_id;
    /// As the server wrote it; empty when unknown.
    std::string last_api_datetime;

    void Clear() { *this = {}; }
    std::string ToString() const;
};

struct Members : List<Member, &Member::pid> {
    /// The entries of `SortBy`. All order by grade first, and then from high to low.
    enum Order { kByGrade, kByWeeklyContribution, kByTotalContribution, kByLevel };

    /// Any other entry leaves the order as it is.
    void SortBy(int entry);
};

/// The attendance board.
struct Attendance {
    /// The taken cells, counted from 0.
    std::vector<int> lottoList;

    void Clear() { lottoList.clear(); }
};

/// One guild.
struct Object {
    std::string guildUID;
    std::string name;
    std::string emblemTID;
    /// Shown in lists of guilds; the notice only to members.
    std::string introduce;
    std::string notice;
    JoinType joinType = JoinType::Free;
    std::string master_pid;
    std::string subMaster_pid;
    BigInteger exp;
    int level = 0;
    BigInteger guildCoin;
    int memberCount = 0;
    /// The expulsions that have been used.
    int withrowCount = 0;
    /// From 1; less when unranked.
    int rank = 0;
    /// Only the player's own guild has them.
    std::optional<Members> members;
    Attendance attendance;
    /// The name of the member who drew the lucky cell, or empty.
    std::string attendance_lotto_member;
    bool isPromotionExpire = false;
    DateTime promotionEndTime;

    /// The limits of members and of expulsions at its level.
    int Capacity() const;
    int MaxWithrowCount() const;

    /// None when there is no such member, or no member list.
    Row<Member> FindMember(std::string_view pid) const { return members ? members->Find(pid) : nullptr; }

    void Clear() { *this = {}; }
    std::string ToString() const;
};

struct Objects : List<Object, &Object::guildUID, asteron::Log::Level::Warning> {
    /// An empty comparison does nothing.
    void Sort(const std::function<bool(const Object&, const Object&)>& isBefore);
    void Shake();
};

/// The player's own membership.
struct PlayerGuildData {
    std::string pid;
    std::string guildUID;
    std::string guildName;
    int contributePoint = 0;
    int contributePointweekly = 0;
    MemberGrade memberGrade = MemberGrade::None;
    /// Despite its name, true while the player may still attend today.
    bool already_attendance = false;
    bool use_guild_item = false;

    void Clear() { *this = {}; }
    std::string ToString() const;
};

/// The player's state of one guild quest.
struct Quest {
    std::string id;
    std::string pid;
    std::string quest_id;
    E::GoalType goal_type{};
    std::string goal_value;
    /// The goal's counter when the quest began, and where it is done.
    BigInteger goal_start_amount;
    BigInteger goal_end_amount;
    bool reward_received = false;

    /// None, and 0, when the table lacks the quest.
    Row<GuildQuestData> Data() const;
    int Order() const;
    std::string ToString() const;
};

struct Quests : List<Quest, &Quest::id> {
    void Sort();
};

/// A stack of items in the guild's storage.
struct Buff {
    std::string id;
    std::string guild_id;
    std::string item_id;
    int item_amount = 0;

    /// None, and 0, when the table lacks the item.
    Row<GuildBuffShopData> Data() const;
    int Priority() const;
    std::string ToString() const;
};

struct Buffs : List<Buff, &Buff::id> {
    void Sort();
};

/// A player's request to join.
struct RequestMail {
    std::string id;
    std::string pid;
    std::string guild_id;
    std::string mascot_id;
    std::string name;
    int level = 0;

    std::string ToString() const;
};

using RequestMails = List<RequestMail, &RequestMail::id>;

/// The content of the form that founds or edits a guild.
struct ChangeData {
    std::string name;
    std::string introduce;
    std::string notice;
    JoinType joinType = JoinType::None;
    std::string emblemTID;
    bool isPromotioning = false;

    std::string ToString() const;
};

}  // namespace Guild
}  // namespace asteron
