#include "app/guides/guide_ui.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "heroes/buffs/popup_buff_info.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

/// The list of the timed account buffs, in which they are bought.
class IngameBuffPopup : public SideBasePopup {
    COMPONENT(IngameBuffPopup, SideBasePopup);

    using SideBasePopup::Init;

    void Init(const std::string& id) override {
        SideBasePopup::Init(id);
        OnEnter();
        bool isAnyFree = false;
        for (const Row<BuffData>& row : AllRows<BuffData>()) {
            const Ref<PopupBuffInfo> buff = defaultPopupBuffInfo.Instantiate<PopupBuffInfo>(scrollRect->Content());
            buff->Init(row);
            isAnyFree = isAnyFree || buff->OffersFreeUse();
        }
        scrollRect->SetNormalizedPosition(0);
        // The guide promises a free use, and the free uses are the account's: once it has had every one, a guide on
        // another device would promise what the list no longer offers.
        if (isAnyFree) {
            GuideUI::Open(Guide::Type::Buff);
        }
    }

    void Close() override { OnExit(); }

    Prefab defaultPopupBuffInfo;
    Ref<ScrollView> scrollRect;
};

DESCRIBE(IngameBuffPopup) {
    FIELDS(defaultPopupBuffInfo, scrollRect);
}

}  // namespace asteron
