#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/store/rows.h"
#include "engine/component.h"

namespace asteron {

struct CharacterData;
class Image;
struct StageData;
class StorySelectPopup;
class Text;

/// How the episode list words a row's rewards.
namespace StoryRewards {

/// "10" for one amount, and "10~30" from the smallest to the largest of several.
std::string RangeText(const std::vector<int>& amounts);
/// The gold that a cleared episode pays again.
BigInteger RetryGold(const BigInteger& gold);
/// None when no hero has that chip.
Row<CharacterData> HeroOfChip(const std::string& chipId);
/// Empty for none.
std::string NameOf(const Row<CharacterData>& hero);

}  // namespace StoryRewards

/// One episode in the list.
class StoryUIInfo : public Component {
    COMPONENT(StoryUIInfo, Component);

public:
    /// `isForced` locks it whatever the player has cleared.
    void Init(int number, bool isForced);
    bool IsLocked() const { return lockObj->IsActiveSelf(); }
    void SelectStory();
    void UnSelectStory();
    void OnStoryClick();

    /// The episode's number.
    int storyId = 0;
    Ref<StorySelectPopup> storySelectPopup;

private:
    void SetLockState(bool isUnLock);
    void SetSelected(bool isSelected);
    void ShowRewards(const StageData& stage);
    void SetCharacterReward(const std::string& charDataId);
    void SetChipReward(const std::string& chipID, const std::vector<int>& chipArray);
    void ShowHero(const Row<CharacterData>& hero, bool isChip);
    void SetDiaReward(const std::vector<int>& diaArray);
    void SetGoldReward(const BigInteger& gold);
    void SetActiveOpenCondition(bool isActive);

    Ref<Node> selectObj;
    Ref<Node> lockObj;
    Ref<Image> sceneImage;
    Ref<Text> storyNumberText;
    Ref<Text> storyNameText;
    Ref<Text> openConditionText;

    Ref<Node> chipRewardParentObj;
    Ref<Node> chipIconObj;
    Ref<Image> chipChaImage;
    Ref<Text> chipChaNameText;
    Ref<Text> chipCountText;
    Ref<Text> chipTitleText;

    Ref<Node> wealthRewardParentObj;
    Ref<Node> wealthGemParentObj;
    Ref<Text> wealthGemCountText;
    Ref<Node> wealthGoldParentObj;
    Ref<Text> wealthGoldCountText;

    Ref<Node> retryDescObj;
    Ref<Text> retryGoldRewardText;
};

}  // namespace asteron
