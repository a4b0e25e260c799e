#pragma once

#include <string>

#include "engine/component.h"
#include "ui/widgets/button_background.h"

namespace asteron {

class Text;

/// The compact priced button of list rows. Its owner judges the price.
class CurrencyButtonUIInfo : public Component {
    COMPONENT(CurrencyButtonUIInfo, Component);

public:
    /// The background is one of the six colours or a sprite, whichever was set last.
    CurrencyButtonUIInfo& SetColorBg(BgColorType type);
    CurrencyButtonUIInfo& SetSpriteButtonBG(Sprite sprite);
    CurrencyButtonUIInfo& SetActiveBgObj(bool isActive);

    CurrencyButtonUIInfo& SetTextTitle(const std::string& value);
    CurrencyButtonUIInfo& SetFontSizeTitleText(int size);
    CurrencyButtonUIInfo& SetColorTitleText(Color color);
    CurrencyButtonUIInfo& SetPosTitleText(Vector2 pos);

    /// Shows an icon and an amount, in red unless the player can pay it.
    CurrencyButtonUIInfo& SetPrice(Sprite icon, const std::string& amount, bool isAffordable);
    CurrencyButtonUIInfo& SetSpriteCurrencyIcon(Sprite sprite);
    CurrencyButtonUIInfo& SetTextCurrency(const std::string& value);
    CurrencyButtonUIInfo& SetColorCurrencyText(Color color);
    CurrencyButtonUIInfo& SetActiveCurrencyBgObj(bool isActive);

    CurrencyButtonUIInfo& SetActiveBottomObj(bool isActive);
    CurrencyButtonUIInfo& SetSpriteBottomIcon(Sprite sprite);
    CurrencyButtonUIInfo& SetOnClick(Action action);

    using BgColorType = asteron::BgColorType;

    void OnItemClick();

    Ref<Image> bgImage;
    Ref<Text> titleText;
    Ref<Image> currencyIconImage;
    Ref<Text> currencyText;
    Ref<Node> currencyBgObj;
    Ref<Node> bottomIconObj;
    Ref<Image> bottomIconImage;
    Action onClick;
};

}  // namespace asteron
