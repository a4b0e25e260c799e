/*
 * Opens a notice whose OK button asks for the event shop, unless the popup was told that the event
 * popup is already open, and then closes. Closing also finishes the queue step given through
 * SetAction.
 */
#include "ui/dialogs/event_notice_popup.h"

#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "ui/popups/action.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_hooks.h"

namespace asteron {

DESCRIBE(EventNoticePopup) {
    FIELDS(eventIconImg);
    HANDLERS(OnOkClick);
}

Ref<EventNoticePopup> EventNoticePopup::Open(const std::string& eventTID, bool isOpenByEventPopup, float) {
    const auto popup = PopupContainer::CreatePopup<EventNoticePopup>();
    popup->Apply(eventTID, isOpenByEventPopup);
    return popup;
}

void EventNoticePopup::Apply(const std::string&, bool isOpenedByEventPopup) {
    isOpenByEventPopup = isOpenedByEventPopup;
}

void EventNoticePopup::OnOkClick() {
    if (isOpenByEventPopup) {
        Log::Info("이벤트 팝업 열려있음");
    } else {
        Ui::Events().eventShopWanted();
    }
    Close();
}

void EventNoticePopup::Close() {
    // The base close comes first, so the step's OnFinish runs after it. Without a step nothing
    // follows.
    BasePopup::Close();
    if (action) {
        action->OnFinish();
    }
}

}  // namespace asteron
