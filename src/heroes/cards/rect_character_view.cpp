/*
 * Applies what its owner decides to the widgets of a hero's card. Setters return the card, so
 * calls can be chained; SetHero is such a chain for the basic facts. The owner's two callbacks are
 * stored here and run by OnButtonClick and OnRefresh. Nothing is reset between heroes: whatever no
 * setter is called for stays as it was last set.
 */
#include "heroes/cards/rect_character_view.h"

#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/unmasked.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

// White keeps the icon's colours; an alpha of 128 out of 255 makes it about half transparent.
constexpr Color kLockedTint = Color::Bytes(255, 255, 255, 128);

}  // namespace

DESCRIBE(RectCharacterView) {
    FIELDS(characterIconImage, nameText, levelText, stateText, chipUpgradeOnObj, chipParentObj, chipText, starImage,
           lockImageObj, powerObj, shadowObj, powerText);
    // A layout may leave these out, so their setters go through UIUtil or test the reference,
    // while the fields above are used directly.
    OPTIONAL_FIELDS(arrowObj, charEffectText, sprite_Attribute, sprite_Arrow, tooltipObj, label_TooltipDesc);
    HANDLERS(OnButtonClick);
}

RectCharacterView& RectCharacterView::SetHero(const Row<CharacterData>& hero, int level) {
    // Leaves the state text, chips, power, lock and callbacks alone, so a reused card keeps the
    // previous hero's until they are set.
    node->SetName(FamilyOf(hero->anim_controller_name));
    return SetImageCharacterIcon(CommonUtil::GetSpriteRectCharacterOnIcon(hero))
        .SetTextName(ToText(hero->name_text_id))
        .SetTextLevel(Format("Lv.{0}", level))
        .SetImageStar(CommonUtil::GetSpriteStarIcon(hero));
}

RectCharacterView& RectCharacterView::SetImageCharacterIcon(Sprite sprite) {
    characterIconImage->SetSprite(sprite);
    return *this;
}

RectCharacterView& RectCharacterView::SetImageStar(Sprite sprite) {
    starImage->SetSprite(sprite);
    return *this;
}

RectCharacterView& RectCharacterView::SetImageAttribute(Sprite sprite) {
    UIUtil::SetSprite(sprite_Attribute, sprite);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextName(const std::string& text) {
    nameText->SetText(text);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextLevel(const std::string& text) {
    levelText->SetText(text);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextState(const std::string& text) {
    stateText->SetText(text);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextChip(const std::string& text) {
    chipText->SetText(text);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextPower(const std::string& text) {
    powerText->SetText(text);
    return *this;
}

RectCharacterView& RectCharacterView::SetTextTooltipDesc(const std::string& text) {
    UIUtil::SetText(label_TooltipDesc, text);
    return *this;
}

RectCharacterView& RectCharacterView::SetCharEffectText(const std::string& text, bool isActive) {
    // The text is replaced even when it is being hidden.
    UIUtil::SetText(charEffectText, text);
    UIUtil::SetActive(charEffectText, isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveChipParent(bool isActive) {
    chipParentObj->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveChipUpgradeOn(bool isActive) {
    chipUpgradeOnObj->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveTextState(bool isActive) {
    stateText->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveStartIcon(bool isActive) {
    // Acts on starImage, the picture that SetImageStar fills.
    starImage->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActivePower(bool isActive) {
    powerObj->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveShadow(bool isActive) {
    shadowObj->SetActive(isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveToolTip(bool isActive) {
    UIUtil::SetActive(tooltipObj, isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveArrow(bool isActive) {
    UIUtil::SetActive(arrowObj, isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveAttribute(bool isActive) {
    UIUtil::SetActive(sprite_Attribute, isActive);
    return *this;
}

RectCharacterView& RectCharacterView::SetActiveLock(bool isLocked) {
    // Lock mark and tint change together; unlocking has to put white back, because
    // SetImageCharacterIcon sets no colour.
    lockImageObj->SetActive(isLocked);
    characterIconImage->SetColor(isLocked ? kLockedTint : ContentsColor::WHITE);
    return *this;
}

RectCharacterView& RectCharacterView::SetMaskAbleArrow(bool isMaskable) {
    if (sprite_Arrow) {
        // Unmasked is the opposite of maskable, hence the negation. The component is added on the
        // first call, even for true, and reused afterwards.
        const Ref<Unmasked> escape = sprite_Arrow->GetComponent<Unmasked>();
        (escape ? escape : sprite_Arrow->node->AddComponent<Unmasked>())->SetEnabled(!isMaskable);
    }
    return *this;
}

RectCharacterView& RectCharacterView::SetOnClick(Action action) {
    onClick = std::move(action);
    return *this;
}

RectCharacterView& RectCharacterView::SetOnRefresh(Action action) {
    onRefresh = std::move(action);
    return *this;
}

void RectCharacterView::OnButtonClick() {
    // Runs a copy, because the action may call SetOnClick and so replace the stored one while it
    // is still running. An empty action makes the click do nothing.
    if (const Action action = onClick) {
        action();
    }
}

void RectCharacterView::OnRefresh() {
    // Copied for the same reason as in OnButtonClick: the action may set a new onRefresh.
    if (const Action action = onRefresh) {
        action();
    }
}

}  // namespace asteron
