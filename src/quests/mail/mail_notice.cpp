/*
 * Registers the rule behind the mail dot and sets its flag, first from a single server request and
 * later through SetMailWaiting.
 */
#include "quests/mail/mail_notice.h"

#include <utility>

#include "net/net_connection.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

const bool kIsRegistered = NoticeManager::Register<MailNotice>({NType::Mail_});

}  // namespace

void MailNotice::SetMailWaiting(bool isWaiting) {
    if (const auto rule = NoticeManager::GetNoti(NType::Mail_)) {
        rule->SetValid(isWaiting);
        NoticeManager::RefreshUI(NType::Mail_);
        NoticeManager::Refresh(NType::Menu_);
    }
}

void MailNotice::Refresh() {
    // exchange sets the flag and returns its old value, so a second Refresh sends nothing, even
    // while the first answer is still on its way.
    if (std::exchange(isInit, true)) {
        return;
    }
    NetConnection::NewRequest("get_player_mail_box")
        .SetOnObject([](const Response& response) {
            if (const Json& mails = response.Payload()["playermails"]; mails.IsArray()) {
                SetMailWaiting(!mails.IsEmpty());
            }
        })
        .Call();
}

}  // namespace asteron
