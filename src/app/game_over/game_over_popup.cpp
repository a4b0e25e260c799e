/*
 * Setters for the picture, text and countdown of the game over popup, each returning the popup so
 * that its opener can chain them.
 */
#include "app/game_over/game_over_popup.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(GameOverPopup) {
    FIELDS(titleImage, descText);
}

GameOverPopup& GameOverPopup::SetTitleImage(Sprite sprite) {
    titleImage->SetSprite(sprite);
    // Takes its size from the sprite just set, so it has to come second.
    titleImage->SetNativeSize();
    return *this;
}

GameOverPopup& GameOverPopup::SetDescText(std::string value) {
    descText->SetText(std::move(value));
    return *this;
}

GameOverPopup& GameOverPopup::SetTimeOutAction(Action action) {
    timeOutAction = std::move(action);
    return *this;
}

GameOverPopup& GameOverPopup::SetAutoCloseTimer(int time) {
    StartTimer(time);
    return *this;
}

}  // namespace asteron
