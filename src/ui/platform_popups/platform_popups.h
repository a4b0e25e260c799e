#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace asteron {
class Button;
class Text;
}  // namespace asteron

namespace asteron::Zum {

/// The platform service's own popups stand on a canvas of their own, outside the game's popup stack. Without a callback
/// their buttons do nothing; whoever made one may also destroy its node.
class PlatformPopup : public Component {
    COMPONENT(PlatformPopup, Component);

public:
    void SetContentsText(const std::string& title, const std::string& text);

protected:
    Ref<Text> uiText;
    Ref<Button> btnYes;
};

/// A notice with one button.
class NotiPopup final : public PlatformPopup {
    COMPONENT(NotiPopup, PlatformPopup);

public:
    using PopupClosed = std::function<void()>;

    static Ref<Node> Create(const std::string& title, const std::string& text, PopupClosed result);

private:
    void Awake() override;
    void Confirm();

    PopupClosed delegate;
};

/// A question with no and yes.
class TwoButtonPopup final : public PlatformPopup {
    COMPONENT(TwoButtonPopup, PlatformPopup);

public:
    using SelectResult = std::function<void(bool yes)>;

    static Ref<Node> Create(const std::string& title, const std::string& text, SelectResult result);

private:
    void Awake() override;
    void Answer(bool yes);

    Ref<Button> btnNo;
    SelectResult delegate;
};

}  // namespace asteron::Zum
