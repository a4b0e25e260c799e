/*
 * Draws the guild's information, its buff item and the list of members or applicants. The popup
 * hands its data to a view's Refresh, which writes labels and switches nodes and sends nothing
 * itself. Clicks on a row or a tab go back to the popup, which makes the request and later calls
 * Refresh again. The member list also follows the wallet, so its points change without a rebuild
 * of the rows. Its rows need their host before they can be clicked, and the list needs Init before
 * its tabs work.
 */
#include "social/guild/main/guild_main_views.h"

#include "app/game/game_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/guild.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "social/guild/model/guild_utility.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

using Guild::MemberGrade;

// These codes identify a tab in OnTabClick. They are separate from the tab's position, the first
// argument of SetTabUIInfo, even though the numbers agree.
constexpr int kMemberTab = 0;
constexpr int kRequestTab = 1;

}  // namespace

DESCRIBE(GuildMainPopup::GuildInformationUI) {
    FIELDS(label_Level, label_Exp, label_Name, label_Notice, label_Master, label_Coin, sprite_Emblem, go_Free,
           go_Admission, button_Withrow, button_WithrowMaster);
}

// Both the guild and the membership must be there, since they are read without a test; the popup
// closes itself when either is missing.
void GuildMainPopup::GuildInformationUI::Refresh(const Guild::DataManager& dataManager) {
    const Guild::Object& guild = *dataManager.myGuild;
    // The master is looked up among the members by pid. When no member matches, the label is
    // emptied so that no earlier name stays.
    const auto master = guild.FindMember(guild.master_pid);
    const bool isMaster = dataManager.playerGuildData->memberGrade == MemberGrade::Master;
    label_Level->SetText(Format("Lv.{0}", guild.level));
    label_Exp->SetText(Format("EXP {0}", guild.exp));
    label_Name->SetText(guild.name);
    label_Notice->SetText(guild.notice);
    label_Master->SetText(master ? master->userName : "");
    label_Coin->SetText(Format("{0}: {1:N0}", ToText("text_guild_total_coin"), guild.guildCoin));
    sprite_Emblem->SetSprite(Guild::Utility::GetSpriteEmblem(guild.emblemTID));
    // The two nodes exclude each other, and a join type that is neither of them hides both.
    go_Free->SetActive(guild.joinType == Guild::JoinType::Free);
    go_Admission->SetActive(guild.joinType == Guild::JoinType::Admission);
    button_Withrow->SetActive(!isMaster);
    button_WithrowMaster->SetActive(isMaster);
}

DESCRIBE(GuildMainPopup::GuildBuffUI) {
    FIELDS(label_BuyCount, label_Cost, label_Desc, go_BuyGroup, button_Use);
}

void GuildMainPopup::GuildBuffUI::Refresh(const Guild::DataManager& dataManager) {
    const auto& buffs = dataManager.buffs;
    const auto targetBuff = buffs && buffs->Count() > 0 ? buffs->Get(0) : nullptr;
    // The first item in the storage decides which product is shown; with an empty or absent
    // storage it is the product on sale. If neither lookup gives a product, the count and cost
    // labels keep their text.
    if (const auto product = targetBuff ? targetBuff->Data() : Guild::Utility::GetBuffProduct()) {
        label_BuyCount->SetText(Format(ToText("text_guild_buff_count"), ToString(product->reward_amount, "N0")));
        label_Cost->SetText(ToString(product->cost_amount, "N0"));
    }
    const int stock = targetBuff ? targetBuff->item_amount : 0;
    label_Desc->SetText(Format(ToText("text_guild_buff_desc", /*isMulLine=*/true), stock));
    go_BuyGroup->SetActive(Guild::IsOfficer(dataManager.playerGuildData->memberGrade));
    // Using needs stock and an unused turn. With 3 in stock and the flag unset the button shows;
    // once the member has used one it is hidden, although 2 are left.
    button_Use->SetActive(!dataManager.playerGuildData->use_guild_item && stock > 0);
}

/// A member or an applicant.
class GuildMemberListItemUI : public Component {
    COMPONENT(GuildMemberListItemUI, Component);

public:
    void Refresh(const Row<Guild::Member>& shown) {
        // Everything optional is switched off first, so each overload only has to turn on the
        // parts that its kind of row needs.
        Clear();
        member = shown;
        ShowPlayer(member->mascot_id, member->userLevel, member->userName);
        // A time that cannot be parsed gives an empty label instead of a wrong age.
        const auto lastSeen = DateTime::TryParse(member->last_api_datetime);
        label_LastLogin->SetActive(true);
        label_LastLogin->SetText(lastSeen ? Guild::Utility::GetStringLastLogin(*lastSeen) : "");
        go_Master->SetActive(member->grade == MemberGrade::Master);
        label_Grade->SetText(Guild::Utility::GetStringMemberGrade(member->grade));
        // Players get no detail button on their own row.
        button_Detail->SetActive(member->pid != PlayerInfo()->pid);
        label_Contribution->SetActive(true);
        label_Contribution->SetText(Format(ToText("text_guild_contribute_point_desc"),
                                           ToString(member->contributePointweekly, "N0"),
                                           ToString(member->contributePoint, "N0")));
    }

    void Refresh(const Row<Guild::RequestMail>& shown) {
        Clear();
        request = shown;
        ShowPlayer(request->mascot_id, request->level, request->name);
        label_Grade->SetText("");
        go_RequestButtons->SetActive(true);
    }

    Ref<GuildMainPopup> host;

private:
    void Clear() {
        // Dropping both rows keeps the rule that at most one of them is set. OnDetailClick relies
        // on it to tell a member from an applicant.
        member = nullptr;
        request = nullptr;
        for (const Ref<Node>& part :
             {button_Detail, go_Master, go_RequestButtons, label_Contribution->node, label_LastLogin->node}) {
            part->SetActive(false);
        }
    }

    void ShowPlayer(const std::string& mascotId, int level, const std::string& name) {
        sprite_Portrait->SetSprite(Guild::Utility::GetSpritePortrait(mascotId));
        label_UserLevel->SetText(Format("Lv.{0}", level));
        label_UserName->SetText(name);
    }

    void OnRequestOKClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        host->OnConfirmJoinGuild(request, 1);
    }

    void OnRequestNOClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        host->OnConfirmJoinGuild(request, 0);
    }

    void OnDetailClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        if (member) {
            host->OnDetail(*member, /*isRequestView=*/false);
        } else if (request) {
            host->OnDetail(request->pid, request->name, request->mascot_id, /*isRequestView=*/true);
        }
    }

    Ref<Image> sprite_Portrait;
    Ref<Text> label_UserLevel;
    Ref<Text> label_UserName;
    Ref<Text> label_Grade;
    Ref<Text> label_LastLogin;
    Ref<Text> label_Contribution;
    Ref<Node> go_Master;
    Ref<Node> go_RequestButtons;
    Ref<Node> button_Detail;

    Row<Guild::Member> member;
    Row<Guild::RequestMail> request;
};

DESCRIBE(GuildMemberListItemUI) {
    FIELDS(sprite_Portrait, label_UserLevel, label_UserName, label_Grade, label_LastLogin, label_Contribution,
           go_Master, go_RequestButtons, button_Detail);
    HANDLERS(OnRequestOKClick, OnRequestNOClick, OnDetailClick);
}

DESCRIBE(GuildMainPopup::GuildMemberListUI) {
    FIELDS(tabGroupUI, label_MemberCount, label_Point, goPrefab, goRoot);
}

void GuildMainPopup::GuildMemberListUI::Init(const Ref<GuildMainPopup>& host) {
    guildMainPopup = host;
    // The handler is in place before ChangeState selects the first tab.
    tabGroupUI->onTabClick = WhileAlive(&GuildMemberListUI::OnTabClick);
    tabGroupUI->SetTabUIInfo(0, kMemberTab, "길드원 목록");
    tabGroupUI->SetTabUIInfo(1, kRequestTab, "신청 목록");
    tabGroupUI->ChangeState(kMemberTab);
    if (GameManager::instance) {
        // Assigning the new subscription gives up the previous one, so repeated calls do not pile
        // up handlers. Without a game manager the points change only when the list is reset.
        wealthChanged = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&GuildMemberListUI::RefreshUI));
    }
}

void GuildMainPopup::GuildMemberListUI::Refresh(Guild::Object& myGuild, int entry) {
    // The old rows go even when the guild has no members loaded, which leaves an empty list under
    // a current head count.
    ResetList(myGuild);
    if (!myGuild.members) {
        return;
    }
    // Sorts the guild's own list and not a copy, which is why this overload takes the guild as
    // non-const.
    myGuild.members->SortBy(entry);
    for (const Row<Guild::Member>& member : *myGuild.members) {
        const auto row = rows.Add<GuildMemberListItemUI>();
        // The host is set before the row is filled, because its click handlers use it without a
        // test.
        row->host = guildMainPopup;
        row->Refresh(member);
    }
}

void GuildMainPopup::GuildMemberListUI::Refresh(const Guild::Object& myGuild,
                                                const std::optional<Guild::RequestMails>& requests) {
    // Returning before the reset is what keeps the old rows. A list that is present but empty does
    // go on, and clears them.
    if (!requests) {
        return;
    }
    ResetList(myGuild);
    for (const Row<Guild::RequestMail>& request : *requests) {
        const auto row = rows.Add<GuildMemberListItemUI>();
        row->host = guildMainPopup;
        row->Refresh(request);
    }
}

void GuildMainPopup::GuildMemberListUI::ResetList(const Guild::Object& myGuild) {
    label_MemberCount->SetText(Format("{0}/{1}", myGuild.memberCount, myGuild.Capacity()));
    RefreshUI();
    rows.Reset(node, goPrefab, goRoot);
}

// Apart from ResetList this is also the wallet's handler, so it touches one label and leaves the
// rows alone.
void GuildMainPopup::GuildMemberListUI::RefreshUI() {
    label_Point->SetText(Format("{0}: {1:N0}", ToText("text_guild_coin"), PlayerInfo()->guild_point));
}

void GuildMainPopup::GuildMemberListUI::OnTabClick(int tabCode) {
    if (tabCode == kRequestTab) {
        // The applications have to be asked for, so the old rows stay until the popup refreshes
        // the list. The members are already at hand and are shown again by weekly contribution,
        // whatever order was chosen before.
        guildMainPopup->OnRequestUserList();
        guildMainPopup->SetSortable(false);
    } else if (tabCode == kMemberTab) {
        guildMainPopup->OnSortToggleClick(Guild::Members::kByWeeklyContribution);
        guildMainPopup->SetSortable(true);
    }
}

}  // namespace asteron
