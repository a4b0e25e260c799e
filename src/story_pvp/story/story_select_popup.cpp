/*
 * Fills the episode list from the story rows of StageData, shows the details of one selected
 * episode and starts it. Init builds the cells, selects one and scrolls to it; later selections
 * come from a cell's click, which calls back into SelectStory. SelectStory moves the highlight
 * through storyUIInfoDic, redraws the reward and start areas, and leaves selectStoryId and
 * isPlayable for OnStartClick. The start passes the episode number on in ToonManager::storyId,
 * which has to be set before the scene "Story" is entered, as ToonManager reads it on waking.
 */
#include "story_pvp/story/story_select_popup.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"
#include "modes/solo/solo_mode_controller.h"
#include "net/sync/ingame_net_manager.h"
#include "story_pvp/story/episodes.h"
#include "story_pvp/story/story_ui_info.h"
#include "story_pvp/story/toon_manager.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/node_extensions.h"

namespace asteron {
namespace {

constexpr float kScrollWidth = 1280;
constexpr float kScrollSecondsPerEpisode = 0.15f;
constexpr float kLongestScrollSeconds = 0.5f;

Routine CoMoveStory(int number) {
    ModeDeparture departure;
    // The flag is shared with the callback, so a late answer still has valid memory to write to
    // when the routine's frame is gone.
    const auto isSynced = std::make_shared<bool>(false);
    co_await IngameNetManager::CoSync(true, true, false, [isSynced](const Response&) { *isSynced = true; });
    if (*isSynced) {
        ToonManager::storyId = number;
        departure.EnterScene("Story");
    }
}

}  // namespace

DESCRIBE(StorySelectPopup) {
    FIELDS(storyScrollRect, storyParentRectTr, defaulStoryUIInfo, defaultLeftBarObj, defaultStoryUIInfoBgObj);
    FIELDS(episodeNumberText, episodeNameText, episodeDescText, rewardText, rewardGoldParentObj, rewardGoldText,
           rewardGemParentObj, rewardGemText, rewardChipParentObj, rewardChipText, rewardCharacterParentObj,
           rewardCharacterNameText, rewardCharacterCircleImage, retryObj);
    FIELDS(btnLockIconObj, startBtnLockCharIconImage, charRecommendPowerText, recommendPowerValueText, unLockStageText);
    HANDLERS(OnStartClick);
}

void StorySelectPopup::Init(int id) {
    BasePopup::Init(id);
    const auto rows = RowsWhere<StageData>([](const StageData& stage) { return stage.mode_type == "story"; });
    const int rowCount = static_cast<int>(rows.size());

    // The last row only marks the end of the story.
    for (int index = 0; index < rowCount - 1; ++index) {
        // The layout's own cell serves the first episode and is the model for the rest. Copies are
        // taken after it has been filled, so StoryUIInfo::Init must overwrite whatever differs
        // between episodes.
        const Ref<StoryUIInfo> cell = index == 0 ? defaulStoryUIInfo : AddCell();
        cell->storySelectPopup = this;
        // With DEVELOPED_INDEX at 34, index 34 still follows the player's progress and index 35 is
        // the first to be locked by force. Init also sets the cell's storyId, which the next line
        // uses as the key.
        cell->Init(Episodes::NumberOf(rows[index]->id), index > DEVELOPED_INDEX);
        storyUIInfoDic[cell->storyId] = cell;
    }
    // Selecting waits until the loop is done, since it looks cells up in the dictionary and no
    // copy should be made from a highlighted one.
    SetSelectStory(Episodes::Playable());
    ScrollToEpisode(Episodes::Playable(), rowCount);
}

Ref<StoryUIInfo> StorySelectPopup::AddCell() {
    defaultLeftBarObj->Copy(defaultLeftBarObj->Parent())->SetActive(true);
    defaultStoryUIInfoBgObj->Copy(defaultStoryUIInfoBgObj->Parent());
    return defaulStoryUIInfo->node->Copy(storyParentRectTr)->GetComponent<StoryUIInfo>();
}

void StorySelectPopup::ScrollToEpisode(int number, int rowCount) {
    ExtensionContainer::SetWidth(storyScrollRect->node, kScrollWidth);
    storyScrollRect->SetNormalizedPosition(0);
    // There are rowCount - 1 cells, so episode 1 maps to 0, and with 41 rows episode 11 maps to 10
    // / 40 = 0.25.
    const float position = static_cast<float>(number - 1) / static_cast<float>(rowCount - 1);
    // Episode 2 takes 0.3 s; from episode 4 on (0.6 s) the cap of 0.5 s applies.
    const float seconds = std::min(static_cast<float>(number) * kScrollSecondsPerEpisode, kLongestScrollSeconds);
    Tween::Value(this, 0, position, seconds, [this](float value) { storyScrollRect->SetNormalizedPosition(value); });
}

// Falls back when the wanted episode cannot be selected: if 36 is wanted but its cell is locked,
// 35 is taken, and if the number is not listed at all, the last cell visited is.
void StorySelectPopup::SetSelectStory(int bestStoryID) {
    int number = 0;
    for (const auto& [listed, cell] : storyUIInfoDic) {
        if (listed == bestStoryID) {
            return SelectStory(cell->IsLocked() ? listed - 1 : listed);
        }
        number = listed;
    }
    SelectStory(number);
}

void StorySelectPopup::SelectStory(int storyId) {
    if (selectStoryId != -1) {
        storyUIInfoDic.at(selectStoryId)->UnSelectStory();
    }
    selectStoryId = storyId;
    storyUIInfoDic.at(storyId)->SelectStory();

    const auto stage = GetRow<StageData>(Episodes::IdOf(storyId));
    episodeNumberText->SetText(Format("에피소드{0}", storyId));
    episodeNameText->SetText(ToText(stage->name_stage));
    episodeDescText->SetText(ToText(stage->desc_stage));
    // The setters below only switch a group on, so leftovers of the previous episode have to be
    // hidden first. Gold is left out because SetGoldReward shows its group each time.
    for (const Ref<Node>& group : {rewardChipParentObj, rewardGemParentObj, rewardCharacterParentObj}) {
        group->SetActive(false);
    }
    isPlayable = Episodes::IsOpen(stage->id);
    SetStartButtonLock(stage->id);

    const bool isRetry = storyId < Episodes::Playable();
    retryObj->SetActive(isRetry);
    rewardText->SetText(isRetry ? "재도전 보상 :" : "보상 :");
    // Hero, chips and gems are listed for an episode not yet cleared; a retry lists gold alone, at
    // its reduced rate.
    if (!isRetry) {
        SetCharacterReward(stage->unlock_char_value);
        SetChipReward(stage->reward_chip_id, stage->reward_chip);
        SetDiaReward(stage->reward_dia);
    }
    SetGoldReward(stage->reward_gold, isRetry);
    // Without isRetry the number is at least Playable(), so the second half lets through just the
    // episode that is next, once its stage is reached.
    SetActiveStartButtonGroup(isRetry || (isPlayable && storyId <= Episodes::Playable()));
}

// Takes the row id, not the episode number, and needs a StoryToonData row under that id.
void StorySelectPopup::SetStartButtonLock(const std::string& storyId) {
    const auto toon = GetRow<StoryToonData>(storyId);
    const std::string& family = toon->unlock_animator_name;
    const auto hero =
        FindRowIf<CharacterData>([&](const auto& row) { return IsOfFamily(row.anim_controller_name, family); });
    const auto owned = NetDataUtil::GetPlayerCharacterDataByController(family);
    // A hero the player does not own counts as power 0, which shows red against any recommendation
    // above 0.
    const BigInteger power = owned ? CommonUtil::GetFinalPower(owned) : BigInteger();

    charRecommendPowerText->SetText(StoryRewards::NameOf(hero) + " 권장 전투력");
    recommendPowerValueText->SetText(ExtensionContainer::ToShortString(toon->recommend_power));
    recommendPowerValueText->SetColor(power >= toon->recommend_power ? ContentsColor::GREEN : ContentsColor::RED);
    unLockStageText->SetText(Format("스테이지 {0}<color=#FFFFFF>이상 입장 가능</color>",
                                    CommonUtil::StageNumber(ToString(toon->unlock_stage))));
    startBtnLockCharIconImage->SetSprite(hero ? CommonUtil::GetCircleIcon(hero) : Sprite());
}

void StorySelectPopup::SetActiveStartButtonGroup(bool isActive) {
    btnLockIconObj->SetActive(!isActive);
    unLockStageText->SetActive(!isActive);
    startBtnLockCharIconImage->SetColor(isActive ? ContentsColor::WHITE : ContentsColor::GRAY);
}

void StorySelectPopup::SetCharacterReward(const std::string& unLockCharDataId) {
    if (const auto hero = FindRow<CharacterData>(unLockCharDataId)) {
        rewardCharacterNameText->SetText(StoryRewards::NameOf(hero) + " 보상");
        rewardCharacterCircleImage->SetSprite(CommonUtil::GetCircleIcon(hero));
        rewardCharacterParentObj->SetActive(true);
    }
}

void StorySelectPopup::SetChipReward(const std::string& chipID, const std::vector<int>& chipArray) {
    if (!chipID.empty() && !chipArray.empty()) {
        const std::string name = StoryRewards::NameOf(StoryRewards::HeroOfChip(chipID));
        rewardChipText->SetText(name + " " + StoryRewards::RangeText(chipArray));
        rewardChipParentObj->SetActive(true);
    }
}

void StorySelectPopup::SetDiaReward(const std::vector<int>& diaArray) {
    if (!diaArray.empty()) {
        rewardGemText->SetText(StoryRewards::RangeText(diaArray));
        rewardGemParentObj->SetActive(true);
    }
}

void StorySelectPopup::SetGoldReward(const BigInteger& gold, bool isRetry) {
    rewardGoldText->SetText(ExtensionContainer::ToShortString(isRetry ? StoryRewards::RetryGold(gold) : gold));
    rewardGoldParentObj->SetActive(true);
}

void StorySelectPopup::OnStartClick() {
    if (!isPlayable) {
        return;
    }
    if (ModeController::Current()) {
        RestartRoutine("CoMoveStory", CoMoveStory(selectStoryId));
    } else {
        // The lobby has no fight to report.
        ToonManager::storyId = selectStoryId;
        Scenes::Load("Story");
    }
}

}  // namespace asteron
