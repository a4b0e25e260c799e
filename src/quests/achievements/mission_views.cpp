/*
 * Draws one mission row from the AchievementManager's current progress and passes a tap on its
 * button to the owning page. Refresh works out the completion first, and the texts, gauge, button
 * and position in the list all follow from it. The subclasses differ in their description text.
 */
#include "quests/achievements/mission_views.h"

#include <algorithm>

#include "base/format.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/layout/describe.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_pages.h"
#include "ui/ui_util.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr int kStageIdBase = 100000;
constexpr int kButtonFontSize = 26;
constexpr float kInProgressAlpha = 0.5f;
constexpr float kCompleteAlpha = 0.3f;

/// In whole percent steps. A goal of nothing is met from the start.
float GaugeValue(const BigInteger& value, int goalAmount) {
    // Also keeps the division below from dividing by zero.
    if (goalAmount <= 0) {
        return 1;
    }
    // Multiplying before the whole-number division keeps the fraction: 37 of 150 gives 3700 / 150
    // = 24, so 0.24. Progress beyond the goal is capped at 1.
    return std::clamp(static_cast<float>((value * 100 / goalAmount).ToInt()) * 0.01f, 0.f, 1.f);
}

}  // namespace

DESCRIBE(MissionView) {
    FIELDS(nameText, rewardText, remainValueText, gaugeSlider, rewardButton);
    OPTIONAL_FIELDS(shadowBgObj);
}

DESCRIBE(AchievementView) {}
DESCRIBE(DailyMissionView) {}
DESCRIBE(RepeatMissionView) {}

void MissionView::Init(const Row<AchievementData>& data, const Ref<MissionPage>& owner) {
    achievementData = data;
    page = owner;
    Refresh();
    SetActive(true);
}

void MissionView::Refresh() {
    const AchievementManager& manager = AchievementManager::Instance();
    const BigInteger value = manager.GetProgress(achievementData);
    const int goalAmount = achievementData->goal_amount;
    // Must be set before SetRewardButton, which reads it.
    isComplete = manager.IsCompleted(achievementData);

    nameText->SetText(Description());
    // Shows the first reward only, so each row needs at least one.
    rewardText->SetText(Format(ToText("name_reward_dia"), achievementData->rewards.at(0).reward_amount));
    remainValueText->SetText(Format("{0}/{1}", isComplete ? goalAmount : value, goalAmount));
    gaugeSlider->SetValue(isComplete ? 1 : GaugeValue(value, goalAmount));
    SetRewardButton(value >= goalAmount);
    UIUtil::SetActive(shadowBgObj, isComplete);

    if (isComplete) {
        node->SetAsLastSibling();
    } else if (manager.IsEnabledClearMission(achievementData)) {
        // Claimable rows go to the front and completed ones to the back, while the others are not
        // moved. When several are claimable, the one refreshed last ends up first.
        node->SetSiblingIndex(0);
    }
}

// `isActive` means that the goal is reached. At 4 of 10 the button shows progress and is disabled,
// at 10 of 10 it offers the reward, and after the claim it is faded and disabled.
void MissionView::SetRewardButton(bool isActive) {
    const bool isClaimable = isActive && !isComplete;
    rewardButton->SetSpriteBG(isClaimable ? "btn_green_buff" : "btn_gray_mission_all")
        .SetTextScale(kButtonFontSize)
        .SetActiveBottomIcon(false)
        .SetEnableButton(isClaimable)
        .SetOnClick(WhileAlive(&MissionView::OnRewardClick));
    if (!isActive) {
        rewardButton->SetTextTitle(ToText("notice_proceding"))
            .SetAlphaBackgroundButton(kInProgressAlpha)
            .SetColorTitleText(kYellow);
    } else if (isClaimable) {
        // Both alphas go back to 1 because an earlier refresh may have faded this same button.
        rewardButton->SetTextTitle(ToText("btn_text_get_reward"))
            .SetAlphaButton(1)
            .SetAlphaBackgroundButton(1)
            .SetColorTitleText(kWhite);
    } else {
        rewardButton->SetTextTitle(ToText("name_complete")).SetAlphaButton(kCompleteAlpha);
    }
}

void MissionView::OnRewardClick() {
    // Asks again at the tap, since the state may have changed after the button was drawn.
    if (AchievementManager::Instance().IsEnabledClearMission(achievementData)) {
        StartRoutine(page->CoRewardClick(achievementData));
    }
}

std::string MissionView::Description() const {
    return ToText(achievementData->desc_text);
}

// A stage goal is shown as its number above the base: the value "100012" gives 12. Other goals
// show their amount.
std::string AchievementView::Description() const {
    const bool isStage = achievementData->goal_type == E::GoalType::STAGE_CLEAR;
    return Format(MissionView::Description(),
                  isStage ? ParseInt(achievementData->goal_value) - kStageIdBase : achievementData->goal_amount);
}

}  // namespace asteron
