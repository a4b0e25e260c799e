/*
 * Sets up one currency cell through chained setters that write to its layout parts, except for the
 * key, which is just stored for the owner to read back.
 */
#include "ui/widgets/currency_view.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(CurrencyView) {
    FIELDS(viewParentRectTr, bgRectTr, currencyIconImage, currencyText);
}

CurrencyView& CurrencyView::SetCurrencyName(const std::string& name) {
    CurrencyName = name;
    return *this;
}

CurrencyView& CurrencyView::SetWidthBg(float width) {
    // The height stays as it is. The parent gets the scaled result: at a background scale of 0.5,
    // a width of 150 makes it 75 wide.
    const Vector2 size{width, bgRectTr->Size().y};
    bgRectTr->SetSize(size);
    viewParentRectTr->SetSize(size * bgRectTr->Scale());
    return *this;
}

CurrencyView& CurrencyView::SetSpriteCurrencyIcon(Sprite sprite) {
    currencyIconImage->SetSprite(sprite);
    return *this;
}

CurrencyView& CurrencyView::SetTextCurrency(const std::string& value) {
    currencyText->SetText(value);
    return *this;
}

// Switches the image component, not the node, whose size and scale `SetWidthBg` still reads.
CurrencyView& CurrencyView::SetActiveBackgroundImage(bool isActive) {
    bgRectTr->GetComponent<Image>()->SetEnabled(isActive);
    return *this;
}

CurrencyView& CurrencyView::SetScaleIcon(float scale) {
    currencyIconImage->node->SetScale(scale);
    return *this;
}

CurrencyView& CurrencyView::SetNativeSizeIcon() {
    currencyIconImage->SetNativeSize();
    return *this;
}

}  // namespace asteron
