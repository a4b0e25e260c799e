#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/ordered_map.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Image;
class ScrollView;
struct StageData;
class StoryUIInfo;
class Text;

/// The list of episodes, with the selected one's rewards and its start button. Open it by its `PopupType`.
class StorySelectPopup : public BasePopup {
    COMPONENT(StorySelectPopup, BasePopup);

public:
    /// The cells after this index are always locked.
    static constexpr int DEVELOPED_INDEX = 34;
    /// The share of its gold that a cleared episode pays again.
    static constexpr float RETRY_VALUE = 0.01f;

    using BasePopup::Init;
    void Init(int id) override;

    /// By the episode's number.
    void SelectStory(int storyId);
    void OnStartClick();

private:
    Ref<StoryUIInfo> AddCell();
    void SetSelectStory(int bestStoryID);
    void ScrollToEpisode(int number, int rowCount);

    void SetStartButtonLock(const std::string& storyId);
    void SetActiveStartButtonGroup(bool isActive);
    void SetCharacterReward(const std::string& unLockCharDataId);
    void SetChipReward(const std::string& chipID, const std::vector<int>& chipArray);
    void SetDiaReward(const std::vector<int>& diaArray);
    void SetGoldReward(const BigInteger& gold, bool isRetry);

    Ref<ScrollView> storyScrollRect;
    Ref<Node> storyParentRectTr;
    /// The first cell and its decorations, of which the others are copies.
    Ref<StoryUIInfo> defaulStoryUIInfo;
    Ref<Node> defaultLeftBarObj;
    Ref<Node> defaultStoryUIInfoBgObj;

    Ref<Text> episodeNumberText;
    Ref<Text> episodeNameText;
    Ref<Text> episodeDescText;
    Ref<Text> rewardText;
    Ref<Node> rewardGoldParentObj;
    Ref<Text> rewardGoldText;
    Ref<Node> rewardGemParentObj;
    Ref<Text> rewardGemText;
    Ref<Node> rewardChipParentObj;
    Ref<Text> rewardChipText;
    Ref<Node> rewardCharacterParentObj;
    Ref<Text> rewardCharacterNameText;
    Ref<Image> rewardCharacterCircleImage;
    Ref<Node> retryObj;

    Ref<Node> btnLockIconObj;
    Ref<Image> startBtnLockCharIconImage;
    Ref<Text> charRecommendPowerText;
    Ref<Text> recommendPowerValueText;
    Ref<Text> unLockStageText;

    OrderedMap<int, Ref<StoryUIInfo>> storyUIInfoDic;
    int selectStoryId = -1;
    /// The player has reached the stage that the selected episode needs.
    bool isPlayable = false;
};

}  // namespace asteron
