/*
 * Cleans and judges a typed nickname on the device, sends it to the server and applies the answer
 * in two parts. `ApplyNickname` updates the account row and what depends on it, while
 * `ShowRenamed` deals with the popups. Only the second is bound to the popup's life, so a name
 * accepted after the popup has gone still reaches the account.
 */
#include "app/account/nickname_setting_popup.h"

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "base/prefs.h"
#include "base/strings.h"
#include "core/rules/nickname.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/input_field.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "social/chat/chat_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr std::string_view kWasShownKey = "SHOW_NICK_SETTING";

/// The server has taken the name whatever its answer carries: one without the account keeps the name shown, and still
/// marks it as set.
void ApplyNickname(const Response& response) {
    const Json& account = response.Payload()["player_account_info"];
    const Row<PlayerInfoData> player = PlayerInfo();
    player->name = account["name"].AsString(player->name);
    player->is_set_nick = account["is_set_nick"].AsBool(true);
    if (GameManager::instance) {
        // The label is filled from the account row, so the row has to be written first.
        GameManager::instance->SetNicknameUI();
    }
    ChatManager::CheckNickname();
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::SET_NICK, "COUNT", 1);
    MainQuestManager::Check("SET_NICK");
}

}  // namespace

/// Starts empty each time it is tapped.
class NicknameInputField : public InputField {
    COMPONENT(NicknameInputField, InputField);

    void OnSelect() override { SetText(""); }
};

DESCRIBE(NicknameInputField) {}

DESCRIBE(NicknameSettingPopup) {
    FIELDS(globalButtonViewPrefab, globalButtonViewParentTr, nicknameInputText);
}

bool NicknameSettingPopup::WasShown() {
    // Reads the mark that `Close` writes; 0 stands for not closed yet.
    return Prefs::GetInt(kWasShownKey) != 0;
}

Ref<GlobalButtonView> NicknameSettingPopup::AddGlobalButton() {
    return globalButtonViewPrefab.Instantiate<GlobalButtonView>(globalButtonViewParentTr);
}

void NicknameSettingPopup::CheckNickName() {
    // Spaces go from the middle as well as from the ends: " My Name " is judged and sent as
    // "MyName". Input of spaces alone becomes empty and ends below without a notice.
    const std::string name = Replace(Trim(nicknameInputText->GetText()), " ", "");
    if (name.empty()) {
        return;
    }
    if (const NicknameVerdict verdict = JudgeNickname(name); verdict != NicknameVerdict::Fine) {
        // Each verdict other than `Fine` and `WrongLength` shares the message about characters.
        return SimpleNoti::ShowText(verdict == NicknameVerdict::WrongLength ? "noti_nickname_length_error"
                                                                            : "noti_nickname_cha_error");
    }
    NetConnection::NewRequest("set_playername")
        .SetParams({{"playername", name}})
        .SetOnSucceedEvenBare(ApplyNickname)
        .SetOnSucceedEvenBare(WhileAlive(&NicknameSettingPopup::ShowRenamed))
        .Call();
}

void NicknameSettingPopup::ShowRenamed() {
    SimpleNoti::Show("닉네임 변경 성공 !!");
    Close();
    // The account popup may be open too and would go on showing the old name.
    if (const auto profile = PopupContainer::FindPopup<AccountInfoPopup>()) {
        profile->Refresh();
    }
}

void NicknameSettingPopup::Close() {
    BasePopup::Close();
    // Written at each closing, with or without a new name, so the mark tells that the popup was
    // seen and not that a name was set.
    Prefs::SetInt(kWasShownKey, 1);
}

}  // namespace asteron
