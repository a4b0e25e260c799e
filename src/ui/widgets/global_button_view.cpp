/*
 * Drives a popup button through chained setters that write straight to its layout parts, so a
 * later call on the same part wins. Size changes go through `Resize`, which keeps the outer node
 * and the scaled background in step. The canvas group's alpha doubles as state: `SetLit` writes it
 * and `IsLit` reads it back, while `SetEnableButton` controls taps separately. A tap reaches
 * `OnButtonClick`, which runs the stored action whether the button is lit or dimmed.
 */
#include "ui/widgets/global_button_view.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace asteron {
namespace {

// Has to stay below 1, or `IsLit` would report a dimmed button as lit.
constexpr float kDimmedAlpha = 0.3f;

}  // namespace

DESCRIBE(GlobalButtonView) {
    FIELDS(buttonCanvasGroup, bgImage, titleText, titleAlphaText, titleAdditionalIcon, currencyParentObj,
           currencyIconImage, currencyText, bottomIconObj, bottomIconImage, verticalLayoutGroup, subDescText);
    HANDLERS(OnButtonClick);
}

GlobalButtonView& GlobalButtonView::SetColorBg(BgColorType type) {
    PaintButton(*bgImage, ColorOf(type));
    return *this;
}

GlobalButtonView& GlobalButtonView::SetSpriteBG(Sprite sprite) {
    PaintButton(*bgImage, sprite);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetSpriteBG(std::string_view name) {
    SetSpriteBG(AtlasContainer::GetSprite(E::AtlasType::RenewUI, name));
    return *this;
}

GlobalButtonView& GlobalButtonView::SetWidthBg(float width) {
    Resize({width, bgImage->node->Size().y}, bgImage->node->Scale().x);
    return *this;
}

// Absolute, not cumulative: the background's size is kept unscaled, so setting 1.5 twice still
// gives 1.5 and not 2.25.
GlobalButtonView& GlobalButtonView::SetScaleButton(float value) {
    Resize(bgImage->node->Size(), value);
    return *this;
}

// Leaves the look alone; `SetLit` changes that.
GlobalButtonView& GlobalButtonView::SetEnableButton(bool isEnabled) {
    UIUtil::SetButtonInteractable(GetComponent<UIButton>(), isEnabled);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetLit(bool isLit) {
    SetAlphaButton(isLit ? 1 : kDimmedAlpha);
    return *this;
}

// `IsLit` reads this same value, so an alpha of 0.9 already counts as dimmed.
GlobalButtonView& GlobalButtonView::SetAlphaButton(float alpha) {
    buttonCanvasGroup->alpha = alpha;
    return *this;
}

// A later `SetColorBg` replaces this with the alpha of its colour, whereas `SetSpriteBG` carries
// it over.
GlobalButtonView& GlobalButtonView::SetAlphaBackgroundButton(float alpha) {
    bgImage->SetAlpha(alpha);
    return *this;
}

// Both copies need the same text and font size, or the place held in the column would no longer
// fit the visible label.
GlobalButtonView& GlobalButtonView::SetTextTitle(const std::string& value) {
    titleAlphaText->SetText(value);
    titleText->SetText(value);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetTextScale(int size) {
    titleAlphaText->SetFontSize(size);
    titleText->SetFontSize(size);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetColorTitleText(Color color) {
    titleText->SetColor(color);
    return *this;
}

// Moves the visible label alone; the copy stays put, so the rest of the column does not shift.
GlobalButtonView& GlobalButtonView::SetPosTitleText(Vector2 pos) {
    titleText->node->SetAnchoredPosition(pos);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetActiveTitleAdditionalIcon(bool isActive) {
    titleAdditionalIcon->SetActive(isActive);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetTextSubDesc(const std::string& value) {
    subDescText->SetText(value);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetActiveSubDesc(bool isActive) {
    subDescText->SetActive(isActive);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetPosLayoutGroup(Vector2 pos) {
    verticalLayoutGroup->SetAnchoredPosition(pos);
    return *this;
}

// Also reveals the currency part and overwrites any colour from `SetColorCurrencyText`, so a
// custom colour has to come after it.
GlobalButtonView& GlobalButtonView::SetPrice(Sprite icon, const std::string& amount, bool isAffordable) {
    SetActiveCurrency(true).SetSpriteCurrencyIcon(icon).SetTextCurrency(amount);
    currencyText->SetColor(isAffordable ? kWhite : kRed);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetActiveCurrency(bool isActive) {
    currencyParentObj->SetActive(isActive);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetSpriteCurrencyIcon(Sprite sprite) {
    currencyIconImage->SetSprite(sprite);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetTextCurrency(const std::string& value) {
    currencyText->SetText(value);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetColorCurrencyText(Color color) {
    currencyText->SetColor(color);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetActiveBottomIcon(bool isActive) {
    bottomIconObj->SetActive(isActive);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetSpriteBottomIcon(Sprite sprite) {
    bottomIconImage->SetSprite(sprite);
    // Must follow the sprite change, so that the size is taken from the new sprite.
    bottomIconImage->SetNativeSize();
    return *this;
}

GlobalButtonView& GlobalButtonView::SetPosBottomIcon(Vector2 pos) {
    bottomIconObj->SetAnchoredPosition(pos);
    return *this;
}

GlobalButtonView& GlobalButtonView::SetOnClick(Action action) {
    onClick = std::move(action);
    return *this;
}

float GlobalButtonView::ButtonAlpha() const {
    return buttonCanvasGroup->alpha;
}

void GlobalButtonView::OnButtonClick() {
    // Runs a copy, so the callable outlives its own call even if it replaces `onClick` or destroys
    // the button.
    if (const Action action = onClick) {
        action();
    }
}

// The outer node keeps scale 1, which the press animation returns to, and takes the room of the scaled background.
void GlobalButtonView::Resize(Vector2 backgroundSize, float scale) {
    // A 300 by 80 background at scale 1.5 gives an outer node of 450 by 120.
    node->SetSize(backgroundSize * scale);
    bgImage->node->SetSize(backgroundSize);
    bgImage->node->SetScale(scale);
}

}  // namespace asteron
