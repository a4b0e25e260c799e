#pragma once

#include <memory>
#include <string>

#include "ui/popups/base_popup.h"

namespace asteron {

class IAction;
class Image;

/// Announces the running event and leads to its pass shop.
class EventNoticePopup : public BasePopup {
    COMPONENT(EventNoticePopup, BasePopup);

public:
    static Ref<EventNoticePopup> Open(const std::string& eventTID, bool isOpenByEventPopup, float delay);

    void Apply(const std::string& eventTID, bool isOpenedByEventPopup);
    /// The step of the start-up queue that ends when this popup closes.
    void SetAction(std::shared_ptr<IAction> step) { action = std::move(step); }
    void OnOkClick();
    void Close() override;

    Ref<Image> eventIconImg;

private:
    std::shared_ptr<IAction> action;
    bool isOpenByEventPopup = false;
};

}  // namespace asteron
