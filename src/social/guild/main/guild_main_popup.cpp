/*
 * Runs the main screen of a guild member. Init takes the shared data, sets the buttons that depend
 * on the grade and draws the parts through Refresh, which hands each part to its view. Answers are
 * written into the same data first and then redrawn. Close drops `dataManager`, and from then on
 * the handlers made by WhileOpen do nothing.
 */
#include "social/guild/main/guild_main_popup.h"

#include <array>
#include <utility>

#include "app/hud/game_scene_ui.h"
#include "engine/canvas/button.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/attendance/guild_attend_popup.h"
#include "social/guild/exchange/guild_exchange_item_popup.h"
#include "social/guild/main/guild_main_views.h"
#include "social/guild/settings/guild_setting_popup.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"
#include "ui/tooltips/tool_tip_manager.h"

namespace asteron {
namespace {

using Guild::RefreshID;

// In the order of the toggles, whose entries count from 1: entry 1 belongs to index 0.
constexpr std::array kSortCaptions = {"주간 공헌도순", "누적 공헌도순", "레벨순"};
constexpr float kUnchosenAlpha = 0.5f;
constexpr int kToolTipFontSize = 30;

}  // namespace

DESCRIBE(GuildMainPopup) {
    FIELDS(goMainToolTipRoot, goMainToolTipPrefab, goToolTipRoot, goToolTipPrefab, goAttendNoti, button_Manage,
           button_RequestList, sortMenuBtn, sortMenuPrefab, sortMenuText, sortToggleTexts, sortToggleRadios,
           guild_InformationUI, guild_QuestUI, guild_BuffUI, guild_MemberListUI);
    HANDLERS(OnGuildToolTipClick, OnQuestToolTipClick, OnQuestRewardClick, OnBuffBuyClick, OnBuffRewardClick,
             OnAttendClick, OnExchangeClick, OnGuildRankingClick, OnGuildManageClick, OnSortMenuClick,
             OnSortToggleClick, OnWithrowGuildSelf);
}

Ref<GuildMainPopup> GuildMainPopup::Open(const Row<Guild::DataManager>& dataManager) {
    const auto popup = PopupContainer::CreatePopup<GuildMainPopup>();
    popup->Init(dataManager);
    return popup;
}

// Also runs on an open screen, after a grade change. The check comes first because everything
// below dereferences these rows; if one is missing, the popup logs an error and closes instead of
// drawing half a screen.
void GuildMainPopup::Init(Row<Guild::DataManager> data) {
    dataManager = std::move(data);
    if (!dataManager || !dataManager->myGuild || !dataManager->playerGuildData) {
        Guild::Log::Error("Null Reference..!!");
        return Close();
    }
    SetStatic();
    guild_QuestUI->Init();
    guild_MemberListUI->Init(this);
    Refresh(RefreshID::All);
}

// Depends on the player's grade, which Refresh does not look at, so a changed grade shows only
// after another Init.
void GuildMainPopup::SetStatic() {
    button_Manage->SetActive(IsMaster());
    button_RequestList->SetActive(Guild::IsOfficer(Membership().memberGrade));
}

void GuildMainPopup::Refresh(RefreshID refreshID) {
    switch (refreshID) {
        case RefreshID::Information:
            return guild_InformationUI->Refresh(*dataManager);
        case RefreshID::Quest:
            return guild_QuestUI->Refresh(*dataManager);
        case RefreshID::Buff:
            return guild_BuffUI->Refresh(*dataManager);
        case RefreshID::MemberList:
            // Goes back to the order by weekly contribution, whichever order the player had chosen
            // in the sort menu.
            return guild_MemberListUI->Refresh(MyGuild(), Guild::Members::kByWeeklyContribution);
        case RefreshID::RequestList:
            return guild_MemberListUI->Refresh(MyGuild(), dataManager->requests);
        case RefreshID::Attendance:
            return goAttendNoti->SetActive(Membership().already_attendance);
        // Leaves out RequestList, which shares its view with MemberList and would replace the
        // members just drawn. The loop names only single parts, so the recursion ends after one
        // level.
        case RefreshID::All:
            for (const RefreshID part : {RefreshID::Information, RefreshID::Quest, RefreshID::Buff,
                                         RefreshID::MemberList, RefreshID::Attendance}) {
                Refresh(part);
            }
            return;
        default:
            Guild::Log::Error("Not define refresh id({0})", Format("<color=red>{0}</color>", refreshID));
    }
}

void GuildMainPopup::Close() {
    BasePopup::Close();
    // From here on `dataManager` is null, so nothing below may touch the guild's data.
    Destroy();
    if (isRefreshMail) {
        NoticeManager::Refresh(NType::Mail_, true);
    }
}

// The null pointer is what marks the screen as closed for WhileOpen and OnDetail. The object
// itself can outlive its closing, so WhileAlive alone would not stop a late answer.
void GuildMainPopup::Destroy() {
    StopAllRoutines();
    dataManager = nullptr;
}

// Guards twice: WhileAlive covers a popup that is gone, and the inner test one that is closed but
// still exists. `show` may therefore use MyGuild and Membership without checking.
ResponseDelegate GuildMainPopup::WhileOpen(std::function<void(const Json&)> show) {
    return WhileAlive([this, show = std::move(show)](const Response& response) {
        if (dataManager) {
            show(response.Payload());
        }
    });
}

// Writes into the existing guild object, so rows and references to it stay valid. It draws
// nothing; the callers refresh the parts they changed. An answer without the guild changes
// nothing.
void GuildMainPopup::UpdateGuild(const Json& payload) {
    if (const Json& guild = payload["guild_info"]; guild.IsObject()) {
        Guild::ReadGuild(guild, MyGuild(), IngameNetManager::currentNetDateTime);
    }
}

void GuildMainPopup::OnGuildToolTipClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    ToolTipManager::Active<CommonToolTipUI>(goMainToolTipRoot, goMainToolTipPrefab)
        ->Apply("desc_main_guild_popup", /*bUseTextID=*/true, kToolTipFontSize, TextAnchor::UpperLeft);
}

void GuildMainPopup::OnQuestToolTipClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    ToolTipManager::Active<GuildQuestToolTipUI>(goToolTipRoot, goToolTipPrefab)->Init();
}

void GuildMainPopup::OnQuestRewardClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    OnClearQuest();
}

void GuildMainPopup::OnBuffBuyClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    OnBuyGuildItem();
}

void GuildMainPopup::OnBuffRewardClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    OnShareGuildItem();
}

void GuildMainPopup::OnAttendClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The board only reports the chosen cell, so without this callback a pick would send nothing.
    GuildAttendPopup::Open(dataManager)->onAttend = WhileAlive(&GuildMainPopup::OnAttendanceGuild);
}

void GuildMainPopup::OnExchangeClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    GuildExchangeItemPopup::Open();
}

void GuildMainPopup::OnGuildRankingClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (GameSceneUI::Instance()) {
        GameSceneUI::Instance()->OnGuildRanking(/*isShowBottomUI=*/true);
    }
}

void GuildMainPopup::OnGuildManageClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    const Guild::Object& guild = MyGuild();
    // The values go by position, with the introduction before the notice; swapping the two texts
    // would still compile. The last one says whether the promotion is running, hence the negation.
    const Guild::ChangeData data{guild.name,     guild.introduce, guild.notice,
                                 guild.joinType, guild.emblemTID, !guild.isPromotionExpire};
    const auto form = GuildSettingPopup::Open(GuildSettingPopup::UIType::Manage, data);
    form->onChange = WhileAlive(&GuildMainPopup::OnManageGuild);
    form->onPromotion = WhileAlive(&GuildMainPopup::OnSetGuildPromotion);
}

void GuildMainPopup::OnSortMenuClick() {
    sortMenuPrefab->SetActive(!sortMenuPrefab->IsActiveSelf());
}

// `entry` counts from 1 to 3. Entry 2 lights up index 1 at full alpha with its radio on, dims the
// other two to 0.5 and puts the second caption on the menu button. Any other number clears all
// radios and keeps the old caption.
void GuildMainPopup::OnSortToggleClick(int entry) {
    guild_MemberListUI->Refresh(MyGuild(), entry);
    for (int index = 0; index < std::ssize(kSortCaptions); ++index) {
        const bool isChosen = entry == index + 1;
        // Using at() throws if the layout supplies fewer texts or radios than there are captions,
        // so a new caption needs a toggle of its own.
        sortToggleTexts.at(index)->SetAlpha(isChosen ? 1 : kUnchosenAlpha);
        sortToggleRadios.at(index)->SetActive(isChosen);
        if (isChosen) {
            sortMenuText->SetText(kSortCaptions[index]);
        }
    }
    sortMenuPrefab->SetActive(false);
}

void GuildMainPopup::SetSortable(bool isSortable) {
    sortMenuBtn->SetInteractable(isSortable);
    // Closes the menu in both cases; otherwise one left open could still be used while its button
    // is disabled.
    sortMenuPrefab->SetActive(false);
}

}  // namespace asteron
