// Finding, founding, joining and running a guild. guild_activities.cpp has what its members do each day.

#include <algorithm>

#include "base/strings.h"
#include "server/feature.h"
#include "server/shared/accounts.h"
#include "server/shared/escape.h"
#include "server/shared/guilds.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using Guild::MemberGrade;

// Answers the requests with which players look up guilds, found or join one, and run the one they
// are in. The guilds live in one shared list reached through AllGuilds, while a player's own side,
// such as a pending application or the time of leaving, sits in that player's GuildLife state.
// Membership and applications change through Join, Apply, Leave and WithdrawApplication, and
// handlers fetch the guild through OwnGuild, GuildAsOfficer or GuildAsMaster according to the
// standing they ask for. NoteVisit, run at login and sync, decides in place of masters who are
// sample players.
constexpr int kListedRanks = 100;
/// How long a sample player who runs a guild takes to accept an application.
constexpr TimeSpan kSampleDecisionTime = TimeSpan::FromSeconds(30);

Json GuildAnswer(Context& context, const GuildRecord& guild) {
    return Json::Object({{"guild_info", GuildJson(context, guild)}});
}

// The id given here is the one that Decide expects back as mail_id. Name and level are read from
// the applicant's own account, so they are current and not those of the moment of applying.
Json ApplicationJson(Context& context, const GuildRecord& guild, const GuildApplication& application) {
    const PlayerInfoData& applicant = context.Other(application.pid).Info();
    return Json::Object({{"id", application.id},
                         {"pid", application.pid},
                         {"guild_id", guild.id},
                         {"name", applicant.name},
                         {"level", applicant.level}});
}

Json GetPromotions(Context& context) {
    Json answer = Json::Object({{"guild_promotion_list", Json::Array()}, {"guild_recommend_list", Json::Array()}});
    for (const GuildRecord& guild : AllGuilds(context)) {
        if (!IsFull(context, guild)) {
            // A promotion that ends exactly now still counts as running. A guild stands in one of
            // the two lists, not in both.
            answer[guild.promotionEnd >= context.now ? "guild_promotion_list" : "guild_recommend_list"].Add(
                Json::Object({{"player_guild_info", GuildJson(context, guild)}}));
        }
        // This runs for full guilds too, so a player whose chosen guild has filled up in the
        // meantime still sees the application.
        if (guild.id == context.State<GuildLife>().appliedGuildId) {
            answer.Set("request_guild_info", GuildJson(context, guild));
        }
    }
    return answer;
}

Json Search(Context& context, const Params& prms) {
    const std::string wanted = ToLower(prms.Text("guild_name"));
    Json found = Json::Array();
    for (const GuildRecord& guild : AllGuilds(context)) {
        if (Contains(ToLower(guild.name), wanted)) {
            found.Add(GuildJson(context, guild));
        }
    }
    return Json::Object({{"guild_info_list", found}});
}

Json GetRanking(Context& context) {
    // This is a copy, so sorting it leaves the shared list and references into it untouched.
    std::vector<GuildRecord> guilds = AllGuilds(context);
    // The highest exp comes first. Guilds with equal exp keep the order of the shared list, so
    // ties do not change places from one request to the next.
    std::ranges::stable_sort(guilds, std::greater(), &GuildRecord::exp);
    Json answer = Json::Object({{"ranking_list", Json::Array()}, {"my_rank", Json::Object()}});
    for (int rank = 1; const GuildRecord& guild : guilds) {
        const Json entry = GuildJson(context, guild).Set("rank", rank);
        // The entry took its rank before the counter moves on. Rank 100 is still listed and 101 is
        // not, but the loop runs to the end because the player's own guild goes into my_rank at
        // any rank.
        if (rank++ <= kListedRanks) {
            answer["ranking_list"].Add(entry);
        }
        if (guild.id == context.Info().guild_id) {
            answer.Set("my_rank", entry);
        }
    }
    return answer;
}

// Founding and joining share these conditions. A player whose leftAt is Monday 10:00 is refused
// until Tuesday 10:00 and accepted from that moment on.
void RequireFreeToJoin(Context& context) {
    Require(context.Info().guild_id.empty(), "ERROR_GUILD_ALREADY_EXIST_GUILD");
    Require(!context.State<Escape>().isRequested, "ERROR_GUILD_ESCAPE_PLAYER");
    Require(context.State<GuildLife>().leftAt.AddDays(1) <= context.now, "ERROR_GUILD_UNTIL_LESS_WITHROW_1DAY");
}

// Founding and later edits both come through here and so obey the same limits: the badge has to be
// a row of the emblem table, and the two texts are read with their maximum lengths.
void TakeSettings(Context& context, const Params& settings, GuildRecord& guild) {
    guild.badge = Require(context.tables.Find<GuildEmblemData>(settings.Text("badge")))->id;
    guild.notice = settings.Text("desc", Guild::Define::MAX_LIMIT_GUILD_NOTICE);
    guild.introduction = settings.Text("promotion_desc", Guild::Define::MAX_LIMIT_GUILD_INTRO);
    guild.isFreeToJoin = settings.Int("join_status", 0, 1) == static_cast<int>(Guild::JoinType::Free);
}

Json Create(Context& context, const Params& prms) {
    RequireFreeToJoin(context);
    const std::string name = Trim(prms.Text("name"));
    Require(Guild::IsValidName(name), "ERROR_GUILD_CREATE_INVALID_CONDITION");
    // The name is trimmed before and compared without case, so neither "moon" nor "Moon" with
    // spaces around it can stand beside "Moon".
    const auto hasThatName = [&](const GuildRecord& guild) { return EqualsIgnoreCase(guild.name, name); };
    Require(std::ranges::none_of(AllGuilds(context), hasThatName), "ERROR_GUILD_ALREADY_EXIST_NAME");
    Pay(context, "dia", GuildSetting(context, "create_guild_dia"));

    // The reference points into the shared vector, so no other guild may be added while it is in
    // use.
    GuildRecord& guild = AllGuilds(context).emplace_back(
        GuildRecord{.id = context.NewId(), .name = name, .coin = GuildSetting(context, "founding_coin")});
    TakeSettings(context, prms, guild);
    // The founder's grade has to be given, because LeaveGuild and NoteVisit look for the guild's
    // Master.
    Join(context, guild, MemberGrade::Master);
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

Json RequestJoin(Context& context, const Params& prms) {
    RequireFreeToJoin(context);
    // GuildLife holds a single appliedGuildId, so an earlier application has to be settled or
    // withdrawn before the next.
    Require(context.State<GuildLife>().appliedGuildId.empty(), "ERROR_GUILD_ALREADY_REQUEST");
    GuildRecord* guild = FindGuild(context, prms.Text("guild_id"));
    Require(guild != nullptr, "ERROR_GUILD_INVALID_GUILD_ID");
    Require(!IsFull(context, *guild), "ERROR_GUILD_MAX_MEMBER_COUNT");
    // The key of the reply tells the two outcomes apart: guild_mail_info for an application that
    // waits, player_account_info for a player who is in at once.
    if (!guild->isFreeToJoin) {
        return Json::Object({{"guild_mail_info", ApplicationJson(context, *guild, Apply(context, *guild))}});
    }
    Join(context, *guild);
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

Json CancelRequest(Context& context) {
    Require(context.Info().guild_id.empty(), "ERROR_GUILD_ALREADY_EXIST_GUILD");
    WithdrawApplication(context);
    return Json::Object();
}

Json GetApplications(Context& context) {
    const GuildRecord& guild = GuildAsOfficer(context);
    Json mails = Json::Array();
    for (const GuildApplication& application : guild.applications) {
        mails.Add(ApplicationJson(context, guild, application));
    }
    return Json::Object({{"guild_join_request_mails", mails}});
}

Json Decide(Context& context, const Params& prms) {
    GuildRecord& guild = GuildAsOfficer(context);
    const auto application = std::ranges::find(guild.applications, prms.Text("mail_id"), &GuildApplication::id);
    Require(application != guild.applications.end(), "ERROR_GUILD_CANCLE_REQUEST_JOIN");
    // The applicant is looked up before anything changes, since withdrawing or joining may remove
    // the application that the iterator points to.
    Context& applicant = context.Other(application->pid);
    if (!prms.Flag("is_approve")) {
        WithdrawApplication(applicant);
        return GuildAnswer(context, guild);
    }
    Join(applicant, guild);
    return GuildAnswer(context, guild).Set("join_player_guild_info", MemberJson(applicant, guild));
}

void Disband(Context& context, const GuildRecord& guild) {
    // WithdrawApplication has to take the entry off this list, or the loop would not end. It must
    // be done before the guild goes, because NoteVisit follows appliedGuildId to a guild without
    // testing for null.
    while (!guild.applications.empty()) {
        WithdrawApplication(context.Other(guild.applications.front().pid));
    }
    // The id is copied into the lambda because the guild itself lies in the vector, whose elements
    // shift during the erase. Afterwards the caller's reference to the guild is dead.
    std::erase_if(AllGuilds(context), [id = guild.id](const GuildRecord& other) { return other.id == id; });
}

Json LeaveGuild(Context& context) {
    GuildRecord& guild = OwnGuild(context);
    // A master with others in the guild has to hand it on through SetGrade first. With three
    // members the master is refused; a master who is alone leaves, the member list becomes empty
    // and the guild is disbanded.
    Require(guild.PidOf(MemberGrade::Master) != context.pid || guild.members.size() == 1,
            "ERROR_GUILD_DELETE_INVALID_CONDITION");
    Leave(context, guild);
    if (guild.members.empty()) {
        Disband(context, guild);
    }
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

GuildMember& TargetMember(GuildRecord& guild, const Params& prms) {
    GuildMember* target = guild.FindMember(prms.Text("target_pid"));
    Require(target != nullptr, "ERROR_GUILD_PLAYER_NO_GUILD");
    return *target;
}

Json Expel(Context& context, const Params& prms) {
    GuildRecord& guild = GuildAsMaster(context);
    // Keep the player's context and not the member, whose reference would not outlast the removal
    // in Leave.
    Context& target = context.Other(TargetMember(guild, prms).pid);
    Require(target.pid != context.pid, "ERROR_GUILD_WITHROW_MASTER");
    // This is counted after the target has proved to be a member other than the master, so a wrong
    // target uses up nothing. With a limit of 3, the third call raises the count to 3 and passes,
    // the fourth raises it to 4 and fails.
    Require(++guild.day.expulsions <= LevelOf(context, guild)->max_withrow_count, "ERROR_GUILD_MAX_WITHROW_COUNT");
    Leave(target, guild);
    return GuildAnswer(context, guild);
}

Json SetGrade(Context& context, const Params& prms) {
    GuildRecord& guild = GuildAsMaster(context);
    GuildMember& target = TargetMember(guild, prms);
    // The range runs from Master to Normal, so the enum has to keep Master lowest and Normal
    // highest.
    const auto grade = static_cast<MemberGrade>(
        prms.Int("grade", static_cast<int>(MemberGrade::Master), static_cast<int>(MemberGrade::Normal)));
    Require(target.grade != grade, "ERROR_GUILD_SAME_GRADE");
    Require(target.pid != context.pid, "ERROR_GUILD_INVALID_GRADE");
    // The present sub-master needs another grade before someone else can have this one. Master
    // needs no such test, as the caller gives it up below.
    Require(grade != MemberGrade::SubMaster || guild.PidOf(grade).empty(), "ERROR_GUILD_INVALID_GRADE");
    target.grade = grade;
    if (grade == MemberGrade::Master) {
        // Naming a new master is a handover: the old one drops to Normal, so the guild does not
        // end up with two.
        guild.FindMember(context.pid)->grade = MemberGrade::Normal;
    }
    return GuildAnswer(context, guild)
        .Set("player_guild_info", MemberJson(context, guild))
        .Set("target_player_guild_info", MemberJson(context.Other(target.pid), guild));
}

Json SetInfo(Context& context, const Params& prms) {
    GuildRecord& guild = GuildAsMaster(context);
    TakeSettings(context, prms.Object("info_dict"), guild);
    return GuildAnswer(context, guild);
}

/// It is paid from the guild's coins.
Json Promote(Context& context) {
    GuildRecord& guild = GuildAsMaster(context);
    guild.coin -= GuildSetting(context, "promotion_cost");
    Require(guild.coin >= 0, "ERROR_NOT_ENOUGH_RESOURCE");
    // A running promotion is extended, an expired one starts from now. With promotion_hours at 24,
    // one with 5 hours left ends 29 hours from now, and one that ended yesterday ends 24 hours
    // from now.
    guild.promotionEnd = std::max(guild.promotionEnd, context.now).AddHours(GuildSetting(context, "promotion_hours"));
    return GuildAnswer(context, guild);
}

/// Notes that the player is online, and lets a sample master accept an application that has waited long enough.
void NoteVisit(Context& context) {
    auto& life = context.State<GuildLife>();
    if (!context.Info().guild_id.empty()) {
        life.seenAt = context.now;
    }
    // An application made at 12:00:00 is left alone at 12:00:29 and looked at from 12:00:30 on. No
    // timer runs here, so the answer comes with the first login or sync after that.
    if (life.appliedGuildId.empty() || context.now < life.appliedAt + kSampleDecisionTime) {
        return;
    }
    GuildRecord& guild = *FindGuild(context, life.appliedGuildId);
    // Guilds led by real players are passed over, as their officers answer through Decide. If the
    // guild is full, the application stays and is tried again at the next visit.
    if (IsRival(context.Other(guild.PidOf(MemberGrade::Master))) && !IsFull(context, guild)) {
        Join(context, guild);
    }
}

void AddBadge(Context& context, Json& profile) {
    if (const GuildRecord* guild = FindGuild(context, context.Info().guild_id)) {
        profile.Set("guild_badge", guild->badge);
    }
}

// The four lookups stand ahead of GuardedBy and the actions that change something after it; keep
// to that order when adding one.
const Feature kGuild = Feature()
                           .Table<GuildSettingData>("GuildSetting")
                           .Action("get_guild_promotion", GetPromotions)
                           .Action("search_guild", Search)
                           .Action("get_guild_ranking", GetRanking)
                           .Action("get_join_guild_mail", GetApplications)
                           .GuardedBy(Unlocked(UnLockType::Stage100199_Guild))
                           .Action("create_guild", Create)
                           .Action("request_join_guild", RequestJoin)
                           .Action("cancle_join_guild", CancelRequest)
                           .Action("confirm_join_guild", Decide)
                           .Action("withrow_guild_self", LeaveGuild)
                           .Action("withrow_guild", Expel)
                           .Action("set_guild_crew_grade", SetGrade)
                           .Action("set_guild_info", SetInfo)
                           .Action("set_guild_promotion", Promote)
                           .On(Hooks::login, [](Context& context, Json&) { NoteVisit(context); })
                           .On(Hooks::sync, [](Context& context, const Params&, Json&) { NoteVisit(context); })
                           .On(Hooks::profile, AddBadge);

}  // namespace
}  // namespace asteron::server
