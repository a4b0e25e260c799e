#pragma once

#include <vector>

#include "platform/login/game_platform.h"
#include "ui/popups/base_popup.h"

namespace asteron {

/// Links the account to a provider and, on the title, logs out of it.
class CreateLinkingPopup : public BasePopup {
    COMPONENT(CreateLinkingPopup, BasePopup);

public:
    void Refresh();

private:
    void Start() override { Refresh(); }
    void OnGoogleLinkButtonClick() { Link(LoginType::Google); }
    void OnAppleLinkButtonClick() { Link(LoginType::Apple); }
    void Link(LoginType provider);
    void OnLogoutButtonClick();

    Ref<Node> bgRectTr;
    Ref<Node> googleLinkButtonObj;
    Ref<Node> googleLinkingObj;
    Ref<Node> appleLinkButtonObj;
    Ref<Node> appleLinkingObj;
    Ref<Node> logoutButtonObj;
    std::vector<LoginType> linkedList;
};

}  // namespace asteron
