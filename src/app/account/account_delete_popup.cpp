/*
 * Guards the deletion of an account with two steps: the typed text must equal the nickname, and a
 * second dialog must be confirmed. Only then does the "escape" request go out, and its success
 * loads the title scene.
 */
#include "app/account/account_delete_popup.h"

#include "base/strings.h"
#include "core/rules/nickname.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/input_field.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/scenes.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"

namespace asteron {
namespace {

void RequestEscape() {
    NetConnection::NewRequest("escape").SetOnSucceedEvenBare([](const Response&) { Scenes::Load("Title"); }).Call();
}

}  // namespace

DESCRIBE(AccountDeletePopup) {
    FIELDS(nickNameText, inputField, placeHolderText);
    HANDLERS(OnConfirmClick);
}

void AccountDeletePopup::Init() {
    const std::string name = PlayerInfo()->name;
    // The name that the server gives a new account may be longer than any that a player can choose.
    inputField->SetCharacterLimit(std::max(kLongestNickname, Utf16Length(name)));
    nickNameText->SetText(name);
    placeHolderText->SetText(name);
}

void AccountDeletePopup::OnConfirmClick() {
    // The match is exact, capitals and spaces included. This is why `Init` lets the field hold the
    // whole name: with a lower limit, a long name could never be confirmed.
    if (inputField->GetText() != PlayerInfo()->name) {
        return SimpleNoti::ShowText("text_account_delete_desc_1");
    }
    // The request is handed over as the dialog's action, so nothing has been sent when this method
    // returns.
    Confirm({.title = ToText("btn_text_ok"),
             .desc = ToText("text_account_delete_desc_2", /*isMulLine=*/true),
             .no = ToText("btn_cancel"),
             .yes = ToText("btn_account_delete")},
            RequestEscape);
}

}  // namespace asteron
