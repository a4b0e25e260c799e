/*
 * Draws one episode of the list and words its rewards, with helpers that the popup shares. Init
 * fills a cell from its StageData row and the player's progress. Lock and selection are not kept
 * in fields of their own: the active states of lockObj and selectObj are the record, read by
 * IsLocked and OnStoryClick. A click does not change the cell directly; it goes to the popup's
 * SelectStory, which calls UnSelectStory on the old cell and SelectStory on the new one.
 */
#include "story_pvp/story/story_ui_info.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/fixed_point.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/story_pvp.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "story_pvp/story/episodes.h"
#include "story_pvp/story/story_select_popup.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr Color kLockedName = Color::Bytes(150, 150, 150);

}  // namespace

// The amounts may come in any order but must not be empty, which the callers check. {30, 10, 20}
// gives "10~30", and {10, 10} gives "10~10", since the form is chosen by the count and not by the
// values.
std::string StoryRewards::RangeText(const std::vector<int>& amounts) {
    const auto [least, most] = std::ranges::minmax(amounts);
    return Format(amounts.size() == 1 ? "{0:N0}" : "{0:N0}~{1:N0}", least, most);
}

BigInteger StoryRewards::RetryGold(const BigInteger& gold) {
    return CommonUtil::Multiply(gold, StorySelectPopup::RETRY_VALUE);
}

Row<CharacterData> StoryRewards::HeroOfChip(const std::string& chipId) {
    return FindRowIf<CharacterData>([&](const CharacterData& hero) { return hero.chip_id == chipId; });
}

std::string StoryRewards::NameOf(const Row<CharacterData>& hero) {
    return hero ? ToText(hero->name_text_id) : std::string();
}

DESCRIBE(StoryUIInfo) {
    FIELDS(selectObj, lockObj, sceneImage, storyNumberText, storyNameText, openConditionText);
    FIELDS(chipRewardParentObj, chipIconObj, chipChaImage, chipChaNameText, chipCountText, chipTitleText);
    FIELDS(wealthRewardParentObj, wealthGemParentObj, wealthGemCountText, wealthGoldParentObj, wealthGoldCountText);
    FIELDS(retryDescObj, retryGoldRewardText);
    HANDLERS(OnStoryClick);
}

void StoryUIInfo::Init(int number, bool isForced) {
    // Comes first because SetActiveOpenCondition reads the field.
    storyId = number;
    const auto stage = GetRow<StageData>(Episodes::IdOf(number));
    const int playable = Episodes::Playable();
    storyNumberText->SetText(ToString(number));
    storyNameText->SetText(ToText(stage->name_stage));
    sceneImage->SetSprite(Sprite::Find("Backgrounds/" + stage->background_sprite));
    // With Playable() at 5 and nothing forced, episode 4 is open and carries the retry note, 5 is
    // open and shows its entry condition, and 6 is locked and shows its condition.
    SetLockState(!isForced && number <= playable);
    ShowRewards(*stage);
    retryDescObj->SetActive(number < playable);
    retryGoldRewardText->SetText(ExtensionContainer::ToShortString(StoryRewards::RetryGold(stage->reward_gold)));
    SetActiveOpenCondition(number >= playable);
}

void StoryUIInfo::SetLockState(bool isUnLock) {
    lockObj->SetActive(!isUnLock);
    storyNumberText->SetActive(isUnLock);
    if (!isUnLock) {
        // The unlocked colour is left to SetSelected, which would also paint over this gray;
        // OnStoryClick keeps clicks on locked cells from getting there.
        storyNameText->SetColor(kLockedName);
    }
}

void StoryUIInfo::SetActiveOpenCondition(bool isActive) {
    const auto toon = FindRow<StoryToonData>(Episodes::IdOf(storyId));
    // An episode without a toon row gets a blank in place of the stage number.
    const std::string stage = toon ? ToString(CommonUtil::StageNumber(ToString(toon->unlock_stage))) : "";
    openConditionText->SetActive(isActive);
    openConditionText->SetText(Format("스테이지 {0}이상 입장 가능", stage));
}

void StoryUIInfo::ShowRewards(const StageData& stage) {
    for (const Ref<Node>& group : {chipRewardParentObj, wealthRewardParentObj, wealthGemParentObj}) {
        group->SetActive(false);
    }
    // A cell shows one kind of reward: a hero before chips, and chips before gems and gold. An
    // unlock id that matches no hero does not fall through, so neither group is shown.
    if (!stage.unlock_char_value.empty()) {
        SetCharacterReward(stage.unlock_char_value);
    } else if (!stage.reward_chip_id.empty() && !stage.reward_chip.empty()) {
        SetChipReward(stage.reward_chip_id, stage.reward_chip);
    } else {
        SetDiaReward(stage.reward_dia);
        // Needed even when there are gems, because SetGoldReward is what switches on
        // wealthRewardParentObj for both.
        SetGoldReward(stage.reward_gold);
    }
}

void StoryUIInfo::SetCharacterReward(const std::string& charDataId) {
    if (const auto hero = FindRow<CharacterData>(charDataId)) {
        ShowHero(hero, /*isChip=*/false);
        chipTitleText->SetText(StoryRewards::NameOf(hero) + " 보상");
    }
}

void StoryUIInfo::SetChipReward(const std::string& chipID, const std::vector<int>& chipArray) {
    ShowHero(StoryRewards::HeroOfChip(chipID), /*isChip=*/true);
    chipCountText->SetText(ToString(std::ranges::max(chipArray), "N0"));
    chipTitleText->SetText(Format("캐릭터 칩 {0}개 보상", chipArray.front()));
}

void StoryUIInfo::ShowHero(const Row<CharacterData>& hero, bool isChip) {
    chipRewardParentObj->SetActive(true);
    chipIconObj->SetActive(isChip);
    chipCountText->SetActive(isChip);
    // A missing hero gives a blank portrait and name, while the group stays visible.
    chipChaImage->SetSprite(hero ? CommonUtil::GetSpriteRectCharacterOnIcon(hero) : Sprite());
    chipChaNameText->SetText(StoryRewards::NameOf(hero));
}

void StoryUIInfo::SetDiaReward(const std::vector<int>& diaArray) {
    if (!diaArray.empty()) {
        wealthGemCountText->SetText(StoryRewards::RangeText(diaArray));
        wealthGemParentObj->SetActive(true);
    }
}

void StoryUIInfo::SetGoldReward(const BigInteger& gold) {
    wealthGoldCountText->SetText(ExtensionContainer::ToShortString(gold));
    wealthGoldParentObj->SetActive(true);
    wealthRewardParentObj->SetActive(true);
}

void StoryUIInfo::SelectStory() {
    SetSelected(true);
}

void StoryUIInfo::UnSelectStory() {
    SetSelected(false);
}

void StoryUIInfo::SetSelected(bool isSelected) {
    const Color color = isSelected ? ContentsColor::YELLOW : ContentsColor::WHITE;
    selectObj->SetActive(isSelected);
    storyNumberText->SetColor(color);
    storyNameText->SetColor(color);
}

void StoryUIInfo::OnStoryClick() {
    // A second click on the selected cell is dropped, so neither the popup's redraw nor the sound
    // repeats.
    if (!IsLocked() && !selectObj->IsActiveSelf()) {
        storySelectPopup->SelectStory(storyId);
        SoundManager::PlaySFX(SFXType::ef_btn_01);
    }
}

}  // namespace asteron
