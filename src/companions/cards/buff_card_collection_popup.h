/*
 * Declares the popup that pages through a hero's grade groups: curGroupIndex selects an entry of
 * gradeGroupList, and the reward, title and card slots in view all derive from it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/base_popup.h"

namespace asteron {

class BuffCardCollectionInfo;
class BuffCardCollectionUIInfo;
class BuffCardInfo;
class Image;
class Text;

/// A hero's card collections, one grade group at a time, with the reward of each.
class BuffCardCollectionPopup : public BasePopup {
    COMPONENT(BuffCardCollectionPopup, BasePopup);

public:
    using BasePopup::Init;
    /// Takes the hero's key.
    void Init(const std::string& key) override;
    void Refresh();

    void OnPreviousClick() { TurnPage(-1); }
    void OnNextClick() { TurnPage(1); }
    void OnCardCollectionRewardClick();

private:
    const std::string& CurGroupGrade() const { return gradeGroupList.at(curGroupIndex); }
    std::shared_ptr<BuffCardCollectionInfo> CurCollectionInfo() const;
    // Steps by -1 or 1; a step past either end leaves the page as it is.
    void TurnPage(int step);
    void SetTextTotalStatGroup();
    void ShowReward(const BuffCardCollectionInfo& collection);
    void ShowCards();
    Routine CoCardCollectionReward();

    // Stays within gradeGroupList once Init has filled it, as TurnPage refuses other values.
    int curGroupIndex = 0;
    std::string commonCharAnimName;
    std::vector<std::string> gradeGroupList;
    // All of the hero's cards, of which ShowCards picks those of the current group.
    std::vector<std::shared_ptr<BuffCardInfo>> charBuffCardInfoList;

    // Slots of the layout, reused by each page.
    std::vector<Ref<BuffCardCollectionUIInfo>> buffCardUIInfoList;
    Ref<Node> rewardBtnObj;
    Ref<Node> rewardNotiObj;
    Ref<Node> rewardParentObj;
    Ref<Node> previousBtnObj;
    Ref<Node> nextBtnObj;
    Ref<Image> activeRewardImage;
    Ref<Image> deActiveRewardImage;
    Ref<Text> activeRewardActiveText;
    Ref<Text> deActiveRewardValueText;
    Ref<Text> titleText;
    Ref<Text> curGradeGroupText;
    Ref<Text> charPowerText;
    Ref<Text> appliedStatBuffText;
};

}  // namespace asteron
