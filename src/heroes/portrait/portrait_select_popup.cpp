/*
 * Shows the portraits in a grid, lets one be marked and asks the server to make it the account's.
 * Marking changes `selected` in the popup, and the cells ask the popup for it when they are
 * filled. The answer to a confirm goes to two handlers: TakePortrait updates the account without
 * needing the popup, while ShowChange updates the screens and closes it.
 */
#include "heroes/portrait/portrait_select_popup.h"

#include "app/account/account_info_popup.h"
#include "app/game/game_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "engine/canvas/button.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "quests/main_quest/main_quest_manager.h"
#include "social/chat/chat_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/portraits.h"

namespace asteron {
namespace {

/// Empty when the answer names none.
std::string AnsweredPortrait(const Response& response) {
    return response.Payload()["player_account_info"]["mascot_id"].AsString();
}

// A free function, so the account takes the new portrait even when the popup is gone before the
// answer comes.
void TakePortrait(const Response& response) {
    const std::string id = AnsweredPortrait(response);
    if (id.empty()) {
        return;
    }
    PlayerInfo()->mascot_id = id;
    if (GameManager::instance) {
        GameManager::instance->SetImagePortrait(PortraitOf(id));
    }
    ChatManager::CheckProfile();
    SimpleNoti::Show("초상화 변경 성공 !!");
}

}  // namespace

/// One cell of the grid.
class PortraitView : public Component {
    COMPONENT(PortraitView, Component);

public:
    void Init(const Row<PortraitData>& portrait, const Ref<PortraitSelectPopup>& popup) {
        portraitData = portrait;
        parentPopup = popup;
        node->SetName(portrait->id);
        portraitIconImage->SetSprite(PortraitOf(portrait->id));
        limitLevelText->SetText(Format("Lv. {0}", portrait->condition_level));
        // With a condition level of 30 the lock shows at level 29 and is gone at 30, the same
        // limit as in CanConfirm.
        lockObj->SetActive(PlayerInfo()->level < portrait->condition_level);
        selectObj->SetActive(popup->IsSelected(*portrait));
    }

    // A locked cell can be marked as well; the level is tested when the choice is confirmed.
    void OnSelectClick() { parentPopup->Select(portraitData); }

private:
    Row<PortraitData> portraitData;
    Ref<PortraitSelectPopup> parentPopup;
    Ref<Image> portraitIconImage;
    Ref<Text> limitLevelText;
    Ref<Node> lockObj;
    Ref<Node> selectObj;
};

DESCRIBE(PortraitView) {
    FIELDS(portraitIconImage, limitLevelText, lockObj, selectObj);
    HANDLERS(OnSelectClick);
}

DESCRIBE(PortraitSelectPopup) {
    FIELDS(portraitGrid, confirmButton);
    HANDLERS(OnConfirmClick);
}

void PortraitSelectPopup::Init(const Ref<AccountInfoPopup>& opener) {
    accountInfoPopup = opener;
    selected = FindRow<PortraitData>(PlayerInfo()->mascot_id);
    const auto portraits = AllRows<PortraitData>();
    // The callback holds its own copy of the rows, because the list can fill cells after Init has
    // returned.
    portraitGrid->Show<PortraitView>(
        portraits.size(), [this, portraits](PortraitView& cell, int index) { cell.Init(portraits.at(index), this); });
    CheckStateConfirmButton();
}

void PortraitSelectPopup::Select(const Row<PortraitData>& portrait) {
    selected = portrait;
    // The marks are drawn in the cells, so without this the old one would stay lit beside the new
    // choice.
    portraitGrid->Refresh();
    CheckStateConfirmButton();
}

bool PortraitSelectPopup::IsSelected(const PortraitData& portrait) const {
    return selected && selected->id == portrait.id;
}

bool PortraitSelectPopup::CanConfirm() const {
    // `selected` is tested first, because the other terms read through it. Choosing the portrait
    // already in use fails the last term, so no request is sent for it.
    return selected && PlayerInfo()->level >= selected->condition_level && selected->id != PlayerInfo()->mascot_id;
}

void PortraitSelectPopup::CheckStateConfirmButton() {
    confirmButton->SetInteractable(CanConfirm());
}

void PortraitSelectPopup::OnConfirmClick() {
    // The button shows the state of the last selection, so the rule is tested again at the click.
    if (CanConfirm()) {
        NetConnection::NewRequest("set_player_profile_char")
            .SetParams({{"mascot_id", selected->id}})
            .SetOnObject(TakePortrait)
            .SetOnObject(WhileAlive(&PortraitSelectPopup::ShowChange))
            .Call();
    }
}

// An answer without an id leaves the popup open, with its selection kept.
void PortraitSelectPopup::ShowChange(const Response& response) {
    if (const std::string id = AnsweredPortrait(response); !id.empty()) {
        if (accountInfoPopup) {
            accountInfoPopup->SetImagePortrait(PortraitOf(id));
        }
        Close();
    }
}

void PortraitSelectPopup::Close() {
    BasePopup::Close();
    // Checked on each close, whether or not the portrait changed.
    MainQuestManager::Check("SET_MASCOT");
}

}  // namespace asteron
