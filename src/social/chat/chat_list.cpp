/*
 * Shows the messages of the current chat mode as a scrolling list and lets the player report or
 * block a sender. The adapter takes messages from ChatManager, reuses hidden rows, and has each
 * row parse its message and pass the sender on to its user info. A tap on the portrait opens the
 * buttons there, and both lead through Ask to a confirmation and then a request. The lists of
 * reported and blocked players live in ChatManager, so all rows share them.
 */
#include "social/chat/chat_list.h"

#include <algorithm>

#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/portraits.h"

namespace asteron {

/// What differs between a report and a block.
struct ChatItemUserInfo::Complaint {
    // Points at a shared list and not at a copy, so a copied Complaint in a callback still adds to
    // the real one. The initialisers below go by position and must keep the order of these fields.
    std::vector<std::string>* players;
    const char* alreadyDone;
    const char* title;
    const char* question;
    const char* button;
    const char* action;
    const char* parameter;
    const char* done;
};

DESCRIBE(ChatItemUserInfo) {
    FIELDS(buttonGroupParentObj);
    HANDLERS(OnPortraitClick, OnDeclareButtonClick, OnBlockButtonClick);
}

void ChatItemUserInfo::SetSender(std::string id, std::string name) {
    pid = std::move(id);
    nickName = std::move(name);
    // Rows are reused, so buttons left open for the last sender must not carry over to this one.
    buttonGroupParentObj->SetActive(false);
}

void ChatItemUserInfo::OnPortraitClick() {
    // The player's own messages, and rows without a sender id, open no buttons.
    if (!pid.empty() && pid != NetConnection::playerId) {
        buttonGroupParentObj->SetActive(!buttonGroupParentObj->IsActiveSelf());
    }
}

void ChatItemUserInfo::OnDeclareButtonClick() {
    Ask({&ChatManager::declareUserList, "이미 신고한 유저입니다", "채팅 신고", "해당 유저를 신고하시겠습니까?", "신고",
         "chat_report_player", "report_pid", "신고 완료"});
}

void ChatItemUserInfo::OnBlockButtonClick() {
    Ask({&ChatManager::blockUserList, "이미 차단한 유저입니다", "채팅 차단", "해당 유저를 차단하시겠습니까?", "차단",
         "set_chat_black_player", "black_pid", "차단 완료"});
}

void ChatItemUserInfo::Ask(const Complaint& complaint) const {
    if (pid.empty()) {
        return;
    }
    // Checked before the popup opens, so a player who is already on the list causes no second
    // request.
    if (std::ranges::count(*complaint.players, pid) > 0) {
        return SimpleNoti::Show(complaint.alreadyDone);
    }
    if (EnemyManager::instance && EnemyManager::instance->isStageClearCheck) {
        return SimpleNoti::ShowText("noti_cannot_open_popup_in_boss");
    }
    const Ref<SimpleTextPopup> popup = Confirm({.title = complaint.title,
                                                .desc = complaint.question,
                                                .subDesc = "닉네임 : " + EscapeRichText(nickName),
                                                .yes = complaint.button},
                                               {});
    // The row may show another message by the time of the tap, so the sender is taken now.
    popup->rightGlobalButtonView->SetOnClick([popup, complaint, target = pid] {
        NetConnection::NewRequest(complaint.action)
            .SetParams({{complaint.parameter, target}})
            .SetOnSucceedEvenBare([complaint, target](const Response&) {
                complaint.players->push_back(target);
                SimpleNoti::Show(complaint.done);
            })
            .SetOnSucceed(popup->WhileAlive(&SimpleTextPopup::Close))
            .Call();
    });
}

DESCRIBE(ChatItemViewsHolder) {
    FIELDS(portraitBg, portraitImage, nameText, messageText, meTr, chatItemUserInfo);
}

void ChatItemViewsHolder::UpdateFromModel(const ChatMessage& message) {
    const ChatLine line = ChatLine::Parse(message.content);
    const ChatMessage::Sender& sender = message.sender;
    portraitBg->SetColor(line.PortraitColor());
    portraitImage->SetSprite(PortraitOf(sender.profile));
    // The header is finished rich text with its guild already escaped; escaping it again would
    // show its colour tags as text. The name and message are raw and are escaped here.
    nameText->SetText(line.Header() + "\n" + EscapeRichText(sender.name));
    messageText->SetText(EscapeRichText(line.text));
    meTr->SetActive(sender.name == PlayerInfo()->name);
    chatItemUserInfo->SetSender(sender.id, sender.name);
}

DESCRIBE(ChatItemListAdapter) {
    FIELDS(scrollView, rowPrefab);
}

void ChatItemListAdapter::OnEnable() {
    // All rows are shelved and filled again, since messages may have come in, or the mode changed,
    // while the list was hidden.
    KeepNewestRows(0);
    for (const ChatMessage& message : ChatManager::messageDic[ChatManager::curChatMode]) {
        AddRow(message);
    }
    SetNormalizedPosition(0);
}

// Expects the new message to be stored already, so the deque must not be empty and the mode must
// have an entry.
void ChatItemListAdapter::AddItemsAtEnd() {
    const std::deque<ChatMessage>& messages = ChatManager::messageDic.at(ChatManager::curChatMode);
    // Read before the rows change, because a new row moves the end. A player who has scrolled up
    // to read is not pulled down.
    const bool wasAtEnd = scrollView->IsAtEnd();
    // Makes room so that rows and messages match again after the add. When the store grows from 10
    // to 11, all 10 rows stay; when it drops its oldest and remains at 50, one row goes and 49
    // stay.
    KeepNewestRows(messages.size() - 1);
    AddRow(messages.back());
    if (wasAtEnd) {
        SetNormalizedPosition(0);
    }
}

void ChatItemListAdapter::SetNormalizedPosition(float position) {
    scrollView->SetNormalizedPosition(position);
}

void ChatItemListAdapter::AddRow(const ChatMessage& message) {
    if (spareRows.empty()) {
        spareRows.push_back(rowPrefab.Instantiate<ChatItemViewsHolder>(scrollView->Content()));
    }
    // The reference is copied into the shown rows before the spare entry is removed.
    const Ref<ChatItemViewsHolder> row = rows.emplace_back(spareRows.back());
    spareRows.pop_back();
    // A reused row still has its old place among its siblings, so it is moved to the end to stand
    // as the newest.
    row->node->SetAsLastSibling();
    row->SetActive(true);
    row->UpdateFromModel(message);
}

void ChatItemListAdapter::KeepNewestRows(size_t count) {
    // The oldest row is at the front. It is hidden and kept as a spare before the loop step
    // removes it, and a count at or above the present number changes nothing.
    for (; rows.size() > count; rows.pop_front()) {
        rows.front()->SetActive(false);
        spareRows.push_back(rows.front());
    }
}

}  // namespace asteron
