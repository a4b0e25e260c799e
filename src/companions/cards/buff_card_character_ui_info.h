#pragma once

#include <memory>
#include <string>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class BuffCardInfo;
class CanvasGroup;
class Image;
class Text;
struct CharacterData;

/// The row under which the card screens show a hero: that of the owned hero, else the family's lowest.
Row<CharacterData> ShownHeroOf(const std::string& heroKey);

/// The head of the card tab: the selected hero, its chips, and the actions on all of its cards.
class BuffCardCharacterUIInfo : public Component {
    COMPONENT(BuffCardCharacterUIInfo, Component);

public:
    /// Takes any card of the hero.
    void Init(const std::shared_ptr<BuffCardInfo>& card);
    void Refresh();
    const std::string& HeroKey() const;

    void OnEnchantAllByCharacterClick();
    void OnCombineAllByCharacterClick();

private:
    bool CanEnchantAll() const;
    bool CanCombineAll() const;

    std::shared_ptr<BuffCardInfo> charBuffCardInfo;

    Ref<Node> teamMarkObj;
    Ref<Node> collectionNotiObj;
    Ref<Image> charCircleImage;
    Ref<Image> charAttributeImage;
    Ref<Text> charNameText;
    Ref<Text> charChipViewText;
    Ref<Text> playerChipCountText;
    Ref<Text> charPowerText;
    Ref<Text> enchantAllText;
    Ref<Text> combineAllText;
    Ref<CanvasGroup> enchantAllCanvasGroup;
    Ref<CanvasGroup> combineAllCanvasGroup;
};

}  // namespace asteron
