#pragma once

#include <string>

#include "core/store/row.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

struct CharacterData;
class Image;
class Text;

/// A hero's card in a list; its layout is "Widgets/Heroes/Card", 220 × 300. It decides nothing, and lists reuse it, so
/// its owner sets all that it uses, both callbacks included. Marks and panels start hidden.
class RectCharacterView : public Component {
    COMPONENT(RectCharacterView, Component);

public:
    /// The icon, the name, the star and "Lv.n" in one call. The node takes the name of the hero's family.
    RectCharacterView& SetHero(const Row<CharacterData>& hero, int level);

    RectCharacterView& SetImageCharacterIcon(Sprite sprite);
    RectCharacterView& SetImageStar(Sprite sprite);
    RectCharacterView& SetImageAttribute(Sprite sprite);
    RectCharacterView& SetTextName(const std::string& text);
    RectCharacterView& SetTextLevel(const std::string& text);
    RectCharacterView& SetTextState(const std::string& text);
    RectCharacterView& SetTextChip(const std::string& text);
    RectCharacterView& SetTextPower(const std::string& text);
    RectCharacterView& SetTextTooltipDesc(const std::string& text);
    RectCharacterView& SetCharEffectText(const std::string& text, bool isActive);
    RectCharacterView& SetActiveChipParent(bool isActive);
    RectCharacterView& SetActiveChipUpgradeOn(bool isActive);
    RectCharacterView& SetActiveTextState(bool isActive);
    RectCharacterView& SetActiveStartIcon(bool isActive);
    RectCharacterView& SetActivePower(bool isActive);
    RectCharacterView& SetActiveShadow(bool isActive);
    RectCharacterView& SetActiveToolTip(bool isActive);
    RectCharacterView& SetActiveArrow(bool isActive);
    RectCharacterView& SetActiveAttribute(bool isActive);
    RectCharacterView& SetActiveLock(bool isLocked);
    RectCharacterView& SetMaskAbleArrow(bool isMaskable);
    RectCharacterView& SetOnClick(Action action);
    RectCharacterView& SetOnRefresh(Action action);

    void OnButtonClick();

    /// For the owner to call on every living card after a change.
    void OnRefresh();

    Ref<Image> characterIconImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> stateText;
    Ref<Node> chipUpgradeOnObj;
    Ref<Node> chipParentObj;
    Ref<Text> chipText;
    Ref<Image> starImage;
    Ref<Node> lockImageObj;
    Ref<Node> powerObj;
    Ref<Node> shadowObj;
    Ref<Node> arrowObj;
    Ref<Text> powerText;
    Ref<Text> charEffectText;
    Ref<Image> sprite_Attribute;
    Ref<Image> sprite_Arrow;
    Ref<Node> tooltipObj;
    Ref<Text> label_TooltipDesc;
    Action onClick;
    Action onRefresh;
};

}  // namespace asteron
