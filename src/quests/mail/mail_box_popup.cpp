/*
 * Shows a mailbox payload that the caller has already fetched, and receives its mail one by one or
 * all at once. Open creates the popup, Init reads the payload into playerMailDataList, and Apply
 * draws from that list, so a change to the list needs an Apply after it. Both ways of receiving
 * flush the play events, send a request, hand out the rewards and then remove the mail locally,
 * without fetching the mailbox again. On closing, the mail button's notice learns whether any mail
 * is left.
 */
#include "quests/mail/mail_box_popup.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/mail/mail_notice.h"
#include "quests/mail/mail_view.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

Row<PlayerMailData> ReadMail(const Json& item) {
    PlayerMailData mail{
        .id = item["id"].AsString(),
        .mail_type = item["mail_type"].AsString(),
        .mail_desc = item["mail_desc"].AsString(),
        .item_type = item["item_type"].AsString(),
        .item_value = item["item_value"].AsString(),
        .item_amount = item["item_amount"].AsBigInteger(),
        .send_dateTime = item["send_dateTime"].AsDateTime(),
        .start_dateTime = item["start_datetime"].AsDateTime(),
        .remain_seconds = item["remain_seconds"].AsInt(),
    };
    // The countdown runs from the moment the mail is read here, using the seconds in the payload
    // and not the mail's start time.
    mail.expireTimer.Active(mail.remain_seconds);
    return MakeRow(std::move(mail));
}

/// Returns the panel that shows them; none when the answer has no rewards.
Ref<SideRewardPopup> TakeRewards(const Response& response) {
    const auto rewards = FromJson<std::vector<S::DropStruct>>(response.Payload()["reward"]);
    if (rewards.empty()) {
        return nullptr;
    }
    // The drops are granted before the refresh, so that it shows the new amounts.
    CommonUtil::GetDrops(rewards);
    GameManager::RefreshWealth();
    const auto popup = PopupContainer::CreatePopup<SideRewardPopup>();
    popup->SetTextTitle(ToText("title_reward_item")).SetActiveCloseButton(true).SetReward(rewards);
    popup->AddGlobalButton()->SetSpriteBG("btn_green_buff").SetTextTitle(ToText("btn_text_ok")).SetOnClick([popup] {
        popup->Close();
    });
    return popup;
}

}  // namespace

DESCRIBE(MailBoxPopup) {
    FIELDS(scrollRect, emptyObj, emptyText, getAllBtnObj, getAllBtnText);
    HANDLERS(OnGetAllBtnClick);
}

Ref<MailBoxPopup> MailBoxPopup::Open(const Json& mailBox) {
    const auto popup = PopupContainer::CreatePopup<MailBoxPopup>();
    popup->Init(mailBox);
    popup->Apply();
    return popup;
}

void MailBoxPopup::Init(const Json& mailBox) {
    OnEnter();
    getAllBtnText->SetText(ToText("btn_mailbox"));
    playerMailDataList.clear();
    // The list starts with no cells because the mail has not been read yet; Apply supplies the
    // real count. Cells look their mail up by index when they are bound, so the count given to
    // Reload must match playerMailDataList, or at() throws.
    scrollRect->Show<MailView>(0, [this](MailView& view, int index) {
        view.onGetRewardBtnClick = WhileAlive(&MailBoxPopup::OnGetRewardBtnClick);
        view.Apply(playerMailDataList.at(index));
    });
    for (const Json& item : mailBox["playermails"].Items()) {
        playerMailDataList.push_back(ReadMail(item));
    }
}

void MailBoxPopup::Apply() {
    emptyText->SetText(ToText("desc_empty_mail"));
    emptyObj->SetActive(playerMailDataList.empty());
    scrollRect->Reload(playerMailDataList.size());
    getAllBtnObj->SetActive(!playerMailDataList.empty());
}

void MailBoxPopup::OnGetRewardBtnClick(MailView& view) {
    // Passes on the mail and not the view, because the list recycles its cells and this one may
    // show another mail by the time the answer comes.
    StartRoutine(CoGetRewardBtn(view.playerMailData));
}

// The mail is taken by value so that it outlives the wait; a reference could dangle once the
// routine is suspended.
Routine MailBoxPopup::CoGetRewardBtn(Row<PlayerMailData> mail) {
    co_await FlushPlayEvents();
    if (std::ranges::count(playerMailDataList, mail) == 0) {
        co_return;  // an earlier tap received it during the wait
    }
    NetConnection::NewRequest("receive_mail_reward")
        .SetParams({{"mailid", mail->id}})
        .SetOnObject([](const Response& response) {
            // This handler captures nothing of the popup, so the rewards do not depend on the
            // mailbox staying open. Just the list update below is tied to it.
            if (const Ref<SideRewardPopup> panel = TakeRewards(response)) {
                panel->SetBlockBackKey();
            }
        })
        .SetOnObject(WhileAlive([this, mail] {
            std::erase(playerMailDataList, mail);
            Apply();
        }))
        .Call();
}

void MailBoxPopup::OnGetAllBtnClick() {
    if (!playerMailDataList.empty()) {
        StartRoutine(CoGetAllBtn());
    }
}

Routine MailBoxPopup::CoGetAllBtn() {
    co_await FlushPlayEvents();
    NetConnection::NewRequest("receive_mail_box")
        .SetOnObject([](const Response& response) { TakeRewards(response); })
        .SetOnObject(WhileAlive([this] {
            // The request names no mail, so its answer empties the whole list.
            playerMailDataList.clear();
            Apply();
        }))
        .Call();
}

void MailBoxPopup::Close() {
    // Added before OnExit, so that it is in place when the exit callbacks run. Apply keeps the
    // list's count equal to the mail that is left.
    onExitCallBack.Add([this] { MailNotice::SetMailWaiting(scrollRect->Count() > 0); });
    OnExit();
}

}  // namespace asteron
