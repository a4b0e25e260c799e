/*
 * Fills in a priced button through chained setters, which write straight to the layout's parts, so
 * the last call on a part wins. `SetPrice` bundles the currency setters with a colour chosen by
 * the caller's verdict. A tap arrives at `OnItemClick`, which runs the action kept by
 * `SetOnClick`.
 */
#include "ui/widgets/currency_button_ui_info.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

// Stands in for the shared 0xff0000 when this button is asked for Red; the other colours come from
// `ColorOf`.
constexpr Color kCompactRed = Color::Hex(0xe41c00);

}  // namespace

// The setters use these parts without testing them, so a layout has to supply them all.
DESCRIBE(CurrencyButtonUIInfo) {
    FIELDS(bgImage, titleText, currencyIconImage, currencyText, currencyBgObj, bottomIconObj, bottomIconImage);
    HANDLERS(OnItemClick);
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetColorBg(BgColorType type) {
    PaintButton(*bgImage, type == BgColorType::Red ? kCompactRed : ColorOf(type));
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetSpriteButtonBG(Sprite sprite) {
    PaintButton(*bgImage, sprite);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetActiveBgObj(bool isActive) {
    bgImage->SetActive(isActive);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetTextTitle(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetFontSizeTitleText(int size) {
    titleText->SetFontSize(size);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetColorTitleText(Color color) {
    titleText->SetColor(color);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetPosTitleText(Vector2 pos) {
    titleText->node->SetAnchoredPosition(pos);
    return *this;
}

// Also reveals the currency part and overwrites any colour from `SetColorCurrencyText`; a custom
// colour has to be set afterwards.
CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetPrice(Sprite icon, const std::string& amount, bool isAffordable) {
    SetActiveCurrencyBgObj(true).SetSpriteCurrencyIcon(icon).SetTextCurrency(amount);
    currencyText->SetColor(isAffordable ? kWhite : kRed);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetSpriteCurrencyIcon(Sprite sprite) {
    currencyIconImage->SetSprite(sprite);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetTextCurrency(const std::string& value) {
    currencyText->SetText(value);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetColorCurrencyText(Color color) {
    currencyText->SetColor(color);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetActiveCurrencyBgObj(bool isActive) {
    currencyBgObj->SetActive(isActive);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetActiveBottomObj(bool isActive) {
    bottomIconObj->SetActive(isActive);
    return *this;
}

// Changes the picture but not its visibility, which is up to `SetActiveBottomObj`.
CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetSpriteBottomIcon(Sprite sprite) {
    bottomIconImage->SetSprite(sprite);
    return *this;
}

CurrencyButtonUIInfo& CurrencyButtonUIInfo::SetOnClick(Action action) {
    onClick = std::move(action);
    return *this;
}

void CurrencyButtonUIInfo::OnItemClick() {
    // The local copy keeps the callable alive while it runs, even if it sets a new `onClick` or
    // destroys this button. With no action set, the tap does nothing.
    if (const Action action = onClick) {
        action();
    }
}

}  // namespace asteron
