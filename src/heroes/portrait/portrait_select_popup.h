#pragma once

#include "core/store/row.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class AccountInfoPopup;
class Button;
struct PortraitData;
class RecyclingList;
class Response;

/// The grid of profile portraits. One that needs a higher account level can be marked, but not confirmed.
class PortraitSelectPopup : public BasePopup {
    COMPONENT(PortraitSelectPopup, BasePopup);

public:
    using BasePopup::Init;

    /// Takes the profile popup that opened it, and marks the current portrait.
    void Init(const Ref<AccountInfoPopup>& opener);

    void Select(const Row<PortraitData>& portrait);
    bool IsSelected(const PortraitData& portrait) const;
    void OnConfirmClick();
    void Close() override;

private:
    bool CanConfirm() const;
    void CheckStateConfirmButton();
    void ShowChange(const Response& response);

    Ref<AccountInfoPopup> accountInfoPopup;
    Ref<RecyclingList> portraitGrid;
    Ref<Button> confirmButton;

    /// None until the player or the current portrait selects one.
    Row<PortraitData> selected;
};

}  // namespace asteron
