#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/prefab.h"
#include "net/response.h"
#include "social/guild/model/guild_answers.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Button;
class Text;

namespace S {
struct PlayerSimpleInfoStruct;
struct StageRankingStruct;
}  // namespace S

/// The screen of the player's own guild. Its four views only draw; every request is sent from here. Buttons are shown
/// by the player's grade, but the server decides.
class GuildMainPopup : public BasePopup {
    COMPONENT(GuildMainPopup, BasePopup);

public:
    class GuildInformationUI;
    class GuildQuestUI;
    class GuildBuffUI;
    class GuildMemberListUI;

    static Ref<GuildMainPopup> Open(const Row<Guild::DataManager>& dataManager);

    using BasePopup::Init;
    /// Runs again after a change of grades. Without a guild or a membership it closes the screen.
    void Init(Row<Guild::DataManager> data);
    void Refresh(Guild::RefreshID refreshID);
    void Close() override;

    /// Takes an entry of `Guild::Members::SortBy`.
    void OnSortToggleClick(int entry);
    /// The list of applications cannot be sorted.
    void SetSortable(bool isSortable);

    // guild_main_members.cpp

    void OnRequestUserList();
    /// 1 accepts and 0 refuses.
    void OnConfirmJoinGuild(const Row<Guild::RequestMail>& data, int isApprove);
    void OnWithrowGuildSelf();
    void OnWithrowGuild(const std::string& pid);
    void OnWithrowGuild(const Guild::Member& member) { OnWithrowGuild(member.pid); }
    void OnMandateGuild(const std::string& pid);
    void OnMandateGuild(const Guild::Member& member) { OnMandateGuild(member.pid); }
    void OnChangeMemberGradeToSubMaster(const std::string& pid);
    void OnChangeMemberGradeToNormal(const std::string& pid);
    void OnChangeMemberGrade(const std::string& pid, Guild::MemberGrade grade);
    void OnDetail(const std::string& pid, const std::string& name, const std::string& mascot_id, bool isRequestView);
    void OnDetail(const Guild::Member& member, bool isRequestView);

    // guild_main_requests.cpp

    void OnClearQuest();
    void OnBuyGuildItem();
    void OnShareGuildItem();
    void OnAttendanceGuild(int lotto_index);
    void OnManageGuild(const Guild::ChangeData& data);
    void OnSetGuildPromotion();

    /// None once the screen has closed.
    Row<Guild::DataManager> dataManager;

private:
    Guild::Object& MyGuild() const { return *dataManager->myGuild; }
    Guild::PlayerGuildData& Membership() const { return *dataManager->playerGuildData; }
    bool IsMaster() const { return Membership().memberGrade == Guild::MemberGrade::Master; }

    void SetStatic();
    void Destroy();
    /// A handler that gets the answer's payload, unless the screen has closed by then.
    ResponseDelegate WhileOpen(std::function<void(const Json& payload)> show);
    /// Takes the payload's "guild_info", when it has one.
    void UpdateGuild(const Json& payload);

    void OnGuildToolTipClick();
    void OnQuestToolTipClick();
    void OnQuestRewardClick();
    void OnBuffBuyClick();
    void OnBuffRewardClick();
    void OnAttendClick();
    void OnExchangeClick();
    void OnGuildRankingClick();
    void OnGuildManageClick();
    void OnSortMenuClick();

    void ShowDecision(const Json& payload, const Row<Guild::RequestMail>& data);
    void WithrowGuildSelf();
    void WithrowGuild(const std::string& pid);
    void ApplyGrades(const Json& payload);
    void ShowProfile(const S::StageRankingStruct& player, const S::PlayerSimpleInfoStruct& profile, bool isRequestView);

    Routine CoClearQuest(std::string quest_id);
    Routine CoBuyGuildItem(std::string item_id, int item_amount);
    Routine CoShareGuildItem(std::string item_id);
    Routine CoAttendanceGuild(int lotto_index);
    Routine CoManageGuild(Guild::ChangeData data);
    void ShowClearedQuest(const Json& payload);
    void ShowSharedItem(const Json& payload);
    void ShowAttendance(const Json& payload, int lotto_index);
    void UpdateStorage(const Json& payload);

    Ref<Node> goMainToolTipRoot;
    Prefab goMainToolTipPrefab;
    Ref<Node> goToolTipRoot;
    Prefab goToolTipPrefab;
    Ref<Node> goAttendNoti;
    Ref<Node> button_Manage;
    Ref<Node> button_RequestList;
    Ref<Button> sortMenuBtn;
    Ref<Node> sortMenuPrefab;
    Ref<Text> sortMenuText;
    /// Of the sort entries 1 to 3.
    std::vector<Ref<Text>> sortToggleTexts;
    std::vector<Ref<Node>> sortToggleRadios;
    Ref<GuildInformationUI> guild_InformationUI;
    Ref<GuildQuestUI> guild_QuestUI;
    Ref<GuildBuffUI> guild_BuffUI;
    Ref<GuildMemberListUI> guild_MemberListUI;

    /// A lucky draw has sent a mail, which the red dot learns of when the screen closes.
    bool isRefreshMail = false;
};

}  // namespace asteron
