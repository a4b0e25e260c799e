#pragma once

#include <string>

#include "base/color.h"
#include "core/schema/records/items.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
class Text;

/// One reward on a screen: an icon and an amount, or a hero and a count of chips. It may start as a closed box.
class PopupRewardInfo : public Component {
    COMPONENT(PopupRewardInfo, Component);

public:
    PopupRewardInfo& SetRewardInfo(const S::DropStruct& drop);
    /// Merges a repeat of the reward and shows the total.
    PopupRewardInfo& SetAdditionalAmount(const BigInteger& amount);
    /// Shows the total times an advert's factor, for the kinds that adverts multiply.
    PopupRewardInfo& SetMultiply(float multiplyValue);

    PopupRewardInfo& SetTitleText(const std::string& value);
    PopupRewardInfo& SetTextDesc(const std::string& value);
    PopupRewardInfo& SetActiveDesc(bool isActive);
    PopupRewardInfo& SetActiveRewardIconRoot(bool isActive);
    PopupRewardInfo& SetActiveNormalRewardParent(bool isActive);
    PopupRewardInfo& SetActiveChipRewardParent(bool isActive);

    /// The icon takes the sprite's own size; the art is drawn so that each kind's scale then brings it to one size.
    PopupRewardInfo& SetRewardIconImage(Sprite sprite);
    /// The icon keeps its size.
    PopupRewardInfo& SetRewardIconImageByOriginSize(Sprite sprite);
    PopupRewardInfo& SetSizeScaleRewardIcon(float scale);
    PopupRewardInfo& SetRewardCountText(const std::string& value);

    PopupRewardInfo& SetActiveChipIcon(bool isActive);
    PopupRewardInfo& SetActiveChipCount(bool isActive);
    PopupRewardInfo& SetChipCharacterIconImage(Sprite sprite);
    PopupRewardInfo& SetCharacterNameText(const std::string& value);
    PopupRewardInfo& SetChipCountText(const std::string& value);

    PopupRewardInfo& SetActiveRandomBox(bool isActive);
    PopupRewardInfo& SetImageRandomBox(Sprite sprite);
    PopupRewardInfo& SetColorTweenParticle(Color color);
    /// Opens the box when its turn comes: the rows at places 0, 1, 2 open one after another.
    PopupRewardInfo& SetTweenParticle(float priority);

    Ref<Node> rewardIconRootObj;
    Ref<Text> titleText;
    Ref<Node> normalRewardParentObj;
    Ref<Image> rewardIconImage;
    Ref<Text> rewardCountText;
    /// The burst of an opening box.
    Ref<Node> tweenParticle;
    Ref<Image> randomBoxImage;
    Ref<Node> chipParentObj;
    Ref<Node> chipIconObj;
    Ref<Image> chipCharacterIconImage;
    Ref<Text> characterNameText;
    Ref<Text> chipCountText;
    Ref<Text> descText;

    S::DropStruct reward;
    /// The amount of `reward` and of all that were merged into it.
    BigInteger totalAmountForAdditional;

private:
    void ShowAmount(const BigInteger& amount);
    Routine CoTweenParticle(float priority);
};

}  // namespace asteron
