#pragma once

#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class GlobalButtonView;
class InputField;

/// Takes a new nickname. Its opener adds the buttons.
class NicknameSettingPopup : public BasePopup {
    COMPONENT(NicknameSettingPopup, BasePopup);

public:
    /// Whether it has ever been closed on this device.
    static bool WasShown();

    Ref<GlobalButtonView> AddGlobalButton();

    /// Sends the typed name, or says what is wrong with it.
    void CheckNickName();
    void Close() override;

private:
    void ShowRenamed();

    Prefab globalButtonViewPrefab;
    Ref<Node> globalButtonViewParentTr;
    Ref<InputField> nicknameInputText;
};

}  // namespace asteron
