#pragma once

#include <string>

#include "engine/sprite.h"
#include "ui/popups/countdown_popup.h"

namespace asteron {

class Image;

/// The end of a lost fight in any mode. Its opener adds the buttons and calls `Init` last.
class GameOverPopup : public CountdownPopup {
    COMPONENT(GameOverPopup, CountdownPopup);

public:
    /// "Images/NoAtlas/txt_gameover" or "Images/NoAtlas/txt_timeover".
    GameOverPopup& SetTitleImage(Sprite sprite);
    GameOverPopup& SetDescText(std::string value);
    GameOverPopup& SetTimeOutAction(Action action);
    GameOverPopup& SetAutoCloseTimer(int time);

    using BasePopup::Init;
    void Init() { Guard(); }

private:
    Ref<Image> titleImage;
    Ref<Text> descText;
};

}  // namespace asteron
