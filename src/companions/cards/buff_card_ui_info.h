#pragma once

#include "companions/cards/card_faces.h"

namespace asteron {

/// The card tab's large card, with what its next step would give and the buttons that take it.
class BuffCardUIInfo : public BuffCardCollectionUIInfo {
    COMPONENT(BuffCardUIInfo, BuffCardCollectionUIInfo);

public:
    void OnLevelUpButtonClick();
    void OnTenLevelUpButtonClick();
    void OnEnchantButtonClick();
    void OnCombineButtonClick();

    /// It switches itself off again.
    Ref<Node> levelUpObj;

private:
    void ShowOwnedCard() override;
    void ShowButtons(const BuffCardInfo& card);
    void SetTextNextStatValueGroup(const BuffCardInfo& card);
    void ShowCombine(const BuffCardInfo& card);
    void Send(bool isAllowed, const std::string& refusal, Routine request);

    std::vector<Ref<Text>> nextStatValueTextList;
    Ref<Node> levelUpButtonObj;
    Ref<Node> tenLevelUpButtonObj;
    Ref<Node> enchantButtonObj;
    Ref<Node> combineButtonObj;
    Ref<Image> levelUpButtonImage;
    Ref<Image> combineButtonImage;
    Ref<Text> cardLevelText;
    Ref<Text> levelUpNeedChipText;
    Ref<Text> tenLevelUpNeedChipText;
    Ref<Text> enchantInfoText;
    Ref<Text> combineInfoText;
    Ref<Text> combineDescText;
};

}  // namespace asteron
