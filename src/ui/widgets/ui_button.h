#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "ui/contents_color.h"

namespace asteron {

/// A button that shrinks while it is pressed and can be redrawn as enabled or disabled.
class UIButton : public Button {
    COMPONENT(UIButton, Button);

public:
    enum class State { ENABLE, DISENABLE };

    /// Animates as if pressed or released.
    void OnEvent(bool isPressed);

    /// Gives the target nodes the colour and the sprite of that state.
    void UpdateState(State state);

    bool isUseTween = true;
    /// The scale while pressed.
    float tweenScale = 0.95f;
    std::vector<Ref<Node>> targetObjArray;
    /// Names in the RenewUI atlas; one that it lacks leaves the sprite as it is.
    std::string enable_img;
    std::string dis_enable_img;
    Color enable_color = ContentsColor::WHITE;
    Color dis_enable_color = ContentsColor::GRAY;
    State curState = State::ENABLE;

protected:
    void Awake() override;
};

}  // namespace asteron
