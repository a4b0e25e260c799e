// What the game does when the server stops a batch: most codes are a toast, the rest restart from the title.
#include <algorithm>

#include "app/game/game_manager.h"
#include "app/sleep/sleep_mode_popup.h"
#include "app/title/title_manager.h"
#include "base/strings.h"
#include "engine/scenes.h"
#include "modes/deal_rank/deal_rank_clear_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "social/guild/model/guild_utility.h"
#include "ui/dialogs/alert_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

// The countdown of an unattended restart alert, in seconds; RestartByItself is the one place that
// uses it.
constexpr int kAutoClickSeconds = 10;

/// Refusals whose toast is the text "noti_<code>".
constexpr std::string_view kPlainRefusals[] = {
    "ERROR_INVALID_PLAYING_SESSION",
    "ERROR_LOGIN_ALREADY_EXIST_ID",
    "ERROR_LOGIN_ALREADY_EXIST_NAME",
    "ERROR_NAME_IN_BAN_WORD",
    "ERROR_NAME_ALREADY_CHANGED",
    "ERROR_NAME_WORD_OVER_LENGTH",
    "ERROR_INVALID_QUEST_NUM",
    "ERROR_MAINQUEST_NOT_SATISFY",
    "ERROR_MISSION_NOT_SATISFY",
    "ERROR_MISSION_ALREADY_CLEAR",
    "ERROR_MISSION_INVALID_DATE",
    "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION",
    "ERROR_DEALRANK_ALREADY_RECIEVE_REWARD",
    "ERROR_GUILD_INVALID_GRADE",
    "ERROR_GUILD_UNTIL_LESS_WITHROW_1DAY",
    "ERROR_GUILD_MAX_WITHROW_COUNT",
    "ERROR_GUILD_ALREADY_EXIST_NAME",
    "ERROR_GUILD_ALREADY_REQUEST",
    "ERROR_GUILD_SAME_GRADE",
    "ERROR_GUILD_PLAYER_EXIST_GUILD",
    "ERROR_GUILD_MAX_MEMBER_COUNT",
    "ERROR_GUILD_INVALID_GUILD_ID",
    "ERROR_GUILD_CANCLE_REQUEST_JOIN",
    "ERROR_GUILD_PLAYER_NO_GUILD",
    "ERROR_GUILD_WITHROW_MASTER",
    "ERROR_GUILD_ALREADY_EXIST_GUILD",
    "ERROR_GUILD_DELETE_INVALID_CONDITION",
    "ERROR_GUILD_CREATE_INVALID_CONDITION",
    "ERROR_GUILD_INVALID_ATTENDANCE_INDEX",
    "ERROR_GUILD_ALREADY_ATTENDANCE",
};

// The title and button have built-in defaults, so a notice can be shown when no texts are loaded:
// {.message = ...} is enough. SessionNotice fills in all three once the texts are there.
struct RestartNotice {
    std::string title = "알림";
    std::string message;
    std::string button = "재시작";
};

// The id is in lower case although the code is not: "ERROR_GUILD_SAME_GRADE" looks up
// "noti_error_guild_same_grade".
std::string TextOfCode(const std::string& code) {
    return ToText("noti_" + ToLower(code));
}

/// The dropped batch will never give back the loading indicator or end its sync.
void ForgetBatch() {
    NetConnection::Exit();
    // Errors arrive in every scene, so there may be no sync manager to reset.
    if (IngameNetManager::instance) {
        IngameNetManager::instance->isSyncing = false;
    }
}

// Does nothing where no battle is loaded. The pause is not taken back here: the alert that follows
// leads out of the scene.
void StopBattle() {
    if (GameManager::instance) {
        if (GameManager::instance->sleepModePopup) {
            GameManager::instance->sleepModePopup->Close();
        }
        GameManager::instance->isBattlePause = true;
    }
}

// The restart flag stays set until TitleManager::Awake clears it, so it spans the time from the
// alert to the new title. The back key is blocked, which leaves the button as the way on. The
// alert is returned so that RestartByItself can give it a countdown and another click handler.
Ref<AlertPopup> OfferRestart(const RestartNotice& notice) {
    NetConnection::isNeedRestart = true;
    const auto alert = PopupContainer::CreatePopup<AlertPopup>();
    alert->SetTextTitle(notice.title).SetTextDesc(notice.message).SetTextButton(notice.button).SetBlockBackKey();
    alert->SetOnClick([] { Scenes::Load("Title"); });
    return alert;
}

/// For troubles that a new login cures, so that a game left alone finds its way back into the fight.
void RestartByItself(const std::string& message) {
    StopBattle();
    const auto alert = OfferRestart({.message = message});
    // Once another device has taken the session, the alert keeps the plain handler from
    // OfferRestart and waits for the player. A countdown here would log in again and take the
    // session back.
    if (!TitleManager::isIgnoreAutoLogin) {
        // The flag has to be set before the title loads: its login answers read it to decide
        // whether to retry and to press start without the player.
        alert->SetAutoClick(kAutoClickSeconds).SetOnClick([] {
            TitleManager::isAutoLogin = true;
            Scenes::Load("Title");
        });
    }
}

/// A session can end during the game start, before the texts are loaded.
RestartNotice SessionNotice(std::string_view textId, std::string plainMessage) {
    // An unknown id comes back unchanged, so getting "text_notice" itself means that the texts are
    // not loaded. Only the message is passed then, and the defaults of RestartNotice supply the
    // rest.
    if (ToText("text_notice") == "text_notice") {
        return {.message = std::move(plainMessage)};
    }
    // Filled by position, so this follows the field order of RestartNotice: title, message,
    // button.
    return {ToText("text_notice"), ToText(textId), ToText("text_restart")};
}

/// False for a code that the game cannot go on after.
bool ExplainRefusal(const std::string& code) {
    if (std::ranges::count(kPlainRefusals, code) > 0) {
        SimpleNoti::Show(TextOfCode(code));
    } else if (code == "ERROR_NOT_ENOUGH_RESOURCE") {
        SimpleNoti::Show("재화가 부족합니다");
    } else if (code == "ERROR_NO_EVENT") {
        SimpleNoti::Show("이벤트 기간이 아닙니다");
    } else if (code == "ERROR_ESCAPE_EXIST_GUILD") {
        SimpleNoti::ShowText("text_account_delete_desc_3");
    } else if (code == "ERROR_ESCAPE_EXIST_GUILD_REQUST") {
        SimpleNoti::ShowText("text_account_delete_desc_4");
    } else if (code == "ERROR_GUILD_ESCAPE_PLAYER") {
        SimpleNoti::ShowText("text_account_delete_info_desc_4");
    } else if (code == "ERROR_GUILD_LESS_GUILD_ITEM") {
        Guild::Utility::OnErrorGuildBuff(code);
    } else if (code == "ERROR_SHOP_NOT_EXIST_IAP_PRODUCT") {
        GamePotPurchaseManager::OnNothingHeld();
    } else if (code == "ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION") {
        SimpleNoti::Show(TextOfCode(code));
        // The toast appears in any mode, the popup only while the player is still in the deal rank
        // mode.
        if (ModeController::Is(BattleMode::DealRank)) {
            PopupContainer::CreatePopup<DealRankClearPopup>()->InitByFault();
        }
    } else {
        // Nothing has been shown at this point; the caller has to put up the alert.
        return false;
    }
    return true;
}

}  // namespace

// The batch is forgotten first, whatever the status, since even a mere toast lets the game go on
// and sync again. For example, "ERROR_NAME_IN_BAN_WORD" matches no branch here, ExplainRefusal
// shows its toast and returns true, and play continues. A code that nobody knows makes it return
// false and ends in a restart alert.
void TitleManager::OnServerError(const std::string& status) {
    ForgetBatch();
    if (status == "ERROR_SESSION_CHANGED_SID") {
        isIgnoreAutoLogin = true;
        OfferRestart(SessionNotice("noti_error_session_changed", "다른기기에서 로그인 했습니다"));
    } else if (status == "ERROR_SESSION_EXPIRED_SID") {
        OfferRestart(SessionNotice("noti_error_session_expired",
                                   "자리를 오래 비우셨네요 재접속 하시고 오프라인 보상을 확인하세요!"));
    } else if (status == "ERROR_SYNC_INVALID_WALLET" || status == "ERROR_SYNC_INVALID_PRIORITY") {
        RestartByItself(TextOfCode(status));
    } else if (status == NetConnection::kRequestTimeout || status == NetConnection::kAnswerWithoutObject) {
        // Both connection troubles share one built-in message, as neither goes through the text
        // table.
        RestartByItself("통신이 불안정합니다. 네트워크 상태를 확인해주세요");
    } else if (status == "ERROR_GAMEPOT_AUTH_ERROR") {
        OfferRestart({.message = "게임팟 인증 에러입니다. 네트워크 상태를 확인해주세요"});
    } else if (!ExplainRefusal(status)) {
        // The raw code is the message, so a code without a branch or a list entry is still visible
        // to the player.
        OfferRestart({.message = status});
    }
}

}  // namespace asteron
