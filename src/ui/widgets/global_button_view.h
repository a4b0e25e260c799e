#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "ui/widgets/button_background.h"

namespace asteron {

class CanvasGroup;
class Text;
class UIButton;

/// The large button of popups. It starts as a plain label on green; the price, the sub text and the icons are hidden.
class GlobalButtonView : public Component {
    COMPONENT(GlobalButtonView, Component);

public:
    /// The background is one of the six colours or a sprite, whichever was set last.
    GlobalButtonView& SetColorBg(BgColorType type);
    GlobalButtonView& SetSpriteBG(Sprite sprite);
    /// By its name in the RenewUI atlas.
    GlobalButtonView& SetSpriteBG(std::string_view name);
    GlobalButtonView& SetWidthBg(float width);
    GlobalButtonView& SetScaleButton(float value);

    /// Whether it reacts to taps.
    GlobalButtonView& SetEnableButton(bool isEnabled);
    /// The active look, or the dimmed one.
    GlobalButtonView& SetLit(bool isLit);
    GlobalButtonView& SetAlphaButton(float alpha);
    GlobalButtonView& SetAlphaBackgroundButton(float alpha);

    GlobalButtonView& SetTextTitle(const std::string& value);
    /// The label's font size.
    GlobalButtonView& SetTextScale(int size);
    GlobalButtonView& SetColorTitleText(Color color);
    GlobalButtonView& SetPosTitleText(Vector2 pos);
    GlobalButtonView& SetActiveTitleAdditionalIcon(bool isActive);
    GlobalButtonView& SetTextSubDesc(const std::string& value);
    GlobalButtonView& SetActiveSubDesc(bool isActive);
    GlobalButtonView& SetPosLayoutGroup(Vector2 pos);

    /// Shows an icon and an amount, in red unless the player can pay it.
    GlobalButtonView& SetPrice(Sprite icon, const std::string& amount, bool isAffordable);
    GlobalButtonView& SetActiveCurrency(bool isActive);
    GlobalButtonView& SetSpriteCurrencyIcon(Sprite sprite);
    GlobalButtonView& SetTextCurrency(const std::string& value);
    GlobalButtonView& SetColorCurrencyText(Color color);

    GlobalButtonView& SetActiveBottomIcon(bool isActive);
    GlobalButtonView& SetSpriteBottomIcon(Sprite sprite);
    GlobalButtonView& SetPosBottomIcon(Vector2 pos);
    GlobalButtonView& SetOnClick(Action action);

    using BgColorType = asteron::BgColorType;

    float ButtonAlpha() const;
    /// Whether it has the active look. A dimmed button still takes taps, and its owner asks this before acting.
    bool IsLit() const { return ButtonAlpha() >= 1; }

    void OnButtonClick();

    Ref<CanvasGroup> buttonCanvasGroup;
    Ref<Image> bgImage;
    Ref<Text> titleText;
    /// An invisible copy of the label, which holds its place in the column so that the label itself can be moved.
    Ref<Text> titleAlphaText;
    Ref<Image> titleAdditionalIcon;
    Ref<Node> currencyParentObj;
    Ref<Image> currencyIconImage;
    Ref<Text> currencyText;
    Ref<Node> bottomIconObj;
    Ref<Image> bottomIconImage;
    /// Arranged by the frame's layout pass. Arranging it as each button woke laid out the whole screen once per
    /// button, which made lists of buttons slow to open.
    Ref<Node> verticalLayoutGroup;
    Ref<Text> subDescText;
    Action onClick;

private:
    void Resize(Vector2 backgroundSize, float scale);
};

}  // namespace asteron
