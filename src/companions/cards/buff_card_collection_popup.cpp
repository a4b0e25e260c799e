/*
 * Shows the card collections of one hero page by page, a page being a grade group, and claims the
 * reward of the page in view. Init loads the hero's cards and grade groups from BuffCardManager
 * and fills the texts that hold for the whole hero; Refresh then draws what depends on
 * curGroupIndex. A claim runs as a routine whose success handler books the rewards and the
 * CARD_COLLECTION count, from which the claimed state is read back.
 */
#include "companions/cards/buff_card_collection_popup.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "base/strings.h"
#include "companions/cards/buff_card_character_ui_info.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/card_faces.h"
#include "companions/cards/upgrade_buff_card_tab_view.h"
#include "core/rules/rewards.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/item_icons.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

/// What the owned cards add to one stat, and the part of it that comes from enchanting.
std::string BuffLine(const std::vector<BuffCardManager::Card>& cards, E::StatType type, std::string_view name) {
    float total = 0;
    float fromEnchant = 0;
    for (const BuffCardManager::Card& card : cards) {
        for (const S::StatStruct& stat : card->buffCardStatStruct) {
            if (card->IsOwned() && stat.stat_type == type) {
                // GetStatPer yields percent and the enchant bonus is a share of it, so a stat of
                // 20 with a share of 0.1 adds 22 to the total and 2 to fromEnchant. Unlike in
                // GetTotalStatPer, the bonus is not rounded before it is summed.
                const float value = BuffCardInfo::GetStatPer(stat, card->Level());
                const float bonus = value * card->GetEnchantStatPerBonus(stat);
                total += value + bonus;
                fromEnchant += bonus;
            }
        }
    }
    return Format("총 {0} 버프 +{1}% <color=#00FF00>(+{2}%)</color>", name, total, fromEnchant);
}

/// An answer without rewards still marks the collection as claimed, as the server has.
void OnClaimed(const CharacterCardCollectionData& collection, const Json& payload) {
    SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    if (!payload["rewards"].IsEmpty()) {
        const auto rewards = FromJson<std::vector<S::DropStruct>>(payload["rewards"]);
        CommonUtil::GetDrops(rewards);
        // ShowClaimedRewards runs only if each reward is "dia"; one other reward in the list
        // suppresses it here, though GetDrops has received the whole list.
        if (std::ranges::all_of(rewards, [](const auto& reward) { return reward.reward_value == "dia"; })) {
            ShowClaimedRewards(rewards, /*sumsDia=*/true);
        }
    }
    // BuffCardCollectionInfo::IsGetReward tests this count, so it has to rise before the refreshes
    // below; a check made earlier would still find the reward open.
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::CARD_COLLECTION, collection.id, 1);
    if (const auto tab = UpgradeBuffCardTabView::Shown()) {
        tab->Refresh();
    }
    UpgradeBuffCardTabView::RefreshNotices(collection.controller_name);
    GameManager::RefreshWealth();
}

}  // namespace

DESCRIBE(BuffCardCollectionPopup) {
    FIELDS(buffCardUIInfoList, rewardBtnObj, rewardNotiObj, rewardParentObj, previousBtnObj, nextBtnObj);
    FIELDS(activeRewardImage, deActiveRewardImage, activeRewardActiveText, deActiveRewardValueText);
    FIELDS(titleText, curGradeGroupText, charPowerText, appliedStatBuffText);
    HANDLERS(OnPreviousClick, OnNextClick, OnCardCollectionRewardClick);
}

void BuffCardCollectionPopup::Init(const std::string& key) {
    const BuffCardManager& cards = BuffCardManager::Instance();
    commonCharAnimName = key;
    charBuffCardInfoList = cards.GetBuffCardInfoList(key);
    for (const BuffCardManager::Collection& collection : cards.GetCollectionInfoList(key)) {
        gradeGroupList.push_back(collection->collectionData->collection_grade);
    }

    const Row<CharacterData> hero = ShownHeroOf(key);
    charPowerText->SetText(Format("{0} 전투력 <color=red>{1}</color>", ToText(hero->name_text_id),
                                  ExtensionContainer::ToShortString(Upgrade::Utility::GetFinalStat(hero))));
    // Covers all of the hero's cards rather than the current group, so turning pages need not
    // compute it again.
    SetTextTotalStatGroup();
    Refresh();
}

void BuffCardCollectionPopup::SetTextTotalStatGroup() {
    appliedStatBuffText->SetText(BuffLine(charBuffCardInfoList, E::StatType::attack, "공격력") + "   " +
                                 BuffLine(charBuffCardInfoList, E::StatType::critical_damage, "치명타 대미지"));
}

std::shared_ptr<BuffCardCollectionInfo> BuffCardCollectionPopup::CurCollectionInfo() const {
    return BuffCardManager::Instance().GetCollectionInfo(commonCharAnimName, CurGroupGrade());
}

// Needs at least one collection for the hero, since CurGroupGrade throws on an empty list. The
// title comes from the card whose grade equals the group's grade exactly, and stays empty without
// one.
void BuffCardCollectionPopup::Refresh() {
    ShowReward(*CurCollectionInfo());
    previousBtnObj->SetActive(curGroupIndex > 0);
    nextBtnObj->SetActive(curGroupIndex + 1 < std::ssize(gradeGroupList));

    const auto first = BuffCardManager::Instance().GetBuffCardInfoByGrade(commonCharAnimName, CurGroupGrade());
    titleText->SetText(first ? first->Name() : "");
    curGradeGroupText->SetText(CurGroupGrade() + " 카드 세트 보너스 :");
    ShowCards();
}

void BuffCardCollectionPopup::ShowReward(const BuffCardCollectionInfo& collection) {
    const CharacterCardCollectionData& row = *collection.collectionData;
    rewardParentObj->SetActive(!collection.IsGetReward());
    rewardBtnObj->SetActive(collection.IsEnableGetReward());
    rewardNotiObj->SetActive(collection.IsEnableGetReward());

    const Sprite icon = ItemIcon(row.reward_type, row.reward_value, E::AtlasType::UI);
    activeRewardImage->SetSprite(icon);
    deActiveRewardImage->SetSprite(icon);
    activeRewardActiveText->SetText(row.reward_amount.ToString());
    deActiveRewardValueText->SetText(row.reward_amount.ToString());
}

void BuffCardCollectionPopup::ShowCards() {
    size_t slot = 0;
    for (const BuffCardManager::Card& card : charBuffCardInfoList) {
        // A group "C" takes the grades "C", "CC" and "CCC". The slots are filled from the front,
        // and at() throws if a group has more cards than the layout has slots.
        if (Contains(card->charCardData->grade, CurGroupGrade())) {
            buffCardUIInfoList.at(slot++)->Init(card);
        }
    }
}

void BuffCardCollectionPopup::TurnPage(int step) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The click sounds even at either end, but an index outside the list is dropped, which keeps
    // CurGroupGrade in range.
    if (const int index = curGroupIndex + step; index >= 0 && index < std::ssize(gradeGroupList)) {
        curGroupIndex = index;
        Refresh();
    }
}

void BuffCardCollectionPopup::OnCardCollectionRewardClick() {
    StartRoutine(CoCardCollectionReward());
}

Routine BuffCardCollectionPopup::CoCardCollectionReward() {
    // Taken before the first wait, so that turning the page meanwhile does not change which
    // collection is claimed.
    const Row<CharacterCardCollectionData> collection = CurCollectionInfo()->collectionData;
    co_await FlushPlayEvents();
    // The first handler holds the row and not the popup, so it can book the claim without it; the
    // redraw does need the popup and is wrapped in WhileAlive.
    co_await NetConnection::NewRequest("card_collection_reward")
        .SetParams({{"collection_id", collection->id}})
        .SetOnSucceedEvenBare([collection](const Response& response) { OnClaimed(*collection, response.Payload()); })
        .SetOnSucceed(WhileAlive(&BuffCardCollectionPopup::Refresh))
        .CoCall();
}

}  // namespace asteron
