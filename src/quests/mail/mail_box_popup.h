#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/store/row.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class MailView;
class RecyclingList;
class Text;
struct PlayerMailData;

/// The mailbox. It keeps its own list of the mail, as of the answer that opened it.
class MailBoxPopup : public SideBasePopup {
    COMPONENT(MailBoxPopup, SideBasePopup);

public:
    using SideBasePopup::Init;

    /// Takes the payload of "get_player_mail_box".
    static Ref<MailBoxPopup> Open(const Json& mailBox);

    void Init(const Json& mailBox);
    /// Redraws the list and the receive-all button.
    void Apply();

    void OnGetAllBtnClick();
    void OnGetRewardBtnClick(MailView& view);
    void Close() override;

private:
    Routine CoGetRewardBtn(Row<PlayerMailData> mail);
    Routine CoGetAllBtn();

    std::vector<Row<PlayerMailData>> playerMailDataList;

    Ref<RecyclingList> scrollRect;
    Ref<Node> emptyObj;
    Ref<Text> emptyText;
    Ref<Node> getAllBtnObj;
    Ref<Text> getAllBtnText;
};

}  // namespace asteron
