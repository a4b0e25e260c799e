#pragma once

#include <memory>
#include <string>
#include <vector>

#include "companions/cards/buff_card_info.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
class Text;

/// A face of a buff card: its picture, grade, name and stat lines. A layout may leave out the name and the bonus line.
class BaseBuffCardUIInfo : public Component {
    COMPONENT(BaseBuffCardUIInfo, Component);

public:
    virtual void SetBuffCardInfo(const std::shared_ptr<BuffCardInfo>& card) { charBuffCardInfo = card; }
    virtual void SetImageCard(Sprite sprite);
    virtual void SetImageGrade(Sprite sprite);
    virtual void SetPosXGrade(float x);
    virtual void SetTextCardName(const std::string& value);
    virtual void SetTextEnchantStatBonus(const std::string& value);
    /// One line for each stat, at the card's level and with its enchant bonus; spare lines are hidden.
    virtual void SetTextStatGroup(const std::vector<S::StatStruct>& stats);

    std::shared_ptr<BuffCardInfo> charBuffCardInfo;

protected:
    /// The percentage that a stat's line shows.
    virtual float ShownStatPer(const S::StatStruct& stat) const;
    /// Draws all but the name, with that picture.
    void ShowFace(const std::string& pictureName);

private:
    Ref<Image> cardImage;
    Ref<Image> gradeImage;
    std::vector<Ref<Text>> cardStatNameTextList;
    std::vector<Ref<Text>> cardStatValueTextList;
    Ref<Text> cardNameText;
    Ref<Text> enchantStatBonusText;
};

/// The back of a card that the player does not own, with what it would give at level 1.
class BuffCardLockUIInfo : public BaseBuffCardUIInfo {
    COMPONENT(BuffCardLockUIInfo, BaseBuffCardUIInfo);

public:
    void Init(const std::shared_ptr<BuffCardInfo>& card);
    void Refresh();
    float GetPosXGrade() const;

private:
    float ShownStatPer(const S::StatStruct& stat) const override { return BuffCardInfo::GetStatPer(stat, 1); }
};

/// A card as the player has it: its face and enchant level when it is owned, else the lock face.
class BuffCardCollectionUIInfo : public BaseBuffCardUIInfo {
    COMPONENT(BuffCardCollectionUIInfo, BaseBuffCardUIInfo);

public:
    void Init(const std::shared_ptr<BuffCardInfo>& card);
    void Refresh();

protected:
    virtual void ShowOwnedCard();

private:
    Ref<BuffCardLockUIInfo> buffCardLockUIInfo;
    Ref<Node> activeStateObj;
    /// Its parent is the badge's frame.
    Ref<Image> enchantLevelImage;
};

}  // namespace asteron
