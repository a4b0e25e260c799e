/*
 * Gives the guild records their sort orders, table lookups and log texts. Most sorting goes
 * through List::OrderBy, which is ascending and stable, so each record only has to supply a rank
 * and equal ones keep their earlier order. Quest and Buff take that rank from their table row,
 * which is looked up anew on each call.
 */
#include "social/guild/model/guild_records.h"

#include <utility>

#include "core/rules/small_helpers.h"
#include "core/schema/rows/guild.h"
#include "social/guild/model/guild_utility.h"

namespace asteron::Guild {

std::string Member::ToString() const {
    return Format("Member( pid({0})/name({1})/grade({2}) )", pid, userName, grade);
}

void Members::SortBy(int entry) {
    // Also keeps `entry` within the four measures below, which it indexes.
    if (entry < kByGrade || entry > kByLevel) {
        return;
    }
    OrderBy([entry](const Member& member) {
        // Must stay in the sequence of the Order enum. The 0 for kByGrade makes members of one
        // grade equal, so they keep their order.
        const int measures[] = {0, member.contributePointweekly, member.contributePoint, member.userLevel};
        // The negation turns the ascending sort around within a grade: 80 and 50 points become -80
        // and -50, so 80 comes first.
        return std::pair(member.grade, -measures[entry]);
    });
}

int Object::Capacity() const {
    return Utility::GetCapacity(*this);
}

int Object::MaxWithrowCount() const {
    return Utility::GetMaxWithrowCount(*this);
}

std::string Object::ToString() const {
    return Format("Guild( 길드명 : {0}, 마스터 : {1} , 가입방식 : {2}, 멤버수 : {3} )", name, master_pid, joinType,
                  memberCount);
}

void Objects::Sort(const std::function<bool(const Object&, const Object&)>& isBefore) {
    // Calling an empty std::function would throw.
    if (isBefore) {
        // The projection unwraps each row, so `isBefore` gets the guilds themselves; it must
        // answer false for equal ones.
        std::ranges::stable_sort(items, isBefore, &Row<Object>::operator*);
    }
}

void Objects::Shake() {
    CommonUtil::ShakeList(items);
}

std::string PlayerGuildData::ToString() const {
    return Format(
        "유저 길드 정보>> pid : {0}, UID : {1}, 길드명 : {2}, 공헌도({3}/{4}), 등급 : {5}, 출석 가능 여부 : {6}, "
        "길드 아이템 사용 : {7}",
        pid, guildUID, guildName, contributePointweekly, contributePoint, memberGrade, already_attendance,
        use_guild_item);
}

Row<GuildQuestData> Quest::Data() const {
    return FindRow<GuildQuestData>(quest_id);
}

int Quest::Order() const {
    const auto data = Data();
    // A quest without a row therefore sorts ahead of those with a positive order.
    return data ? data->order : 0;
}

std::string Quest::ToString() const {
    return Format(
        "길드 퀘스트 정보>> id : {0}, quest_id : {1}, goal_type : {2}, goal_value : {3}, goal_start_amount : {4}, "
        "goal_end_amount : {5}, reward_received : {6}",
        id, quest_id, goal_type, goal_value, goal_start_amount, goal_end_amount, reward_received);
}

void Quests::Sort() {
    OrderBy(std::mem_fn(&Quest::Order));
}

Row<GuildBuffShopData> Buff::Data() const {
    return FindRow<GuildBuffShopData>(item_id);
}

int Buff::Priority() const {
    const auto data = Data();
    return data ? data->priority : 0;
}

std::string Buff::ToString() const {
    return Format("길드 아이템 정보>> id : {0}, guild_id : {1}, item_id : {2}, item_amount : {3}", id, guild_id,
                  item_id, item_amount);
}

void Buffs::Sort() {
    OrderBy(std::mem_fn(&Buff::Priority));
}

std::string RequestMail::ToString() const {
    return Format("신청정보 >> 요청 UID : {0}, 유저명 : {1}", id, name);
}

std::string ChangeData::ToString() const {
    return Format("생성정보 >> 길드명 : {0}, 소개 : {1}, 가입방식 : {2}, 엠블럼 : {3}, 홍보 여부 : {4}", name,
                  introduce, joinType, emblemTID, isPromotioning);
}

}  // namespace asteron::Guild
