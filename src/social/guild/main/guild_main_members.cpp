// Who is in the guild, and in what grade. None of these requests waits for the play sync.

#include <algorithm>
#include <utility>

#include "core/schema/rows/account.h"
#include "net/net_connection.h"
#include "social/guild/main/guild_main_popup.h"
#include "stage/ranking/player_profile.h"
#include "stage/ranking/stage_ranking_detail_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

using Guild::MemberGrade;
using Guild::RefreshID;

// Leaving, expelling and handing over the guild go through this question. The other two grade
// changes are sent without one.
void Ask(std::string message, Action onYes) {
    Confirm({.title = ToText("text_notice"),
             .desc = std::move(message),
             .no = ToText("btn_cancel"),
             .yes = ToText("btn_text_ok")},
            std::move(onYes));
}

void CloseProfile() {
    if (const auto profile = PopupContainer::FindPopup<StageRankingDetailPopup>()) {
        profile->Close();
    }
}

// Only the presence of the account is tested. The id and the points are cleared locally, not read
// from the answer.
void ApplyLeaving(const Response& response) {
    if (!response.Payload()["player_account_info"].IsNull()) {
        PlayerInfo()->guild_id.clear();
        PlayerInfo()->guild_point = 0;
    }
}

// Goes by the grade that was asked for, not by one from the answer. Any other grade passes without
// a message.
void AnnounceGrade(MemberGrade grade) {
    if (grade == MemberGrade::Normal) {
        SimpleNoti::Show("길드원으로 등급이 변경되었습니다.");
    } else if (grade == MemberGrade::SubMaster) {
        SimpleNoti::Show("부길드장으로 등급이 변경되었습니다.");
    } else if (grade == MemberGrade::Master) {
        SimpleNoti::ShowText("text_success_mandate_guild");
    }
}

// Serves to keep the guild at one SubMaster: while there is one, ShowProfile offers the promotion
// to nobody else.
bool HasSubMaster(const Guild::Members& members) {
    return std::ranges::any_of(members, [](const auto& member) { return member->grade == MemberGrade::SubMaster; });
}

}  // namespace

void GuildMainPopup::OnRequestUserList() {
    NetConnection::NewRequest("get_join_guild_mail")
        .SetOnObject(WhileOpen([this](const Json& payload) {
            // An empty array still counts and empties the list. If the field is missing, the old
            // requests stay and nothing is redrawn.
            if (const Json& mails = payload["guild_join_request_mails"]; mails.IsArray()) {
                dataManager->requests = Guild::ReadRequests(mails);
                Refresh(RefreshID::RequestList);
            }
        }))
        .Call();
}

// Approval and refusal take the same path and differ only in `isApprove`. The handler captures the
// row so that ShowDecision can take exactly this request off the list.
void GuildMainPopup::OnConfirmJoinGuild(const Row<Guild::RequestMail>& data, int isApprove) {
    NetConnection::NewRequest("confirm_join_guild")
        .SetParams({{"mail_id", data->id}, {"is_approve", isApprove}})
        .SetOnObject(WhileOpen([this, data](const Json& payload) { ShowDecision(payload, data); }))
        .Call();
}

void GuildMainPopup::ShowDecision(const Json& payload, const Row<Guild::RequestMail>& data) {
    UpdateGuild(payload);
    auto& members = MyGuild().members;
    // A refusal brings no new member, and the member list itself may not be there yet. In both
    // cases only the request is removed.
    if (const Json& joined = payload["join_player_guild_info"]; joined.IsObject() && members) {
        members->Add(Guild::ReadMember(joined));
        // Restores the order by weekly contribution after the newcomer was added.
        members->SortBy(Guild::Members::kByWeeklyContribution);
    }
    // Calling value() presumes that the requests have been loaded, which OnRequestUserList does.
    dataManager->requests.value().Remove(data);
    Refresh(RefreshID::RequestList);
}

void GuildMainPopup::OnWithrowGuildSelf() {
    // A master may leave only as the last member. With a memberCount of 2 the notice appears; with
    // 1 the question for masters follows.
    if (IsMaster() && MyGuild().memberCount > 1) {
        return SimpleNoti::ShowText("text_noti_guild_withrow_master");
    }
    Ask(ToText(IsMaster() ? "text_check_withrow_guild_master" : "text_check_withrow_guild"),
        WhileAlive(&GuildMainPopup::WithrowGuildSelf));
}

// The grade is captured when the request is built, so the notice fits the role the player had on
// leaving. ApplyLeaving works without the screen, which the second handler closes.
void GuildMainPopup::WithrowGuildSelf() {
    NetConnection::NewRequest("withrow_guild_self")
        .SetOnObject(ApplyLeaving)
        .SetOnObject(WhileOpen([this, wasMaster = IsMaster()](const Json&) {
            SimpleNoti::ShowText(wasMaster ? "text_success_guild_withrow_master" : "text_success_guild_withrow");
            Close();
        }))
        .Call();
}

void GuildMainPopup::OnWithrowGuild(const std::string& pid) {
    // Checked before the question, so the player is not asked to confirm something the limit rules
    // out. With a maximum of 3, the third expulsion passes and the fourth is refused.
    if (MyGuild().withrowCount >= MyGuild().MaxWithrowCount()) {
        return SimpleNoti::Show("추방횟수를 모두 소진하였습니다.");
    }
    Ask("해당 유저를 정말 <color=red>추방</color>하시겠습니까?", WhileAlive([this, pid] { WithrowGuild(pid); }));
}

void GuildMainPopup::WithrowGuild(const std::string& pid) {
    // The first handler takes over the guild's new figures if the answer has them. The second
    // needs only success, and works with the `pid` captured here.
    NetConnection::NewRequest("withrow_guild")
        .SetParams({{"target_pid", pid}})
        .SetOnObject(WhileOpen([this](const Json& payload) { UpdateGuild(payload); }))
        // The member goes from the list whatever the answer holds.
        .SetOnSucceedEvenBare(WhileOpen([this, pid](const Json&) {
            // If the member is no longer in the list, there is nothing to redraw and the profile
            // stays open.
            if (const auto member = MyGuild().FindMember(pid)) {
                MyGuild().members->Remove(member);
                Refresh(RefreshID::MemberList);
                CloseProfile();
            }
        }))
        .Call();
}

// Handing over the guild is a grade change like the others, with Master as the grade.
void GuildMainPopup::OnMandateGuild(const std::string& pid) {
    Ask("길드장을 정말 <color=red>위임</color>하시겠습니까?",
        WhileAlive([this, pid] { OnChangeMemberGrade(pid, MemberGrade::Master); }));
}

void GuildMainPopup::OnChangeMemberGradeToSubMaster(const std::string& pid) {
    OnChangeMemberGrade(pid, MemberGrade::SubMaster);
}

void GuildMainPopup::OnChangeMemberGradeToNormal(const std::string& pid) {
    OnChangeMemberGrade(pid, MemberGrade::Normal);
}

// All three grade changes meet here. ApplyGrades writes the grades into the data, and the second
// handler redraws from that data.
void GuildMainPopup::OnChangeMemberGrade(const std::string& pid, MemberGrade grade) {
    NetConnection::NewRequest("set_guild_crew_grade")
        .SetParams({{"target_pid", pid}, {"grade", static_cast<int>(grade)}})
        .SetOnObject(WhileOpen([this](const Json& payload) { ApplyGrades(payload); }))
        // The profile closes and the screen follows the grades in every case.
        .SetOnSucceedEvenBare(WhileOpen([this, grade](const Json&) {
            CloseProfile();
            // A full Init rather than a Refresh, because the player's own grade may have changed:
            // after a handover the manage button has to go, and only SetStatic sees to that.
            Init(dataManager);
            AnnounceGrade(grade);
        }))
        .Call();
}

// A handover changes two people, so the answer can carry the player's standing and the target's.
// The player's own goes to two places: the membership that decides on the buttons, and the entry
// in the member list.
void GuildMainPopup::ApplyGrades(const Json& payload) {
    const Json& own = payload["player_guild_info"];
    if (own.IsObject()) {
        Guild::ReadMembership(own, Membership());
        // Despite its name, the flag is true while the player may still attend today. Refresh
        // shows the attendance mark for as long as it is set.
        Membership().already_attendance = Guild::MayAttendToday(own);
    }
    for (const Json& standing : {own, payload["target_player_guild_info"]}) {
        if (const auto member = MyGuild().FindMember(standing["pid"].AsString())) {
            Guild::ReadStanding(standing, *member);
        }
    }
    UpdateGuild(payload);
}

void GuildMainPopup::OnDetail(const std::string& pid, const std::string& name, const std::string& mascot_id,
                              bool isRequestView) {
    // The player's own entry opens no profile.
    if (pid == PlayerInfo()->pid) {
        return;
    }
    S::StageRankingStruct player;
    player.pid = pid;
    player.name = name;
    player.mascot_id = mascot_id;
    // `player` is captured by value, since the profile arrives later. The popup may be alive but
    // closed by then, which the test of `dataManager` catches.
    RequestPlayerProfile(pid, WhileAlive([this, player, isRequestView](const S::PlayerSimpleInfoStruct& profile) {
                             if (dataManager) {
                                 ShowProfile(player, profile, isRequestView);
                             }
                         }));
}

void GuildMainPopup::OnDetail(const Guild::Member& member, bool isRequestView) {
    OnDetail(member.pid, member.userName, member.mascot_id, isRequestView);
}

void GuildMainPopup::ShowProfile(const S::StageRankingStruct& player, const S::PlayerSimpleInfoStruct& profile,
                                 bool isRequestView) {
    const auto popup = PopupContainer::CreatePopup<StageRankingDetailPopup>();
    Listen(popup->onChangeMemberGradeToNormal, &GuildMainPopup::OnChangeMemberGradeToNormal);
    Listen(popup->onChangeMemberGradeToSubMaster, &GuildMainPopup::OnChangeMemberGradeToSubMaster);
    Listen(popup->onMandateGuild, [this](const std::string& pid) { OnMandateGuild(pid); });
    Listen(popup->onWithrowGuild, [this](const std::string& pid) { OnWithrowGuild(pid); });

    const Guild::Object& guild = MyGuild();
    const int limit = guild.MaxWithrowCount();
    // An applicant is not a member yet, so even the master gets no member controls in the view
    // from the requests.
    const bool mayManage = IsMaster() && !isRequestView;
    // Shows what is left, not what was used: with a limit of 5 and 2 expulsions it reads "(3/5)".
    popup->SetTextWithrow(Format("추방\n({0}/{1})", limit - guild.withrowCount, limit));
    popup->SetActiveGuildGroup(mayManage);
    popup->HideStanding();
    popup->Init(player, profile);

    // Without the right to manage, `member` is none and both grade buttons stay hidden. That test
    // also stands before the use of `*guild.members`, which is then never reached. A Normal member
    // gets the promotion button only if there is no SubMaster, and a SubMaster gets the demotion
    // button.
    const auto member = mayManage ? guild.FindMember(player.pid) : nullptr;
    popup->SetActiveChangeMemberGradeToSubMasterButton(member && member->grade == MemberGrade::Normal &&
                                                       !HasSubMaster(*guild.members));
    popup->SetActiveChangeMemberGradeToNormalButton(member && member->grade == MemberGrade::SubMaster);
}

}  // namespace asteron
