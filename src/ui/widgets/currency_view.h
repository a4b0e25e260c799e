#pragma once

#include <string>

#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
class Text;

/// One cell of a wallet bar: an icon and an amount.
class CurrencyView : public Component {
    COMPONENT(CurrencyView, Component);

public:
    CurrencyView& SetCurrencyName(const std::string& name);
    /// In the background's own units, which its layout scales up. The cell takes the room of the result.
    CurrencyView& SetWidthBg(float width);
    CurrencyView& SetSpriteCurrencyIcon(Sprite sprite);
    CurrencyView& SetTextCurrency(const std::string& value);
    CurrencyView& SetActiveBackgroundImage(bool isActive);
    CurrencyView& SetScaleIcon(float scale);
    CurrencyView& SetNativeSizeIcon();

    /// The key of the shown currency.
    std::string CurrencyName;
    Ref<Node> viewParentRectTr;
    Ref<Node> bgRectTr;
    Ref<Image> currencyIconImage;
    Ref<Text> currencyText;
};

}  // namespace asteron
